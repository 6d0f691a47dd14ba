// The arch's wall of nine buttons. Three of them, pressed in the order of the code, open the cap; a wrong press loses
// what was pressed.
#pragma once

#include <array>

namespace casebook::puzzles {

struct ArchCode {
  static constexpr int BUTTONS = 9;
  static constexpr std::array<int, 3> CODE{4, 2, 6};
  static constexpr int SOLVED = static_cast<int>(CODE.size()) + 1;

  int states = 1;  // The place in the code of the press that comes next, from 1; SOLVED once all are made.

  int Place() const;                  // 1 to SOLVED, whatever a save says.
  int Next() const;                   // The button to press next, or 0 once solved.
  bool IsIn(int button) const;        // Pressed in, as a right press of this try.
  static bool HasNumber(int button);  // One of the code's buttons, which show their numbers once the papers are laid.
  bool Press(int button);             // Whether it was the right one.
  bool IsSolved() const { return Place() == SOLVED; }
  void Solve() { states = SOLVED; }

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
