// Chapter 3 takes over the story's progress from chapter 2 and keeps what the earlier chapters left in it.
#include <gmock/gmock.h>

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

TEST_F(Level3Test, ChapterTwosRecordsAndTutorialStayWhenChapterThreeStarts) {
  profile.progress[ProgressType::Std].events["see_distortedhall_outro"].done = true;
  profile.progress[ProgressType::Std].events["see_shack_outro"].done = true;
  profile.MakeTutorial(ProgressType::Std, {{"tutorial_page_41", {}}});
  profile.FindTutorial(ProgressType::Std)->currentpage = "tutorial_page_41";
  StartAt("beg_level3", "");
  Play("expect room rm_entrancetoheadquarters \n expect done beg_level3");

  Restart();
  SavedState stored = Stored();
  const ProgressStore& kept = stored.progress[ProgressType::Std];
  EXPECT_TRUE(kept.events.at("see_distortedhall_outro").done);
  EXPECT_TRUE(kept.events.at("see_shack_outro").done);
  EXPECT_TRUE(kept.events.at("beg_level3").done);
  EXPECT_EQ(kept.common.chapter, "level3");
  const TutorialState* tutorial = stored.FindTutorial(ProgressType::Std);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->currentpage, "tutorial_page_41");
  EXPECT_THAT(tutorial->pages, testing::SizeIs(1));
}

}  // namespace
}  // namespace casebook
