/*
 * Pushes single pistons against small hand-made grids, then plays a whole solution on the default
 * board. Cells left out of a grid are zero, which stands for an empty place.
 */
#include "game/puzzles/piston_board.h"

#include <gtest/gtest.h>

namespace casebook::puzzles {
namespace {

using Grid = decltype(PistonBoard::states);

TEST(PistonBoard, APushMovesOnlyWhatItReaches) {
  // The travel belongs to the piston head, not to a sphere: it is 1 in the row where the only
  // sphere is out of reach and stays put. In the row with a gap, sphere 1 goes from the sixth cell
  // to the third, a travel of 3, and stops against sphere 2 without moving it.
  const struct {
    const char* what;
    Grid before;
    int piston;
    Grid after;
    int travel;
    bool fills_goal;
  } cases[] = {
      {"one sphere pushes the next",
       {{{0, 0, 0, 0, 1}, {0, 0, 0, 0, 2}}},
       5,
       {{{}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 2}}},
       1,
       false},
      {"out of reach", {{{}, {}, {}, {0, 0, 3}}}, 3, {{{}, {}, {}, {0, 0, 3}}}, 1, false},
      {"a gap is closed first", {{{}, {}, {0, 2, 0, 0, 0, 1}}}, 9, {{{}, {}, {0, 2, 1}}}, 3, true},
      {"a full line stops the head", {{{1}, {2}, {}, {3}}}, 1, {{{}, {1}, {2}, {3}}}, 1, false},
      {"no room at all", {{{1}, {2}, {3}, {4}}}, 16, {{{1}, {2}, {3}, {4}}}, 0, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    PistonBoard board{one.before};
    const PistonBoard::Stroke stroke = board.Push(one.piston);
    EXPECT_EQ(board.states, one.after);
    EXPECT_EQ(stroke.travel, one.travel);
    EXPECT_EQ(stroke.fills_goal, one.fills_goal);
  }
}

TEST(PistonBoard, SevenPushesSolveIt) {
  PistonBoard board;
  for (const int piston : {5, 8, 10, 14, 9, 13}) board.Push(piston);
  EXPECT_FALSE(board.IsSolved());
  EXPECT_TRUE(board.Push(19).fills_goal);
  EXPECT_TRUE(board.IsSolved());
}

}  // namespace
}  // namespace casebook::puzzles
