// Nine pieces of a photo, each to be released close to its own place.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct TornPhoto {
  struct Point {
    double x;
    double y;
  };

  static constexpr int PIECE_COUNT = 9;
  static constexpr double TOLERANCE = 15;  // On each axis; exactly this far is a miss.
  static constexpr std::array<Point, PIECE_COUNT> PIECE_POS{
      {{-92, 103}, {-1, -52}, {-104, -168}, {16, -175}, {120, -150}, {131, 42}, {37, 115}, {-5, 33}, {-118, -6}}};

  std::vector<int> states;  // The pieces that lie in place, numbered from 1, in the order of their placing.

  bool IsPlaced(int piece) const;
  bool Drop(int piece, Point at);  // Whether that has placed it.
  void Solve();
  bool IsSolved() const { return states.size() == PIECE_COUNT; }

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
