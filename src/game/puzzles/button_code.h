// The table's lock: twelve button presses in four levels of three. A wrong press loses the level's presses.
#pragma once

#include <array>

namespace casebook::puzzles {

struct ButtonCode {
  static constexpr int LEVELS = 4;
  static constexpr int PRESSES_PER_LEVEL = 3;
  static constexpr int PRESSES = LEVELS * PRESSES_PER_LEVEL;
  static constexpr std::array<int, PRESSES> SOLUTION{1, 3, 3, 2, 1, 2, 4, 3, 4, 1, 2, 1};

  std::array<bool, PRESSES> states{};  // Which presses of the solution have been made.
  int curLevel = 1;                    // Past the last once it is solved.

  int PressesMade() const;
  bool Press(int button);  // Whether it was the right one. A solved code takes none.
  void Solve() { curLevel = LEVELS + 1; }
  bool IsSolved() const { return curLevel > LEVELS; }

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("curLevel", curLevel);
  }
};

}  // namespace casebook::puzzles
