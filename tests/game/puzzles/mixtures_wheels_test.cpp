#include "game/puzzles/mixtures_wheels.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace casebook::puzzles {
namespace {

TEST(MixturesWheels, TheShortestWayFromTheFirstStateOpensTheDoorOnlyWithItsLastTurn) {
  MixturesWheels lock;
  EXPECT_EQ(lock.state, (std::array{6, 1, 9, 2}));
  // One turn on the first wheel, one on the second, six on the third (through 9 to 1 and on) and two on the fourth.
  const std::vector<int> turns{1, 2, 3, 3, 3, 3, 3, 3, 4, 4};
  for (std::size_t i = 0; i < turns.size(); ++i) {
    ASSERT_FALSE(lock.IsSolved()) << "after " << i << " turns";
    lock.Turn(turns[i]);
  }
  EXPECT_TRUE(lock.IsSolved());
  EXPECT_EQ(lock.state, MixturesWheels::CODE);
}

TEST(MixturesWheels, ATurnFromNineRunsPastTheLastDigitButKeepsOne) {
  MixturesWheels lock;
  EXPECT_EQ(lock.Turn(3), MixturesWheels::PAST_LAST);
  // Kept at once as a digit of the wheel, so that a save made during the turn reads as where the wheel comes to rest.
  EXPECT_EQ(lock.state[2], 1);
  EXPECT_EQ(lock.Turn(3), 2);
  EXPECT_EQ(lock.state[2], 2);
}

TEST(MixturesWheels, ASavedPositionOutsideTheWheelReadsAsAPlaceOnIt) {
  struct Case {
    int saved;
    int position;
    int turns_to;
  };
  for (const auto& [saved, position, turns_to] :
       std::vector<Case>{{10, 1, 2},  // A turn from 9, saved by an older game before it came to rest.
                         {11, 9, MixturesWheels::PAST_LAST},
                         {0, 1, 2},
                         {-4, 1, 2},
                         {5, 5, 6}}) {
    MixturesWheels lock{.state = {saved, 2, 6, 4}};
    EXPECT_EQ(lock.Position(1), position) << saved;
    EXPECT_EQ(lock.Turn(1), turns_to) << saved;
    EXPECT_GE(lock.state[0], 1) << saved;
    EXPECT_LE(lock.state[0], MixturesWheels::POSITIONS) << saved;
  }
}

TEST(MixturesWheels, TheFirstWheelOffTheCodeIsTheOneToTurn) {
  MixturesWheels lock{.state = {7, 5, 6, 1}};
  EXPECT_EQ(lock.FirstWrong(), 2);
  for (int turn = 0; turn < 6; ++turn) lock.Turn(2);
  EXPECT_EQ(lock.Position(2), 2);
  EXPECT_EQ(lock.FirstWrong(), 4);
  lock.Solve();
  EXPECT_EQ(lock.FirstWrong(), 0);
}

}  // namespace
}  // namespace casebook::puzzles
