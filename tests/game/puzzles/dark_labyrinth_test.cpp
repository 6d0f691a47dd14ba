/*
 * Checks the fixed table of rooms and the walk through it that cur_room records. Walk follows a
 * door of the current room and StepBack returns through the single door that leads to it, so the
 * table must form a tree rooted at room 1. A cur_room outside the table is read as the entrance.
 */
#include "game/puzzles/dark_labyrinth.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace casebook::puzzles {
namespace {

using Way = DarkLabyrinth::Way;
using Dead = DarkLabyrinth::Dead;

TEST(DarkLabyrinth, TheEntranceOpensLeftFrontAndRight) {
  const DarkLabyrinth::Room& entrance = DarkLabyrinth::RoomAt(1);
  EXPECT_EQ(std::pair(entrance.marker_x, entrance.marker_y), std::pair(19, 274));
  EXPECT_EQ(entrance.facing, 0);
  ASSERT_EQ(entrance.doors.size(), 3u);
  EXPECT_EQ(std::pair(entrance.doors[0].room, entrance.doors[0].way), std::pair(11, Way::Left));
  EXPECT_EQ(std::pair(entrance.doors[1].room, entrance.doors[1].way), std::pair(7, Way::Front));
  EXPECT_EQ(std::pair(entrance.doors[2].room, entrance.doors[2].way), std::pair(2, Way::Right));
}

// Each room but the entrance lies behind exactly one door, of a lower-numbered room, so that stepping back is
// stepping towards the entrance; and every room is reached from the entrance.
TEST(DarkLabyrinth, TheRoomsFormATreeThatStepsBackToTheEntrance) {
  std::set<int> reached = {1};
  for (int room = 1; room <= DarkLabyrinth::ROOMS; ++room) {
    const DarkLabyrinth::Room& row = DarkLabyrinth::RoomAt(room);
    std::set<Way> ways;
    for (const DarkLabyrinth::Door& door : row.doors) {
      // Doors lead to higher numbers only, so by the time the loop comes to a room, the room with
      // the door to it has been handled and the reached check can rely on that.
      EXPECT_GT(door.room, room);
      EXPECT_TRUE(ways.insert(door.way).second) << room;
      EXPECT_TRUE(reached.count(room));
      EXPECT_TRUE(reached.insert(door.room).second) << door.room << " has two doors";
    }
    if (row.dead_end != Dead::None) {
      EXPECT_FALSE(ways.count(Way::Front)) << room;
    }
    if (row.doors.empty() && room != DarkLabyrinth::EXIT) {
      EXPECT_NE(row.dead_end, Dead::None) << room;
    }
    EXPECT_EQ(DarkLabyrinth::BackFrom(room).has_value(), room != 1);
  }
  // The entrance and 34 rooms behind doors; a doorless room that nothing leads to would show only
  // here.
  EXPECT_EQ(reached.size(), 35u);
  EXPECT_TRUE(DarkLabyrinth::RoomAt(DarkLabyrinth::EXIT).doors.empty());
}

TEST(DarkLabyrinth, WalkingTakesOnlyTheRoomsDoorsAndBackLeadsWhenceItCame) {
  DarkLabyrinth maze;
  EXPECT_FALSE(maze.StepBack());
  // Room 3 lies behind room 2, while the entrance has doors to 11, 7 and 2, so the refused walk
  // leaves cur_room at 1.
  EXPECT_FALSE(maze.Walk(3));
  EXPECT_EQ(maze.cur_room, 1);
  ASSERT_TRUE(maze.Walk(2));
  ASSERT_TRUE(maze.Walk(3));
  EXPECT_EQ(maze.BackTarget(), 2);
  ASSERT_TRUE(maze.StepBack());
  ASSERT_TRUE(maze.StepBack());
  EXPECT_EQ(maze.cur_room, 1);
  maze.Solve();
  EXPECT_TRUE(maze.IsSolved());
}

TEST(DarkLabyrinth, ASavedRoomOutsideTheMazeIsTheEntrance) {
  // 0 and 36 are the numbers just outside the range 1 to 35.
  for (const int saved : {0, -3, 36, 1000}) {
    DarkLabyrinth maze;
    maze.cur_room = saved;
    EXPECT_EQ(maze.Current(), 1);
    EXPECT_FALSE(maze.IsSolved());
    EXPECT_FALSE(maze.StepBack());
    EXPECT_TRUE(maze.Walk(7));
  }
}

}  // namespace
}  // namespace casebook::puzzles
