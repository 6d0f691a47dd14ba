// Buttons that must be pressed in the order of a code: a keypad, a lock of levels.
#pragma once

#include <cstddef>
#include <iterator>

namespace casebook::puzzles {

// How many presses of the code stand after this one, when `made` stood before. A wrong press loses what was pressed
// since the last completed stage of `stage` presses (the whole code, without stages), and never counts as the first
// press of a new try.
template <class Code, class Button>
constexpr int PressInOrder(const Code& code, int made, const Button& pressed, int stage = 0) {
  if (made < 0 || static_cast<std::size_t>(made) >= std::size(code)) return made;
  if (code[static_cast<std::size_t>(made)] == pressed) return made + 1;
  return stage > 0 ? made - made % stage : 0;
}

}  // namespace casebook::puzzles
