// The search for the shack: a walk from point to point along paths that leave in up to six directions.
#pragma once

#include <optional>

namespace casebook::puzzles {

struct ForestPaths {
  static constexpr int POINTS = 22;
  static constexpr int GOAL = 8;
  static constexpr int ARROWS = 6;  // From 1, which leads up, clockwise.

  int state = 1;  // The point that has been reached.

  std::optional<int> Next(int arrow) const;  // Where the path in that direction leads, if there is one.
  void Solve() { state = GOAL; }
  bool IsSolved() const { return state == GOAL; }

  template <class A>
  void Fields(A& a) {
    a("state", state);
  }
};

}  // namespace casebook::puzzles
