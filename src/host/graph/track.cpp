#include "host/graph/track.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

namespace host {
namespace {

// A track without a key at 0 s sets out from where the property stands.
template <class Value>
void BeginAtZero(std::vector<Value>& keys, TrackMode mode, const decltype(Value::value)& present) {
  if (mode.relative) {
    for (Value& key : keys) key.value = key.value + present;
  }
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, Curve::Linear, present});
}

}  // namespace

Track::Track(Property driven, std::vector<Key> keys, TrackMode mode, double present) {
  property = driven;
  loop = mode.loop;
  BeginAtZero(keys, mode, present);
  Keep(keys, {});
}

Track::Track(std::pair<Property, Property> halves, const std::vector<PairKey>& pair_keys, TrackMode mode,
             Vec2 present) {
  property = halves.first;
  loop = mode.loop;
  paired_ = true;
  second_ = halves.second;
  std::vector<PairKey> both = pair_keys;
  BeginAtZero(both, mode, present);
  std::vector<Key> keys;
  std::vector<double> seconds;
  for (const PairKey& key : both) {
    keys.push_back({key.time, key.curve, key.value.x});
    seconds.push_back(key.value.y);
  }
  Keep(keys, seconds);
}

void Track::Keep(const std::vector<Key>& keys, const std::vector<double>& seconds) {
  // The fields lie where the comments on the classes say: the build checks it here, where the hidden ones can be named.
  // Neither is of standard layout, which makes `offsetof` only conditionally supported; these compilers support it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  constexpr std::size_t LINE = 64;
  static_assert(alignof(Track) == LINE);
  static_assert(offsetof(Track, few_seconds_) + sizeof(few_seconds_) <= 2 * LINE);
  static_assert(offsetof(Track, few_values_) + sizeof(few_values_) <= 96);  // As the scheduler's movers have it.
  static_assert(std::is_trivially_copyable_v<Course>);
  static_assert(offsetof(Track, order) >= sizeof(Course));
  static_assert(offsetof(Track, on_end) > offsetof(Track, order));
#pragma GCC diagnostic pop
  length_ = keys.back().time;
  if (keys.size() > FEW_KEYS) {
    many_keys_storage_ = keys;
    many_seconds_storage_ = seconds;
    many_keys_ = many_keys_storage_.data();
    many_seconds_ = many_seconds_storage_.data();
    many_count_ = keys.size();
    return;
  }
  key_count_ = static_cast<std::uint8_t>(keys.size());
  for (std::size_t key = 0; key < keys.size(); ++key) {
    few_times_[key] = keys[key].time;
    few_values_[key] = keys[key].value;
    few_curves_[key] = static_cast<std::uint8_t>(keys[key].curve);
    if (paired_) few_seconds_[key] = seconds[key];
  }
}

void Track::Drop(Property dropped) {
  if (!paired_ || !Drives(dropped)) return;
  paired_ = false;
  // The callback is the second half's, as if the halves were two tracks of which the second was started last.
  if (dropped == second_) {
    on_end = {};
    return;
  }
  property = second_;
  few_values_ = few_seconds_;
  for (std::size_t key = 0; key < many_keys_storage_.size(); ++key) {
    many_keys_storage_[key].value = many_seconds_storage_[key];
  }
}

double Course::TimeToChange(double elapsed) const {
  if (elapsed < 0) return -elapsed + TimeToChange(0);
  const double turned = Turned(elapsed);
  const std::size_t next = KeyAt(turned);
  if (next == KeyCount()) return loop ? 0 : std::numeric_limits<double>::infinity();
  const bool holds = KeyValue(false, next - 1) == KeyValue(false, next) &&
                     (!paired_ || KeyValue(true, next - 1) == KeyValue(true, next));
  return holds ? std::max(0.0, Time(next) - turned) : 0;
}

std::pair<double, double> Course::Span() const {
  if (KeyCount() == 0) return {ValueAt(0), ValueAt(0)};
  std::pair<double, double> span{KeyValue(false, 0), KeyValue(false, 0)};
  for (std::size_t key = 1; key < KeyCount(); ++key) {
    span = {std::min(span.first, KeyValue(false, key)), std::max(span.second, KeyValue(false, key))};
  }
  return span;
}

double Course::ValueAt(double elapsed) const {
  elapsed = Turned(elapsed);
  return Value(false, KeyAt(elapsed), elapsed);
}

}  // namespace host
