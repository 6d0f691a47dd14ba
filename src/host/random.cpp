#include "host/random.h"

#include <cmath>
#include <limits>
#include <random>

namespace host {

// The standard fixes what this engine yields, but not what its distributions make of that: hence our own two.
struct Random::Generator {
  std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>()) { Seed(seed); }
Random::~Random() = default;

void Random::Seed(std::uint64_t seed) { generator_->next.seed(seed); }

int Random::Between(int low, int high) {
  if (high <= low) return low;
  // With 64 bits drawn for at most 32, the bias of the remainder is beyond measuring.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(generator_->next() % span));
}

int Random::BetweenExcept(int low, int high, int excluded) {
  if (low == high || excluded < low || excluded > high) return Between(low, high);
  const int number = Between(low, high - 1);
  return number < excluded ? number : number + 1;
}

double Random::Fraction() {
  constexpr int BITS = std::numeric_limits<double>::digits;
  return std::ldexp(static_cast<double>(generator_->next() >> (64 - BITS)), -BITS);
}

}  // namespace host
