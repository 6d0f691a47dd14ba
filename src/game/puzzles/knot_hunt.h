// The tracker's hunt: eight knots on an unseen rope, to be found in any order.
#pragma once

#include <array>

namespace casebook::puzzles {

struct KnotHunt {
  static constexpr int KNOTS = 8;

  bool win = false;
  std::array<bool, KNOTS> states{};  // Which knots have been found.

  bool IsFound(int knot) const { return states.at(knot - 1); }  // Knots are numbered from 1.
  int Count() const;
  void Find(int knot);

  template <class A>
  void Fields(A& a) {
    a("win", win);
    a("states", states);
  }
};

}  // namespace casebook::puzzles
