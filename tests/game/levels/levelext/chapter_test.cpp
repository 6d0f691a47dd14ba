// The bonus chapter starts under its own progress, from the porch, without a portrait button.
#include <gmock/gmock.h>

#include "game/framework/mod_room.h"
#include "game/hud/mod_interface.h"
#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

TEST_F(LevelExtTest, AFreshChapterHasARecordForEachOfItsEventsAndBeginsOnThePorch) {
  StartTheChapter();
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_porch_ext");
  EXPECT_EQ(ox_global().currentprogress, ProgressType::Ext);
  const ProgressStore& bonus = ox_global().progress[ProgressType::Ext];
  EXPECT_EQ(bonus.common.chapter, "levelext");
  // The porch marks the chapter begun and itself visited as it opens; nothing else is done yet.
  for (const ProgressRow& row : levelext::EventOrder()) {
    SCOPED_TRACE(row.event);
    ASSERT_TRUE(bonus.events.contains(row.event));
    EXPECT_EQ(bonus.events.at(row.event).done, row.event == "beg_levelext" || row.event == "opn_porch_ext");
    EXPECT_FALSE(bonus.events.at(row.event).start);
  }
  // The tutorial's record belongs to the main story.
  EXPECT_FALSE(bonus.events.contains("see_tutorial"));
  EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.contains("see_tutorial"));
}

TEST_F(LevelExtTest, AContinuedChapterGoesBackToItsSavedRoom) {
  StartAt("get_doll_lvl4_ext", "rm_garden_ext");
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_garden_ext");
  EXPECT_TRUE(ox_global().progress[ProgressType::Ext].events.at("see_livingroom_ext_game_ziva").done);
  EXPECT_FALSE(ox_global().progress[ProgressType::Ext].events.at("get_doll_lvl4_ext").done);
  // The chapter's items are there to be given.
  Hand("inv_tongs_lvl4_ext");
  Play("wait 1 \n expect has inv_tongs_lvl4_ext");
}

}  // namespace
}  // namespace casebook
