// The alarm's fuse board: seven loose segments, each to be dragged onto the one place of its own number.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct AlarmFuses {
  struct Point {
    double x;
    double y;
  };

  static constexpr int SEGMENTS = 7;  // From 1.
  // In the coordinates of the segments' parent.
  static constexpr std::array<Point, SEGMENTS> START{
      {{5, -203}, {-175, 73}, {-164, 204}, {110, 198}, {-135, -174}, {81, -157}, {2, 190}}};
  static constexpr std::array<Point, SEGMENTS> SEATED{
      {{-46, -77}, {-96, -20}, {-62, 52}, {-20, -23}, {23, 48}, {53, -6}, {41, -71}}};

  std::vector<bool> states = std::vector<bool>(SEGMENTS, false);  // Whether segment n + 1 sits in its place.

  bool IsSeated(int segment) const;
  // A segment released over the place `zone` (0 for none): it stays there only on its own number. Answers whether
  // that has seated it; a seated segment, or one that does not exist, takes no drop.
  bool Drop(int segment, int zone);
  bool IsSolved() const;
  void Solve() { states.assign(SEGMENTS, true); }
  // A record saved with a list of another length, or none, starts again from the loose segments.
  void Mend();

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
