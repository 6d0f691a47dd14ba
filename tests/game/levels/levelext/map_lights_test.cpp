// The map lights a room of the bonus chapter for an event with a hint entry, once all that the event needs is done.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/levels/levelext/levelext_test.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

TEST_F(LevelExtTest, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("beg_levelext", "rm_porch_ext");
  std::set<std::string> earlier;
  for (const ProgressRow& row : levelext::EventOrder()) {
    SCOPED_TRACE(row.event);
    const HintEntry* hint = cmn().hints.Find(row.event);
    if (hint && hint->room == ITEM_VIEW_ROOM) {
      EXPECT_FALSE(row.prerequisites) << "an opened item is on no map";
    } else if (hint && row.prerequisites) {
      EXPECT_EQ(row.room, hint->room);
      EXPECT_THAT(*row.prerequisites, testing::IsSubsetOf(earlier));
    } else if (hint) {
      // Films are hinted but light nothing, and so are the first hat amulet and the note on the box.
      EXPECT_TRUE(row.event.starts_with("see_") || row.event == "get_hatamulet1_ext" ||
                  row.event == "clk_pandorabox_note_ext");
    }
    earlier.insert(row.event);
  }
}

}  // namespace
}  // namespace casebook
