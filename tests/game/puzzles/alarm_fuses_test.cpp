/*
 * Drops numbered segments on numbered zones and checks that a segment is taken only where the two
 * numbers agree, once, and that the board is solved when all seven are seated. Boards are also
 * filled at a stroke or begun from a record of the wrong length.
 */
#include "game/puzzles/alarm_fuses.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

TEST(AlarmFuses, EverySegmentSeatedInAnyOrderWinsWithTheLast) {
  const std::vector<std::vector<int>> orders{{1, 2, 3, 4, 5, 6, 7}, {7, 3, 5, 1, 6, 2, 4}};
  for (const std::vector<int>& order : orders) {
    AlarmFuses fuses;
    for (std::size_t n = 0; n < order.size(); ++n) {
      EXPECT_FALSE(fuses.IsSolved());
      EXPECT_TRUE(fuses.Drop(order[n], order[n])) << order[n];
      EXPECT_TRUE(fuses.IsSeated(order[n]));
    }
    EXPECT_TRUE(fuses.IsSolved());
  }
}

TEST(AlarmFuses, OnlyItsOwnPlaceTakesASegment) {
  // 8 on 8 and -1 on -1 agree in number but lie outside 1 to 7, so equality alone must not seat a
  // segment.
  const struct {
    int segment;
    int zone;
  } misses[] = {{1, 2}, {7, 1}, {4, 0}, {0, 0}, {8, 8}, {-1, -1}};
  for (const auto& [segment, zone] : misses) {
    AlarmFuses fuses;
    EXPECT_FALSE(fuses.Drop(segment, zone)) << segment << " on " << zone;
    EXPECT_EQ(fuses.states, std::vector<bool>(AlarmFuses::SEGMENTS, false));
  }

  AlarmFuses fuses;
  ASSERT_TRUE(fuses.Drop(3, 3));
  EXPECT_FALSE(fuses.Drop(3, 3));  // Seated for good.
  EXPECT_FALSE(fuses.IsSolved());
}

TEST(AlarmFuses, SolveSeatsThemAllAndADamagedRecordStartsLoose) {
  AlarmFuses fuses;
  fuses.Solve();
  EXPECT_TRUE(fuses.IsSolved());

  // Two flags where seven belong: the record is read as all loose, and the first drop leaves only
  // segment 5 set.
  AlarmFuses damaged{.states = {true, true}};
  EXPECT_FALSE(damaged.IsSolved());
  EXPECT_FALSE(damaged.IsSeated(3));
  EXPECT_TRUE(damaged.Drop(5, 5));
  EXPECT_EQ(damaged.states, (std::vector<bool>{false, false, false, false, true, false, false}));
}

}  // namespace
}  // namespace casebook::puzzles
