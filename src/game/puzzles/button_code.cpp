#include "game/puzzles/button_code.h"

#include <algorithm>

namespace casebook::puzzles {

int ButtonCode::PressesMade() const { return static_cast<int>(std::ranges::find(states, false) - states.begin()); }

bool ButtonCode::Press(int button) {
  const int made = PressesMade();
  const bool right = made < PRESSES && SOLUTION[made] == button;
  if (right) {
    states[made] = true;
    if (made + 1 >= curLevel * PRESSES_PER_LEVEL) ++curLevel;
  } else {
    std::fill(states.begin() + std::clamp(curLevel - 1, 0, LEVELS) * PRESSES_PER_LEVEL, states.end(), false);
  }
  return right;
}

}  // namespace casebook::puzzles
