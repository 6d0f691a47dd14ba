// The map lights a room of chapter 2 for an event with a hint entry, once all that the event needs is done.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/levels/level2/level2_test.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

// The chapter's opening rows are given as they stand, lights and all.
constexpr std::size_t GIVEN_ROWS = 16;

TEST_F(Level2Test, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("beg_level2", "rm_study2");
  std::set<std::string> earlier;
  std::size_t index = 0;
  for (const ProgressRow& row : level2::EventOrder()) {
    SCOPED_TRACE(row.event);
    const HintEntry* hint = cmn().hints.Find(row.event);
    if (index++ >= GIVEN_ROWS && hint && hint->room != ITEM_VIEW_ROOM) {
      EXPECT_EQ(row.room, hint->room);
      ASSERT_TRUE(row.prerequisites);
      EXPECT_THAT(*row.prerequisites, testing::IsSubsetOf(earlier));
    }
    if (hint && hint->room == ITEM_VIEW_ROOM) {
      EXPECT_FALSE(row.prerequisites) << "an opened item is on no map";
    }
    earlier.insert(row.event);
  }
}

}  // namespace
}  // namespace casebook
