// The gadget of seventeen hexagonal tiles: two at a time change places, until every tile sits in its own.
#pragma once

#include <array>

namespace casebook::puzzles {

struct TileSwap {
  static constexpr int TILES = 17;
  using Order = std::array<int, TILES>;  // By position, from 1: the tile that sits there.

  static constexpr Order START{15, 17, 3, 4, 7, 14, 10, 16, 8, 5, 11, 12, 13, 9, 1, 6, 2};
  static constexpr Order TARGET{3, 17, 4, 15, 10, 9, 16, 14, 5, 7, 13, 11, 6, 12, 1, 8, 2};

  Order states = START;

  int TileAt(int position) const { return states.at(position - 1); }
  int PositionOf(int tile) const;  // 0 for no tile of the board.
  bool IsInPlace(int tile) const;
  // Two different tiles of the board change places.
  void Swap(int tile, int other);
  void Solve() { states = TARGET; }
  bool IsSolved() const { return states == TARGET; }

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
