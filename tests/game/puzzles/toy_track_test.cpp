#include "game/puzzles/toy_track.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace casebook::puzzles {
namespace {

using Cell = ToyTrack::Cell;
constexpr int U = ToyTrack::UP, R = ToyTrack::RIGHT, D = ToyTrack::DOWN, L = ToyTrack::LEFT;

// A click at a stop, and the run that follows through the junctions with one way on. Answers the cells passed.
std::vector<Cell> Go(ToyTrack& track, int direction) {
  std::vector<Cell> passed;
  EXPECT_TRUE(track.Move(direction)) << "at " << track.pos[0] << "," << track.pos[1] << " towards " << direction;
  passed.push_back(track.pos);
  while (!track.Rests()) {
    EXPECT_TRUE(track.Move(track.Offered().front()));
    passed.push_back(track.pos);
  }
  return passed;
}

TEST(ToyTrack, TenClicksFromTheStartLeaveAtTheRightOfRowFour) {
  ToyTrack track;
  EXPECT_EQ(track.Offered(), (std::vector<int>{U, R}));
  for (const int click : {R, D, L, D, L, D, R, R, R}) Go(track, click);
  EXPECT_EQ(track.pos, ToyTrack::CORNER);
  EXPECT_EQ(track.prev_dir, U);
  EXPECT_FALSE(track.IsSolved());
  Go(track, R);
  EXPECT_TRUE(track.IsSolved());
  EXPECT_FALSE(track.Move(R));
}

TEST(ToyTrack, RunsOnThroughJunctionsWithOneWayAndStopsWhereThereIsAChoice) {
  ToyTrack track;
  EXPECT_EQ(Go(track, R), (std::vector<Cell>{{2, 2}, {2, 3}}));
  EXPECT_EQ(track.Offered(), (std::vector<int>{R, D}));

  // Up from the corner runs up the right edge and along the top row, back down to row 2.
  track = {.pos = ToyTrack::CORNER, .prev_dir = U};
  const std::vector<Cell> passed = Go(track, U);
  EXPECT_EQ(passed.front(), (Cell{3, 5}));
  EXPECT_EQ(track.pos, (Cell{2, 2}));
}

TEST(ToyTrack, RefusesWaysThatAreNotOffered) {
  ToyTrack track;
  const ToyTrack before = track;
  for (const int direction : {D, L, 0, 5}) EXPECT_FALSE(track.Move(direction)) << direction;
  EXPECT_EQ(track.pos, before.pos);
  EXPECT_EQ(track.prev_dir, before.prev_dir);
  // The way out only opens for a point that came up into the corner.
  track = {.pos = ToyTrack::CORNER, .prev_dir = R};
  EXPECT_FALSE(track.IsWayOut(track.pos, R));
}

// Every state that the start can reach has ways on, every way stays on the field, and one only leads out.
TEST(ToyTrack, EveryReachableStopHasAWayOnAndOnlyTheCornerLeadsOut) {
  std::set<std::pair<Cell, int>> seen;
  std::vector<ToyTrack> todo{ToyTrack{}};
  int ways_out = 0;
  bool solvable = false;
  while (!todo.empty()) {
    const ToyTrack at = todo.back();
    todo.pop_back();
    if (!seen.insert({at.pos, at.prev_dir}).second) continue;
    const std::vector<int> ways = at.Offered();
    EXPECT_FALSE(ways.empty()) << at.pos[0] << "," << at.pos[1] << " in by " << at.prev_dir;
    for (const int way : ways) {
      ToyTrack next = at;
      ASSERT_TRUE(next.Move(way));
      if (next.IsSolved()) {
        ++ways_out;
        solvable = true;
      } else {
        todo.push_back(next);
      }
    }
  }
  EXPECT_TRUE(solvable);
  EXPECT_EQ(ways_out, 1);
}

}  // namespace
}  // namespace casebook::puzzles
