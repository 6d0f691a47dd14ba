#include "host/graph/track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/graph/clock.h"

namespace host {
namespace {

// The remainder that `fmod` gives, to the last bit, at a fraction of its cost: with the true number of whole turns the
// remainder is exact, and a quotient that rounded to one turn too many or too few leaves it outside the turn.
double Wrap(double elapsed, double length) {
  const double turns = std::trunc(elapsed / length);
  const double left = std::fma(-turns, length, elapsed);
  return left >= 0 && left < length ? left : std::fmod(elapsed, length);
}

}  // namespace

double Ease(Curve curve, double share) {
  switch (curve) {
    case Curve::EaseIn: return share * share;
    case Curve::EaseOut: return share * (2 - share);
    case Curve::EaseInOut: return share * share * (3 - 2 * share);
    case Curve::Linear: break;
  }
  return share;
}

Track::Track(Property property, std::vector<Key> keys, TrackMode mode, double present)
    : property(property), loop(mode.loop) {
  if (mode.relative) {
    for (Key& key : keys) key.value += present;
  }
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, Curve::Linear, present});
  key_count_ = keys.size();
  if (key_count_ <= FEW_KEYS) {
    std::copy(keys.begin(), keys.end(), few_keys_.begin());
  } else {
    many_keys_ = std::move(keys);
  }
}

std::span<const Key> Track::Keys() const {
  return key_count_ <= FEW_KEYS ? std::span<const Key>(few_keys_.data(), key_count_) : std::span<const Key>(many_keys_);
}

double Track::ValueAt(double elapsed) const {
  elapsed = std::max(elapsed, 0.0);
  if (loop && Length() > 0) elapsed = Wrap(elapsed, Length());
  // Twice the instant: whatever the scheduler takes for ended has surely reached its last value.
  const std::span<const Key> keys = Keys();
  const auto next = std::find_if(keys.begin() + 1, keys.end(),
                                 [elapsed](const Key& key) { return key.time > elapsed + 2 * INSTANT; });
  const Key& last = *(next - 1);
  if (next == keys.end() || elapsed <= last.time) return last.value;
  return std::lerp(last.value, next->value, Ease(next->curve, (elapsed - last.time) / (next->time - last.time)));
}

}  // namespace host
