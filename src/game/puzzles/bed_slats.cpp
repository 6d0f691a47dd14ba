#include "game/puzzles/bed_slats.h"

#include <algorithm>

namespace casebook::puzzles {
namespace {

// The slots of the other group that cross each slot.
const std::array<std::vector<int>, BedSlats::SLATS> CROSSING{{
    {5, 6, 7},
    {6, 7, 8},
    {5, 6, 7},
    {6, 8},
    {1, 3},
    {1, 3, 4},
    {1, 2, 3},
    {2, 4},
}};

// For each slat, where it is let past another one.
const std::array<std::vector<BedSlats::Pass>, BedSlats::SLATS> PASSES{{
    {{2, 5, 7}, {2, 6, 7}, {2, 5, 6}},
    {{1, 7, 6}, {4, 5, 6}, {1, 5, 6}},
    {{2, 5, 6}, {3, 5, 6}},
    {{2, 7, 7}},
    {{6, 2, 4}, {6, 3, 3}, {6, 3, 2}, {6, 1, 2}, {6, 2, 1}, {7, 1, 2}},
    {{7, 1, 2}},
    {{6, 2, 1}, {7, 4, 2}},
    {},
}};

bool IsSlat(int n) { return n >= 1 && n <= BedSlats::SLATS; }
bool SameGroup(int slat, int slot) { return (slat <= BedSlats::GROUP) == (slot <= BedSlats::GROUP); }

}  // namespace

int BedSlats::SlotOf(int slat) const {
  const auto held = std::ranges::find(states, slat);
  return slat == 0 || held == states.end() ? 0 : static_cast<int>(held - states.begin()) + 1;
}

bool BedSlats::LetsIn(int slat, int slot) const {
  if (!IsSlat(slat) || !IsSlat(slot) || states.size() != SLATS) return false;
  const std::vector<int>& crossing = CROSSING[slot - 1];
  const auto holds = [this](int at) { return states[at - 1]; };

  std::size_t clear = 0;
  for (const int at : crossing) {
    if (holds(at) == 0) ++clear;
    for (const Pass& pass : PASSES[slat - 1]) {
      if (pass.slot == slot && pass.crossing == at && holds(at) == pass.other) ++clear;
    }
  }
  if (clear == crossing.size()) return true;
  // Its own slot takes it past the slats that lie in their own slots, but passes do not add to that.
  return slot == slat && std::ranges::all_of(crossing, [&](int at) { return holds(at) == 0 || holds(at) == at; });
}

bool BedSlats::Release(int slat, int target) {
  Mend();
  if (!IsSlat(slat)) return false;
  if (const int held = SlotOf(slat); held != 0) states[held - 1] = 0;
  if (!IsSlat(target) || !SameGroup(slat, target) || states[target - 1] != 0 || !LetsIn(slat, target)) return false;
  states[target - 1] = slat;
  return true;
}

bool BedSlats::IsSolved() const {
  if (states.size() != SLATS) return false;
  for (int slot = 1; slot <= SLATS; ++slot) {
    if (states[slot - 1] != slot) return false;
  }
  return true;
}

void BedSlats::Solve() {
  states.resize(SLATS);
  for (int slot = 1; slot <= SLATS; ++slot) states[slot - 1] = slot;
}

void BedSlats::Mend() {
  if (states.size() != SLATS) return Clear();
  for (int slot = 1; slot <= SLATS; ++slot) {
    const int slat = states[slot - 1];
    if (slat != 0 && (!IsSlat(slat) || SlotOf(slat) != slot)) return Clear();  // Unknown, or in two slots.
  }
}

}  // namespace casebook::puzzles
