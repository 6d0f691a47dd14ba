/*
 * Covers both halves of the pipe puzzle: welding plates into numbered pieces, and pushing pieces
 * into a grid of three by three cells. Push slides a line along from the edge its arrow stands at
 * and answers each movement, and AdvanceStage swaps the finished first layout for an empty grid.
 * The last test derives from PlatesOf alone that both target layouts fit together, so piece
 * numbers, plates and targets have to be changed together.
 */
#include "game/puzzles/hothouse_pipes.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <vector>

namespace casebook::puzzles {
namespace {

using Grid = HothousePipes::Grid;
using Plates = HothousePipes::Plates;
using Slide = HothousePipes::Slide;

TEST(HothousePipes, EveryTwoPlatesOrMoreWeldOnePiece) {
  std::set<int> welded;
  for (int plates = 0; plates < 16; ++plates) {
    // Bit 0 is the plate up, then right, down and left: 3 gives up and right, which weld to piece
    // 4, and 11 adds left, which makes piece 7.
    const Plates on{(plates & 1) != 0, (plates & 2) != 0, (plates & 4) != 0, (plates & 8) != 0};
    const int count = std::popcount(static_cast<unsigned>(plates));
    const std::optional<int> piece = HothousePipes::Weld(on);
    EXPECT_EQ(piece.has_value(), count >= 2) << plates;
    if (!piece) continue;
    welded.insert(*piece);
    EXPECT_EQ(HothousePipes::PlatesOf(*piece), on);
  }
  // Of the 16 choices of plates one is empty and four have a single plate, which leaves 11 pieces,
  // all different.
  EXPECT_EQ(welded.size(), 11u);
  EXPECT_EQ(HothousePipes::Weld({true, true, false, false}), 4);
  EXPECT_EQ(HothousePipes::Weld({true, true, false, true}), 7);
}

TEST(HothousePipes, APushMovesThePiecesUpToTheFirstEmptyCell) {
  const Grid empty{};
  const struct {
    const char* what;
    Grid before;
    int piece;
    int arrow;
    Grid after;
    // The new piece comes first, then those it pushes on. It starts outside the grid, in row or
    // column 0 or 4, as from {2, 4} to {2, 3}.
    std::vector<Slide> slides;
  } cases[] = {
      {"row 2 leftwards",
       HothousePipes::FIRST_GRID,
       10,
       3,
       {{{5, 9, 6}, {2, 8, 10}, {4, 0, 7}}},
       {{10, {2, 4}, {2, 3}}, {8, {2, 3}, {2, 2}}}},
      {"column 2 upwards stops at row 3",
       HothousePipes::FIRST_GRID,
       1,
       6,
       {{{5, 9, 6}, {2, 0, 8}, {4, 1, 7}}},
       {{1, {4, 2}, {3, 2}}}},
      {"into an empty grid from the left", empty, 2, 8, {{{2, 0, 0}}}, {{2, {1, 0}, {1, 1}}}},
      {"column 1 downwards",
       {{{1, 0, 0}, {2, 0, 0}}},
       3,
       1,
       {{{3, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
       {{3, {0, 1}, {1, 1}}, {1, {1, 1}, {2, 1}}, {2, {2, 1}, {3, 1}}}},
      {"a full line takes nothing", HothousePipes::FIRST_GRID, 4, 8, HothousePipes::FIRST_GRID, {}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    HothousePipes pipes{one.before};
    EXPECT_EQ(pipes.Push(one.piece, one.arrow), one.slides);
    EXPECT_EQ(pipes.cell, one.after);
  }
}

TEST(HothousePipes, TwoPushesEndTheFirstStageAndNinePiecesTheSecond) {
  HothousePipes pipes;
  EXPECT_FALSE(pipes.AdvanceStage());
  pipes.Push(10, 3);
  // The first push closed row 2 as 2, 8, 10; this one turns row 3 from 4, 0, 7 into 4, 7, 3.
  pipes.Push(3, 4);
  EXPECT_TRUE(pipes.AdvanceStage());
  EXPECT_EQ(pipes.cell, Grid{});
  EXPECT_EQ(pipes.stage, 2);
  EXPECT_FALSE(pipes.AdvanceStage());

  for (const int piece : {1, 7, 3}) pipes.Push(piece, 4);
  for (const int piece : {4, 11, 10}) pipes.Push(piece, 3);
  // Pieces from the left end up in reverse: 2 and then 6 stand as 6, 2, 0, and the final 5 makes
  // the row 5, 6, 2.
  for (const int piece : {2, 6}) pipes.Push(piece, 8);
  EXPECT_FALSE(pipes.IsSolved());
  pipes.Push(5, 8);
  EXPECT_TRUE(pipes.IsSolved());
}

TEST(HothousePipes, ARestartGoesBackToTheBeginningOfItsStage) {
  HothousePipes pipes;
  pipes.Push(1, 6);
  pipes.Restart();
  EXPECT_EQ(pipes.cell, HothousePipes::FIRST_GRID);

  // Setting the cells directly replaces the two pushes, as AdvanceStage looks at the grid and not
  // at how it came about.
  pipes.cell = HothousePipes::TARGETS[0];
  pipes.AdvanceStage();
  pipes.Push(1, 6);
  pipes.Restart();
  EXPECT_EQ(pipes.cell, Grid{});
  EXPECT_EQ(pipes.stage, 2);

  HothousePipes skipped;
  skipped.Solve();
  EXPECT_TRUE(skipped.IsSolved());
}

// With the plates as the ends up, right, down and left, the first layout is one closed run of pipe and the second a
// run from the left of its lower left cell to the top of its upper right one: both can be worked out from the pieces.
TEST(HothousePipes, TheLayoutsAreRunsOfPipeWithoutLeaks) {
  constexpr int ROW_STEP[] = {-1, 0, 1, 0};
  constexpr int COLUMN_STEP[] = {0, 1, 0, -1};
  for (int stage = 1; stage <= 2; ++stage) {
    SCOPED_TRACE(stage);
    const Grid& target = HothousePipes::TARGETS[stage - 1];
    std::vector<std::array<int, 3>> open_ends;
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 3; ++column) {
        const Plates ends = HothousePipes::PlatesOf(target[row - 1][column - 1]);
        for (int end = 0; end < 4; ++end) {
          if (!ends[end]) continue;
          const int next_row = row + ROW_STEP[end];
          const int next_column = column + COLUMN_STEP[end];
          if (next_row < 1 || next_row > 3 || next_column < 1 || next_column > 3) {
            open_ends.push_back({row, column, end + 1});
          } else {
            // The opposite end is two places on, so right (1) must meet left (3), and left (3)
            // wraps round to right (1).
            EXPECT_TRUE(HothousePipes::PlatesOf(target[next_row - 1][next_column - 1])[(end + 2) % 4]);
          }
        }
      }
    }
    const std::vector<std::array<int, 3>> expected =
        stage == 1 ? std::vector<std::array<int, 3>>{} : std::vector<std::array<int, 3>>{{1, 3, 1}, {3, 1, 4}};
    // Row, column and end, all counted from 1, in the order of the scan: the top of cell 1, 3
    // comes before the left of cell 3, 1.
    EXPECT_EQ(open_ends, expected);
  }
}

}  // namespace
}  // namespace casebook::puzzles
