/*
 * Derives everything, the buttons that are down included, from the one step number in `states`.
 */
#include "game/puzzles/horse_statue.h"

#include <algorithm>

#include "game/puzzles/press_order.h"

namespace casebook::puzzles {

int HorseStatue::Next() const {
  if (states < 1 || IsSolved()) return 0;
  return ORDER[static_cast<std::size_t>(states - 1)];
}

std::vector<int> HorseStatue::Down() const {
  // Step 4 means that 6, 3 and 1 are down; the clamp keeps a step outside the order from reading
  // past its ends.
  const int made = std::clamp(states - 1, 0, static_cast<int>(ORDER.size()));
  return {ORDER.begin(), ORDER.begin() + made};
}

bool HorseStatue::IsDown(int button) const {
  const auto down = Down();
  return std::ranges::find(down, button) != down.end();
}

HorseStatue::Press HorseStatue::Click(int button) {
  if (states < 1 || IsSolved() || button < 1 || button > BUTTONS || IsDown(button)) return Press::Ignored;
  states = PressInOrder(ORDER, states - 1, button) + 1;
  // A right press leaves step 2 or higher, so step 1 means the order was lost.
  return states == 1 ? Press::Wrong : Press::Right;
}

}  // namespace casebook::puzzles
