// The mixtures' number lock: four wheels of nine digits that only turn forward. The door opens once they read the
// code.
#pragma once

#include <array>

namespace casebook::puzzles {

struct MixturesWheels {
  static constexpr int WHEELS = 4;
  static constexpr int POSITIONS = 9;
  // A wheel turning on from 9 runs on to this one, and stands at 1 once the turn is over.
  static constexpr int PAST_LAST = POSITIONS + 1;
  static constexpr std::array<int, WHEELS> CODE{7, 2, 6, 4};

  std::array<int, WHEELS> state{6, 1, 9, 2};  // By wheel, from 1; each position from 1 to 9.

  int Position(int wheel) const;  // 1 to 9, whatever a save says.
  // Turns the wheel on by one, and answers where its turn runs to: the new position, or PAST_LAST for the turn from 9.
  // What is kept is always a position that the wheel can stand at.
  int Turn(int wheel);
  int FirstWrong() const;  // The first wheel off the code, or 0 when all read it.
  bool IsSolved() const { return FirstWrong() == 0; }
  void Solve() { state = CODE; }

  template <class A>
  void Fields(A& a) {
    a("state", state);
  }
};

}  // namespace casebook::puzzles
