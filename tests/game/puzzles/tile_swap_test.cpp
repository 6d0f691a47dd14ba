#include "game/puzzles/tile_swap.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

// The fewest swaps that sort an order: one for each tile, less one for each cycle of the permutation.
int FewestSwaps(const TileSwap& board) {
  std::vector<bool> seen(TileSwap::TILES + 1);
  int swaps = 0;
  for (int start = 1; start <= TileSwap::TILES; ++start) {
    if (seen[start]) continue;
    --swaps;
    for (int tile = start; !seen[tile]; tile = TileSwap::TARGET[board.PositionOf(tile) - 1]) {
      seen[tile] = true;
      ++swaps;
    }
  }
  return swaps;
}

TEST(TileSwap, StartsWithThreeTilesInPlaceAndTwelveSwapsToGo) {
  const TileSwap board;
  std::vector<int> in_place;
  for (int tile = 1; tile <= TileSwap::TILES; ++tile) {
    if (board.IsInPlace(tile)) in_place.push_back(tile);
  }
  EXPECT_EQ(in_place, (std::vector<int>{1, 2, 17}));
  EXPECT_EQ(FewestSwaps(board), 12);
  EXPECT_FALSE(board.IsSolved());
}

TEST(TileSwap, SwapsTradePlacesUntilEveryTileIsHome) {
  TileSwap board;
  board.Swap(15, 3);  // 3 goes home to position 1, 15 goes to position 3.
  EXPECT_EQ(board.TileAt(1), 3);
  EXPECT_EQ(board.PositionOf(15), 3);
  EXPECT_TRUE(board.IsInPlace(3));

  // Bring each tile home in turn, as a player who knows the answer would.
  int swaps = 1;
  for (int position = 1; position <= TileSwap::TILES; ++position) {
    const int wanted = TileSwap::TARGET[position - 1];
    if (board.TileAt(position) == wanted) continue;
    board.Swap(board.TileAt(position), wanted);
    ++swaps;
  }
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(swaps, 12);
}

TEST(TileSwap, IgnoresTilesThatAreNotOnTheBoard) {
  TileSwap board;
  board.Swap(0, 3);
  board.Swap(3, 18);
  EXPECT_EQ(board.states, TileSwap::START);
  EXPECT_EQ(board.PositionOf(18), 0);
  EXPECT_FALSE(board.IsInPlace(0));
  board.Solve();
  EXPECT_TRUE(board.IsSolved());
}

}  // namespace
}  // namespace casebook::puzzles
