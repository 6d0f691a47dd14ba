// A key-frame track: the course of one property of one object.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/callback.h"
#include "host/object.h"

namespace host {

// The share of the way that a curve has covered after a share of the time.
double Ease(Curve curve, double share);

struct Track {
  // `present` is the property's value now: a track without a key at 0 s sets out from it.
  Track(Property property, std::vector<Key> keys, TrackMode mode, double present);

  std::span<const Key> Keys() const;
  double Length() const { return Keys().back().time; }
  double ValueAt(double elapsed) const;

  Property property;
  bool loop;
  double start = 0;         // On the object's clock.
  std::uint64_t order = 0;  // Of starting; settles which of two ends at the same moment comes first.
  Callback on_end;

 private:
  // Most tracks have a few keys: those lie in the track itself, which every frame reads anyway.
  static constexpr std::size_t FEW_KEYS = 4;
  std::array<Key, FEW_KEYS> few_keys_{};
  std::size_t key_count_ = 0;
  std::vector<Key> many_keys_;
};

}  // namespace host
