// The device's four discs. Each turns forward through three positions; three settings of all four must each be made
// once, in any order.
#pragma once

#include <array>

namespace casebook::puzzles {

struct DeviceDiscs {
  static constexpr int DISCS = 4;
  static constexpr int POSITIONS = 3;
  static constexpr int TARGETS = 3;
  using Setting = std::array<int, DISCS>;
  static constexpr std::array<Setting, TARGETS> TARGET_SETTINGS{{{1, 1, 1, 1}, {3, 2, 3, 3}, {2, 3, 2, 2}}};

  Setting states{2, 2, 1, 3};        // The position of each disc, 1 to 3, disc 1 first.
  std::array<int, TARGETS> level{};  // 1 once that target has been set.

  int Position(int disc) const;  // 1 to 3, whatever a save says.
  // Turns a disc (1 to 4) to its next position. Answers the target (1 to 3) that this sets for the first time, or 0.
  int Turn(int disc);
  int TargetSet() const;  // The first target that the discs show now, or 0.
  bool IsReached(int target) const { return level.at(target - 1) == 1; }
  int ReachedCount() const;
  bool IsSolved() const { return ReachedCount() == TARGETS; }
  void Solve() { level.fill(1); }

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("level", level);
  }
};

}  // namespace casebook::puzzles
