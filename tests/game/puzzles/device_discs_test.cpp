/*
 * Turns four discs through settings that count as targets. Turn moves one disc a step, from 1 to 2
 * to 3 and round to 1, and answers the number of a target newly set, or 0. A win needs all three
 * targets to have been set along the way, not one final setting.
 */
#include "game/puzzles/device_discs.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace casebook::puzzles {
namespace {

// Turns each disc as often as its count says, and answers the targets that the turns set, in order.
std::vector<int> TurnEach(DeviceDiscs& discs, std::initializer_list<int> turns) {
  std::vector<int> set;
  int disc = 0;
  for (const int times : turns) {
    ++disc;
    for (int turn = 0; turn < times; ++turn) {
      if (const int target = discs.Turn(disc)) set.push_back(target);
    }
  }
  return set;
}

TEST(DeviceDiscs, TheThreeTargetsAreSetOneAfterAnotherAndWin) {
  DeviceDiscs discs;
  EXPECT_EQ(TurnEach(discs, {2, 2, 0, 1}), std::vector{1});
  EXPECT_EQ(discs.states, (DeviceDiscs::Setting{1, 1, 1, 1}));
  EXPECT_FALSE(discs.IsSolved());

  // From 1, 1, 1, 1 these turns lead to 3, 2, 3, 3, and the same turns again to 2, 3, 2, 2.
  EXPECT_EQ(TurnEach(discs, {2, 1, 2, 2}), std::vector{2});
  EXPECT_EQ(TurnEach(discs, {2, 1, 2, 2}), std::vector{3});
  EXPECT_EQ(discs.states, (DeviceDiscs::Setting{2, 3, 2, 2}));
  EXPECT_TRUE(discs.IsSolved());
}

TEST(DeviceDiscs, ATargetThatWasSetCountsOnce) {
  DeviceDiscs discs;
  TurnEach(discs, {2, 2, 0, 1});
  // Three turns take a disc full circle, so the setting comes back after each disc's share.
  EXPECT_EQ(TurnEach(discs, {3, 3, 3, 3}), std::vector<int>{});  // Through 1, 1, 1, 1 once more.
  EXPECT_EQ(discs.ReachedCount(), 1);
  EXPECT_EQ(discs.TargetSet(), 1);
}

TEST(DeviceDiscs, ADamagedSaveNeitherBreaksTheDiscsNorWins) {
  DeviceDiscs discs;
  discs.states = {7, 0, -3, 2};
  // 7 is read as 3 and 0 as 1, so the next turn of disc 1 wraps to 1.
  EXPECT_EQ(discs.Position(1), 3);
  EXPECT_EQ(discs.Position(2), 1);
  EXPECT_EQ(discs.Turn(1), 0);
  EXPECT_EQ(discs.Position(1), 1);
  EXPECT_EQ(discs.Turn(5), 0);
  EXPECT_EQ(discs.Turn(0), 0);
  discs.level = {1, 2, 1};
  EXPECT_FALSE(discs.IsSolved());
}

}  // namespace
}  // namespace casebook::puzzles
