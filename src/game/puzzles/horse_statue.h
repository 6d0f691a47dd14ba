// The horse statue's six buttons: five of them must go down in one order, and a wrong press lets every pressed
// button come back up.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct HorseStatue {
  static constexpr int BUTTONS = 6;                  // From 1.
  static constexpr std::array ORDER{6, 3, 1, 5, 4};  // Button 2 belongs to no step.

  enum class Press { Right, Wrong, Ignored };

  int states = 1;  // The step that the next press must match; past the order's length once it is complete.

  bool IsSolved() const { return states > static_cast<int>(ORDER.size()); }
  // The button of the step to press, 0 once the order is complete.
  int Next() const;
  // The buttons pressed so far, in the order they went down.
  std::vector<int> Down() const;
  bool IsDown(int button) const;

  // One press: a right one keeps its button down, a wrong one starts the order again. A solved statue, a button that
  // is already down or one that does not exist takes no press.
  Press Click(int button);

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
