/*
 * Derives everything from one stored number, which is read through the clamp in Place.
 */
#include "game/puzzles/arch_code.h"

#include <algorithm>

#include "game/puzzles/press_order.h"

namespace casebook::puzzles {

int ArchCode::Place() const { return std::clamp(states, 1, SOLVED); }

// Once solved, Place is 4 and would index past the three buttons of the code.
int ArchCode::Next() const { return IsSolved() ? 0 : CODE.at(Place() - 1); }

bool ArchCode::IsIn(int button) const {
  // At place 3 this searches only 4 and 2.
  return std::find(CODE.begin(), CODE.begin() + (Place() - 1), button) != CODE.begin() + (Place() - 1);
}

bool ArchCode::HasNumber(int button) { return std::ranges::find(CODE, button) != CODE.end(); }

bool ArchCode::Press(int button) {
  const int made = Place() - 1;
  const int standing = PressInOrder(CODE, made, button);
  states = standing + 1;
  return standing > made;
}

}  // namespace casebook::puzzles
