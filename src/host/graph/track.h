// A key-frame track: the course of one property of one object.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/callback.h"
#include "host/object.h"

namespace host {

// The share of the way that a curve has covered after a share of the time.
double Ease(Curve curve, double share);

// Every frame reads the first part of each track that is under way, so a track of a few keys keeps them there, times
// and values apart, and what only its end needs comes last. That part fills three of its alignment units, which puts it
// on two cache lines wherever the track lies.
struct alignas(32) Track {
  // `present` is the property's value now: a track without a key at 0 s sets out from it.
  Track(Property property, std::vector<Key> keys, TrackMode mode, double present);

  double Length() const { return length_; }
  double ValueAt(double elapsed) const;

  Property property;
  bool loop;
  double start = 0;  // On the object's clock.

 private:
  static constexpr std::size_t FEW_KEYS = 4;
  std::uint8_t key_count_ = 0;  // Of the few; none when there are many.
  std::array<std::uint8_t, FEW_KEYS> few_curves_{};
  double length_ = 0;
  std::array<double, FEW_KEYS> few_times_{};
  std::array<double, FEW_KEYS> few_values_{};
  std::vector<Key> many_keys_;

 public:
  std::uint64_t order = 0;  // Of starting; settles which of two ends at the same moment comes first.
  Callback on_end;
};

}  // namespace host
