// SDL's handles and errors in the terms of C++.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto Destroy>
struct Destroyer {
  void operator()(auto* handle) const { Destroy(handle); }
};

template <class Handle, auto Destroy>
using Owned = std::unique_ptr<Handle, Destroyer<Destroy>>;

// Passes a true result on, and throws for any other with SDL's own reason.
template <class Result>
Result Require(Result result, const std::string& failure) {
  if (!result) throw std::runtime_error(failure + ": " + SDL_GetError());
  return result;
}

// Keeps a part of SDL running for as long as it lives.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const std::string& failure) : flag_(flag) { Require(SDL_InitSubSystem(flag) == 0, failure); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

// A colour or alpha value, from 0..1.
inline Uint8 ToByte(double value) { return static_cast<Uint8>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); }

inline int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace desktop
