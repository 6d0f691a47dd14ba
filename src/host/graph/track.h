// A key-frame track: the course of one property of one object, or of the two halves of a pair on the same keys.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/callback.h"
#include "host/graph/clock.h"
#include "host/object.h"

namespace host {

// The share of the way that a curve has covered after a share of the time.
inline double Ease(Curve curve, double share) {
  switch (curve) {
    case Curve::EaseIn: return share * share;
    case Curve::EaseOut: return share * (2 - share);
    case Curve::EaseInOut: return share * share * (3 - 2 * share);
    case Curve::Linear: break;
  }
  return share;
}

// The way that a track runs through its keys: all that moving an object along it reads. It is copied as it is, so that
// whatever moves many objects can keep the courses of their tracks side by side; the keys of a long course stay with
// its track. The course of a track of a few keys lies on two cache lines, a pair's too.
class Course {
 public:
  bool Drives(Property driven) const { return property == driven || (paired_ && second_ == driven); }
  std::optional<Property> Second() const { return paired_ ? std::optional(second_) : std::nullopt; }

  double Length() const { return length_; }
  double ValueAt(double elapsed) const;  // Of the first property.
  // The least and the greatest value that the first property takes along the course: between two keys, each curve
  // stays within their values.
  std::pair<double, double> Span() const;
  // How long from then on the values stay as they are: 0 while they change, what is left of a stretch between two keys
  // of the same values, infinity once a track that does not loop has come to its end.
  double TimeToChange(double elapsed) const;
  // Tells each property that it drives its value, the first first.
  template <class Set>
  void Drive(double elapsed, const Set& set) const {
    elapsed = Turned(elapsed);
    const std::size_t key = KeyAt(elapsed);
    set(property, Value(false, key, elapsed));
    if (paired_) set(second_, Value(true, key, elapsed));
  }

  Property property = Property::X;
  bool loop = false;

 protected:
  static constexpr std::size_t FEW_KEYS = 4;

  bool paired_ = false;
  std::uint8_t key_count_ = 0;  // Of the few; none when there are many.
  std::array<std::uint8_t, FEW_KEYS> few_curves_{};
  Property second_ = Property::X;

 public:
  double start = 0;  // On the object's clock.

 protected:
  double length_ = 0;
  std::array<double, FEW_KEYS> few_times_{};
  std::array<double, FEW_KEYS> few_values_{};
  std::array<double, FEW_KEYS> few_seconds_{};
  // The track's own, when there are many.
  const Key* many_keys_ = nullptr;
  const double* many_seconds_ = nullptr;
  std::size_t many_count_ = 0;

 private:
  static double Wrap(double elapsed, double length);
  double Turned(double elapsed) const;
  std::size_t KeyAt(double elapsed) const;  // The one being approached, or the last.
  std::size_t KeyCount() const { return key_count_ > 0 ? key_count_ : many_count_; }
  double Time(std::size_t key) const { return key_count_ > 0 ? few_times_[key] : many_keys_[key].time; }
  Curve CurveOf(std::size_t key) const {
    return key_count_ > 0 ? static_cast<Curve>(few_curves_[key]) : many_keys_[key].curve;
  }
  double KeyValue(bool second, std::size_t key) const {
    if (key_count_ > 0) return second ? few_seconds_[key] : few_values_[key];
    return second ? many_seconds_[key] : many_keys_[key].value;
  }
  double Value(bool second, std::size_t key, double elapsed) const;
};

// What a frame reads of each course that is under way lies here, inline, so that the scheduler's walk over its movers
// drives each course whole without a call.

// The remainder that `fmod` gives, to the last bit, at a fraction of its cost: with the true number of whole turns the
// remainder is exact, and a quotient that rounded to one turn too many or too few leaves it outside the turn.
inline double Course::Wrap(double elapsed, double length) {
  const double turns = std::trunc(elapsed / length);
  const double left = std::fma(-turns, length, elapsed);
  return left >= 0 && left < length ? left : std::fmod(elapsed, length);
}

inline double Course::Turned(double elapsed) const {
  elapsed = std::max(elapsed, 0.0);
  return loop && length_ > 0 ? Wrap(elapsed, length_) : elapsed;
}

// Twice the instant: whatever the scheduler takes for ended has surely reached its last value.
inline std::size_t Course::KeyAt(double elapsed) const {
  const std::size_t count = KeyCount();
  std::size_t next = 1;
  while (next < count && Time(next) <= elapsed + 2 * INSTANT) ++next;
  return next;
}

inline double Course::Value(bool second, std::size_t next, double elapsed) const {
  const std::size_t last = next - 1;
  if (next == KeyCount() || elapsed <= Time(last)) return KeyValue(second, last);
  const double share = (elapsed - Time(last)) / (Time(next) - Time(last));
  return std::lerp(KeyValue(second, last), KeyValue(second, next), Ease(CurveOf(next), share));
}

// A key-frame track: the course of one property of one object, or of the two halves of a pair on the same keys. Every
// frame reads the course of each track that is under way, which comes first and begins a cache line; what only its end
// needs comes last. A course's keys point into its track, so a track is moved, never copied.
struct alignas(64) Track : Course {
  // `present` is the property's value now: a track without a key at 0 s sets out from it.
  Track(Property property, std::vector<Key> keys, TrackMode mode, double present);
  Track(std::pair<Property, Property> halves, const std::vector<PairKey>& keys, TrackMode mode, Vec2 present);
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;
  Track(Track&&) noexcept = default;
  Track& operator=(Track&&) noexcept = default;
  ~Track() = default;

  // The other half goes on alone, and with the callback only if it is the second; a track of one property is left as
  // it is.
  void Drop(Property dropped);

 private:
  // The keys begin at 0 s; the second values are those of the pair's second half.
  void Keep(const std::vector<Key>& keys, const std::vector<double>& seconds);

  std::vector<Key> many_keys_storage_;
  std::vector<double> many_seconds_storage_;

 public:
  std::uint64_t order = 0;  // Of starting; settles which of two ends at the same moment comes first, and only then.
  Callback on_end;
};

}  // namespace host
