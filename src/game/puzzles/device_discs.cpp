/*
 * Steps the discs round and marks a target when their setting first matches it. Reached targets
 * stay marked when the discs move on, so the marks, not the discs, tell when the puzzle is solved.
 */
#include "game/puzzles/device_discs.h"

#include <algorithm>

namespace casebook::puzzles {

int DeviceDiscs::Position(int disc) const { return std::clamp(states.at(disc - 1), 1, POSITIONS); }

int DeviceDiscs::Turn(int disc) {
  if (disc < 1 || disc > DISCS) return 0;
  // Position 3 gives 3 % 3 + 1 = 1. Reading through Position also brings a stored value outside
  // the range back into it.
  states[disc - 1] = Position(disc) % POSITIONS + 1;
  const int target = TargetSet();
  if (target == 0 || IsReached(target)) return 0;
  level[target - 1] = 1;
  return target;
}

int DeviceDiscs::TargetSet() const {
  for (int target = 1; target <= TARGETS; ++target) {
    const Setting& wanted = TARGET_SETTINGS[target - 1];
    bool equal = true;
    for (int disc = 1; disc <= DISCS; ++disc) equal = equal && Position(disc) == wanted[disc - 1];
    if (equal) return target;
  }
  return 0;
}

int DeviceDiscs::ReachedCount() const {
  return static_cast<int>(std::ranges::count_if(level, [](int reached) { return reached == 1; }));
}

}  // namespace casebook::puzzles
