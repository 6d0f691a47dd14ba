// Chapter 2 takes over the story's progress from chapter 1 and keeps what chapter 1 left in it.
#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

TEST_F(Level2Test, ChapterOnesRecordsAndTutorialStayWhenChapterTwoStarts) {
  ExpectTheStoryKeptAsTheChapterBegins({"see_shack_outro"}, "rm_study2");
}

TEST_F(Level2Test, TheIntrosTaskTakesThePlaceOfAnUnreadNote) {
  ExpectTheIntrosTaskToReplaceAnUnreadNote("rm_study2", "see_intro_2", "lvl2_1_find_out",
                                           "click obj_int_dialog_portrait_button");
}

TEST_F(Level2Test, TheIntroOffersItsSkipThreeSecondsIn) {
  ExpectTheIntroToOfferItsSkipInTime("rm_study2", "see_intro_2");
}

// The card that names James, which the film's end brings, stays until a press of its own.
TEST_F(Level2Test, TheIntrosSkipTakesAWholeQuickClick) {
  ExpectTheIntrosSkipToTakeAWholeQuickClick("rm_study2", "see_intro_2", "obj_int_dialog_portrait_impl_root.shown true",
                                            "obj_int_dialog_portrait_impl_root.shown false");
}

TEST_F(Level2Test, TheAgentsCardOutlastsAClickAsTheFilmEnds) {
  ExpectACardToOutlastAClickAsTheFilmEnds("rm_study2", "int_dialog_portrait");
}

// The card comes at the end of every play of the intro, not once a profile: a chapter jump plays the chapter afresh,
// and a second one, skipped by a one-frame click, ends with the card as the first did.
TEST_F(Level2Test, EveryPlayOfTheIntroEndsWithTheAgentsCard) {
  options.cheats = true;
  StartAt("beg_level2", "rm_study2");
  for (int jump = 1; jump <= 2; ++jump) {
    SCOPED_TRACE("jump " + std::to_string(jump));
    Play(R"(key 113
            expect not done see_intro_2
            expect room rm_study2
            expect obj_int_dialog_video_skip.input true
            now window motion 1288,732 press 1288,732 release 1288,732
            expect done see_intro_2
            expect obj_int_dialog_portrait_impl_root.shown true
            wait 1)");
    EXPECT_EQ(Object("int_dialog_portrait").Alpha(), 1);
    Play("click obj_int_dialog_portrait_button \n expect obj_int_dialog_portrait_impl_root.shown false");
  }
}

}  // namespace
}  // namespace casebook
