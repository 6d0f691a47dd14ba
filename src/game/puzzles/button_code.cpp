/*
 * Keeps the progress as a run of true flags at the front of the array, and rebuilds flags and
 * level from one count whenever an unsolved code is pressed.
 */
#include "game/puzzles/button_code.h"

#include <algorithm>

#include "game/puzzles/press_order.h"

namespace casebook::puzzles {

int ButtonCode::PressesMade() const { return static_cast<int>(std::ranges::find(states, false) - states.begin()); }

bool ButtonCode::Press(int button) {
  if (IsSolved()) return false;  // Skipped part-way, too: it stays solved.
  const int made = PressesMade();
  const int standing = PressInOrder(SOLUTION, made, button, PRESSES_PER_LEVEL);
  std::fill(states.begin(), states.end(), false);
  std::fill_n(states.begin(), standing, true);
  // Five standing presses give 5 / 3 + 1 = 2; all twelve give 5, past the last level.
  curLevel = standing / PRESSES_PER_LEVEL + 1;
  return standing > made;
}

}  // namespace casebook::puzzles
