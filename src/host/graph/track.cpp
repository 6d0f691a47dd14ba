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
  length_ = keys.back().time;
  if (keys.size() > FEW_KEYS) {
    many_keys_ = std::move(keys);
    return;
  }
  key_count_ = static_cast<std::uint8_t>(keys.size());
  for (std::size_t key = 0; key < keys.size(); ++key) {
    few_times_[key] = keys[key].time;
    few_values_[key] = keys[key].value;
    few_curves_[key] = static_cast<std::uint8_t>(keys[key].curve);
  }
}

double Track::ValueAt(double elapsed) const {
  elapsed = std::max(elapsed, 0.0);
  if (loop && length_ > 0) elapsed = Wrap(elapsed, length_);
  // Twice the instant: whatever the scheduler takes for ended has surely reached its last value.
  const double reached = elapsed + 2 * INSTANT;
  const auto at = [&](const auto& time, const auto& value, const auto& curve, std::size_t count) {
    std::size_t next = 1;
    while (next < count && time(next) <= reached) ++next;
    const std::size_t last = next - 1;
    if (next == count || elapsed <= time(last)) return value(last);
    return std::lerp(value(last), value(next), Ease(curve(next), (elapsed - time(last)) / (time(next) - time(last))));
  };
  if (key_count_ > 0) {
    return at([this](std::size_t key) { return few_times_[key]; }, [this](std::size_t key) { return few_values_[key]; },
              [this](std::size_t key) { return static_cast<Curve>(few_curves_[key]); }, key_count_);
  }
  return at([this](std::size_t key) { return many_keys_[key].time; },
            [this](std::size_t key) { return many_keys_[key].value; },
            [this](std::size_t key) { return many_keys_[key].curve; }, many_keys_.size());
}

}  // namespace host
