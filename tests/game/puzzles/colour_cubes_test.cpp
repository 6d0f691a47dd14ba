/*
 * Swaps neighbouring pieces within four cubes of four zones and checks the colours that result, as
 * a swap in one cube may drag two pieces of another along. A swap takes two presses, the first to
 * pick a piece and the second to name its neighbour, and their order decides what is dragged. A
 * search over all arrangements confirms the length of the shortest solution.
 */
#include "game/puzzles/colour_cubes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace casebook::puzzles {
namespace {

using Zone = ColourCubes::Zone;

// The player's swap: the piece picked first, then its neighbour.
ColourCubes::Press SwapPieces(ColourCubes& cubes, Zone first, Zone second) {
  // Needs a board with no piece picked; otherwise this press would be taken as the second of a
  // swap.
  EXPECT_TRUE(cubes.PressZone(first).selected);
  return cubes.PressZone(second);
}

// Packs the arrangement into one number to look it up by. Sixteen pieces numbered 1 to 16 become 0
// to 15, four bits each, and fill the 64 bits exactly, so no two arrangements share a key.
std::uint64_t Key(const ColourCubes::Grid& states) {
  std::uint64_t key = 0;
  for (const auto& cube : states) {
    for (int piece : cube) key = key << 4 | static_cast<std::uint64_t>(piece - 1);
  }
  return key;
}

// The fewest swaps from the fresh arrangement to one that shows every cube's colours.
int FewestSwaps() {
  // Holds the number of swaps at which each arrangement was first reached. The queue is worked off
  // in order of depth, so the first solved board to come out has the fewest.
  std::unordered_map<std::uint64_t, int> seen{{Key(ColourCubes::FRESH), 0}};
  std::deque<ColourCubes> queue{ColourCubes{}};
  while (!queue.empty()) {
    const ColourCubes cubes = queue.front();
    queue.pop_front();
    const int depth = seen.at(Key(cubes.states));
    if (cubes.IsSolved()) return depth;
    for (int cube = 1; cube <= ColourCubes::CUBES; ++cube) {
      for (int from = 1; from <= ColourCubes::ZONES; ++from) {
        // Runs over both orders of each pair, since 1 then 2 drags other pieces than 2 then 1.
        for (int to = 1; to <= ColourCubes::ZONES; ++to) {
          if (!ColourCubes::ShareASide(from, to)) continue;
          ColourCubes next = cubes;
          next.PressZone({cube, from});
          next.PressZone({cube, to});
          // Nothing is inserted for an arrangement met before, which keeps its smaller depth and
          // stops the search from going in circles.
          if (seen.emplace(Key(next.states), depth + 1).second) queue.push_back(next);
        }
      }
    }
  }
  // Reached when every arrangement that swaps can lead to was tried and none is solved.
  return -1;
}

TEST(ColourCubes, StartsWithTheColoursOfItsPiecesAndNoCubeRight) {
  const ColourCubes cubes;
  EXPECT_EQ(cubes.colors, (ColourCubes::Grid{{{2, 1, 3, 1}, {2, 4, 3, 2}, {3, 3, 4, 4}, {2, 4, 1, 1}}}));
  EXPECT_EQ(ColourCubes::ColoursOf(ColourCubes::SOLVED), ColourCubes::WIN);
  for (int cube = 1; cube <= ColourCubes::CUBES; ++cube) EXPECT_FALSE(cubes.IsCubeRight(cube)) << cube;
  EXPECT_FALSE(cubes.IsSolved());
}

TEST(ColourCubes, FiveSwapsSolveItAndNoFewerDo) {
  ColourCubes cubes;
  // The first drags cube 3's zones 1 and 2 along, which hold one colour; the next three each drag its zones 1 and 3.
  const ColourCubes::Press first = SwapPieces(cubes, {1, 1}, {1, 2});
  ASSERT_TRUE(first.dragged);
  EXPECT_EQ(first.dragged->from, (Zone{3, 1}));
  EXPECT_EQ(first.dragged->to, (Zone{3, 2}));
  EXPECT_TRUE(cubes.IsCubeRight(1));
  // Three swaps of cube 3's zones 1 and 3 come to a single one, which is why cube 3 is right at
  // the end of them.
  for (const auto& [first_zone, second_zone] : {std::pair{2, 4}, std::pair{3, 4}, std::pair{2, 4}}) {
    const ColourCubes::Press press = SwapPieces(cubes, {2, first_zone}, {2, second_zone});
    ASSERT_TRUE(press.dragged);
    EXPECT_EQ(press.dragged->from, (Zone{3, 1}));
    EXPECT_EQ(press.dragged->to, (Zone{3, 3}));
  }
  EXPECT_TRUE(cubes.IsCubeRight(2));
  EXPECT_TRUE(cubes.IsCubeRight(3));
  EXPECT_FALSE(cubes.IsSolved());
  // Only cube 4 is still wrong, so its swap must drag nothing or it would spoil a finished cube.
  const ColourCubes::Press last = SwapPieces(cubes, {4, 2}, {4, 4});
  EXPECT_FALSE(last.dragged);
  EXPECT_TRUE(cubes.IsSolved());
  EXPECT_EQ(FewestSwaps(), 5);
}

TEST(ColourCubes, TheOrderOfTheTwoPressesDecidesWhatIsDraggedAlong) {
  ColourCubes one_way;
  SwapPieces(one_way, {1, 2}, {1, 1});
  EXPECT_EQ(one_way.states[3], (std::array<int, 4>{16, 13, 15, 14}));  // Cube 4, by row 1.
  EXPECT_EQ(one_way.states[2], ColourCubes::FRESH[2]);

  ColourCubes other_way;
  SwapPieces(other_way, {1, 1}, {1, 2});
  EXPECT_EQ(other_way.states[2], (std::array<int, 4>{10, 11, 9, 12}));  // Cube 3, by row 6.
  EXPECT_EQ(other_way.states[3], ColourCubes::FRESH[3]);
  // Cube 1 comes out the same both ways; the two orders part in the cube that is dragged.
  EXPECT_EQ(one_way.states[0], other_way.states[0]);
  EXPECT_EQ(other_way.colors, ColourCubes::ColoursOf(other_way.states));
}

// Zones 1 and 4 lie corner to corner and share no side. In each case the picked piece is let go,
// the second one is not picked in its stead, and the board stays as it was.
TEST(ColourCubes, ASecondPressThatIsNoSwapOnlyLetsGo) {
  for (const Zone second : {Zone{2, 1}, Zone{2, 4}, Zone{3, 2}}) {  // The same piece, across, another cube.
    ColourCubes cubes;
    const ColourCubes::Press press = SwapPieces(cubes, {2, 1}, second);
    EXPECT_FALSE(press.selected);
    EXPECT_FALSE(press.swap);
    EXPECT_FALSE(cubes.Selected());
    EXPECT_EQ(cubes.states, ColourCubes::FRESH);
  }
}

TEST(ColourCubes, WhatASaveHoldsOutsideTheBoardIsNoZone) {
  ColourCubes cubes;
  // There is no cube 5, so the saved choice counts as none and the next press picks a piece
  // afresh.
  cubes.choosed_zone = {5, 1};
  EXPECT_FALSE(cubes.Selected());
  EXPECT_TRUE(cubes.PressZone({1, 1}).selected);
  EXPECT_FALSE(cubes.PressZone({0, 3}).swap);  // Off the board: nothing, and the choice stands.
  EXPECT_EQ(cubes.Selected(), (Zone{1, 1}));
  // Pieces are numbered from 1, which leaves 0 free to say that there is none.
  EXPECT_EQ(cubes.PieceAt({1, 9}), 0);
  EXPECT_EQ(cubes.states, ColourCubes::FRESH);

  cubes.Solve();
  EXPECT_TRUE(cubes.IsSolved());
  EXPECT_EQ(cubes.Selected(), (Zone{1, 1}));  // A skip leaves the choice as it was.
}

}  // namespace
}  // namespace casebook::puzzles
