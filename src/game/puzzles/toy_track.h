// The strange toys' track: a point that runs along the rails of a five by five field of junctions. At each stop the
// player picks one of the ways on that the junction offers for the way the point came in; through a junction that
// offers only one, the point runs on by itself. It leaves the field at the right of row 4, coming up into the corner.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct ToyTrack {
  enum Direction { UP = 1, RIGHT = 2, DOWN = 3, LEFT = 4 };
  static constexpr int SIZE = 5;
  using Cell = std::array<int, 2>;  // Row and column, from 1; row 1 is the top.
  static constexpr Cell START{2, 1};
  static constexpr Cell CORNER{4, 5};

  Cell pos = START;      // Where the point is, or where its move ends.
  int prev_dir = RIGHT;  // The way of its last move.
  bool out = false;      // It has left the field.

  // The ways on from a junction for the way in; none where the point cannot come in so.
  static std::vector<int> Offered(Cell cell, int arrival);
  std::vector<int> Offered() const { return Offered(pos, prev_dir); }
  static Cell Beyond(Cell cell, int direction);

  bool IsWayOut(Cell cell, int direction) const { return cell == CORNER && direction == RIGHT && prev_dir == UP; }
  // A move from where the point is, one junction on; the way out leaves the field. Whether it was offered.
  bool Move(int direction);
  // Whether the point rests here, where it has a choice, rather than running on.
  bool Rests() const { return out || Offered().size() != 1; }

  void Restart() { *this = {}; }
  void Solve() {
    pos = CORNER;
    prev_dir = UP;
    out = true;
  }
  bool IsSolved() const { return out; }

  template <class A>
  void Fields(A& a) {
    a("pos", pos);
    a("prev_dir", prev_dir);
    a("out", out);
  }
};

}  // namespace casebook::puzzles
