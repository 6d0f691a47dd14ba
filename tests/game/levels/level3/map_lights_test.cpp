// The map lights a room of chapter 3 for an event with a hint entry, once all that the event needs is done.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/levels/level3/level3_test.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

// The chapter's opening rows are given as they stand, lights and all.
constexpr std::size_t GIVEN_ROWS = 16;

TEST_F(Level3Test, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("beg_level3", "rm_entrancetoheadquarters");
  std::set<std::string> earlier;
  std::size_t index = 0;
  for (const ProgressRow& row : level3::EventOrder()) {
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
