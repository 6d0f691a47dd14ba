// The one source of chance. The same seed gives the same game on every platform.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace host {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  ~Random();

  void Seed(std::uint64_t seed);
  int Between(int low, int high);                      // Both included.
  int BetweenExcept(int low, int high, int excluded);  // Unless that is the only number there is.
  double Fraction();                                   // From 0, included, to 1, excluded.

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Between(0, i)]);
  }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace host
