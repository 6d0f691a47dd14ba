/*
 * Keeps one flag for each segment; Drop mends the list before it changes it, while the queries
 * cope with a list of any length.
 */
#include "game/puzzles/alarm_fuses.h"

#include <algorithm>

namespace casebook::puzzles {

bool AlarmFuses::IsSeated(int segment) const {
  return segment >= 1 && segment <= static_cast<int>(states.size()) && states[segment - 1];
}

bool AlarmFuses::Drop(int segment, int zone) {
  Mend();
  if (segment < 1 || segment > SEGMENTS || IsSeated(segment) || zone != segment) return false;
  states[segment - 1] = true;
  return true;
}

bool AlarmFuses::IsSolved() const {
  // The length is tested too, because all_of is true for an empty list.
  return states.size() == SEGMENTS && std::all_of(states.begin(), states.end(), [](bool seated) { return seated; });
}

void AlarmFuses::Mend() {
  if (states.size() != SEGMENTS) states.assign(SEGMENTS, false);
}

}  // namespace casebook::puzzles
