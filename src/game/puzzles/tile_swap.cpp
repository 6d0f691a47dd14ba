/*
 * Finds tiles by number and exchanges two of them, leaving the board alone if either is missing.
 */
#include "game/puzzles/tile_swap.h"

#include <algorithm>

namespace casebook::puzzles {

int TileSwap::PositionOf(int tile) const {
  const auto found = std::ranges::find(states, tile);
  return found == states.end() ? 0 : static_cast<int>(found - states.begin()) + 1;
}

bool TileSwap::IsInPlace(int tile) const {
  const int position = PositionOf(tile);
  // The test for 0 comes first, since an index of -1 would make at() throw.
  return position != 0 && TARGET.at(position - 1) == tile;
}

void TileSwap::Swap(int tile, int other) {
  const int here = PositionOf(tile);
  const int there = PositionOf(other);
  if (here == 0 || there == 0) return;
  std::swap(states.at(here - 1), states.at(there - 1));
}

}  // namespace casebook::puzzles
