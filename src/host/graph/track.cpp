#include "host/graph/track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/graph/clock.h"

namespace host {

double Ease(Curve curve, double share) {
  switch (curve) {
    case Curve::EaseIn: return share * share;
    case Curve::EaseOut: return share * (2 - share);
    case Curve::EaseInOut: return share * share * (3 - 2 * share);
    case Curve::Linear: break;
  }
  return share;
}

Track::Track(Property property, std::vector<Key> given_keys, TrackMode mode, double present)
    : property(property), keys(std::move(given_keys)), loop(mode.loop) {
  if (mode.relative) {
    for (Key& key : keys) key.value += present;
  }
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, Curve::Linear, present});
}

double Track::ValueAt(double elapsed) const {
  elapsed = std::max(elapsed, 0.0);
  if (loop && Length() > 0) elapsed = std::fmod(elapsed, Length());
  // Twice the instant: whatever the scheduler takes for ended has surely reached its last value.
  const auto next = std::find_if(keys.begin() + 1, keys.end(),
                                 [elapsed](const Key& key) { return key.time > elapsed + 2 * INSTANT; });
  const Key& last = *(next - 1);
  if (next == keys.end() || elapsed <= last.time) return last.value;
  return std::lerp(last.value, next->value, Ease(next->curve, (elapsed - last.time) / (next->time - last.time)));
}

}  // namespace host
