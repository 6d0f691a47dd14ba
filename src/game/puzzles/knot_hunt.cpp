/*
 * Flags knots as found and counts the flags anew, so a repeated find changes nothing.
 */
#include "game/puzzles/knot_hunt.h"

#include <algorithm>

namespace casebook::puzzles {

int KnotHunt::Count() const { return static_cast<int>(std::ranges::count(states, true)); }

void KnotHunt::Find(int knot) {
  states.at(knot - 1) = true;
  win = Count() == KNOTS;
}

}  // namespace casebook::puzzles
