// Chapter 2 takes over the story's progress from chapter 1 and keeps what chapter 1 left in it.
#include <gmock/gmock.h>

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

TEST_F(Level2Test, ChapterOnesRecordsAndTutorialStayWhenChapterTwoStarts) {
  profile.progress[ProgressType::Std].events["see_shack_outro"].done = true;
  profile.MakeTutorial(ProgressType::Std, {{"tutorial_page_41", {}}});
  profile.FindTutorial(ProgressType::Std)->currentpage = "tutorial_page_41";
  StartAt("beg_level2", "");
  Play("expect room rm_study2 \n expect done beg_level2");

  Restart();
  SavedState stored = Stored();
  const ProgressStore& kept = stored.progress[ProgressType::Std];
  EXPECT_TRUE(kept.events.at("see_shack_outro").done);
  EXPECT_TRUE(kept.events.at("beg_level2").done);
  const TutorialState* tutorial = stored.FindTutorial(ProgressType::Std);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->currentpage, "tutorial_page_41");
  EXPECT_THAT(tutorial->pages, testing::SizeIs(1));
}

}  // namespace
}  // namespace casebook
