// Seven faint signs on the back of a photo, to be found in their order.
#pragma once

#include <algorithm>

namespace casebook::puzzles {

struct FaintSigns {
  static constexpr int SIGNS = 7;

  int states = 0;  // How many have been found.

  int Found() const { return std::clamp(states, 0, SIGNS); }
  void Hit() { states = std::min(Found() + 1, SIGNS); }
  void Solve() { states = SIGNS; }
  bool IsSolved() const { return Found() == SIGNS; }

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
