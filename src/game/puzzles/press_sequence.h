// Buttons that must be pressed in one order, where a wrong press starts the order over and each right one stays down.
#pragma once

#include <array>

#include "game/puzzles/press_order.h"

namespace casebook::puzzles {

template <int... ORDER>
struct PressSequence {
  static constexpr std::array<int, sizeof...(ORDER)> order{ORDER...};
  static constexpr int LENGTH = sizeof...(ORDER);

  int states = 1;  // The place in the order of the next press expected, from 1; past the last once it is solved.

  // The button to press next, or 0 once the order is complete.
  int Next() const { return IsSolved() ? 0 : order[static_cast<std::size_t>(states - 1)]; }
  // Whether the button has been pressed in its turn and stays down.
  bool IsDown(int button) const {
    for (int at = 1; at < states && at <= LENGTH; ++at)
      if (order[static_cast<std::size_t>(at - 1)] == button) return true;
    return false;
  }
  // Whether it was the right one. A wrong press, and any press once it is solved, changes nothing but a start over.
  bool Press(int button) {
    if (IsSolved()) return false;
    const int made = PressInOrder(order, states - 1, button);
    const bool right = made == states;
    states = made + 1;
    return right;
  }
  void Solve() { states = LENGTH + 1; }
  bool IsSolved() const { return states > LENGTH; }

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

// The living room's table: four of its nine buttons open the drawer.
using TableButtons = PressSequence<1, 8, 5, 9>;
// The strange toys' box: its four buttons, in the order that the password gives.
using ToyBoxButtons = PressSequence<4, 3, 1, 2>;

}  // namespace casebook::puzzles
