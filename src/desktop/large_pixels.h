// A picture the size of the window kept by our own code, in large pages where the system has them. The rows of a part
// of it lie a page or more apart, and each small page that a copy reaches costs a lookup of its own.
#pragma once

#include <cstddef>

#include "desktop/image.h"
#include "desktop/sdl.h"

namespace desktop {

class LargePixels {
 public:
  LargePixels() = default;
  LargePixels(const LargePixels&) = delete;
  LargePixels& operator=(const LargePixels&) = delete;
  ~LargePixels() { Release(); }

  // Room for a picture of that size, in the pixels of a window without alpha; what it held is lost. False when there
  // is no memory for it, and it is then empty.
  bool Resize(Size size);
  void Release();
  bool empty() const { return !pixels_; }
  Size size() const { return size_; }
  Uint32* pixels() const { return pixels_; }
  int pitch() const { return size_.width * 4; }
  // Sets `area` of the surface, of the same size and kind, to the same pixels of this one.
  void CopyTo(SDL_Surface* surface, const SDL_Rect& area) const;

 private:
  Uint32* pixels_ = nullptr;
  std::size_t bytes_ = 0;  // Mapped.
  Size size_{0, 0};
};

}  // namespace desktop
