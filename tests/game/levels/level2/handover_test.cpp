// Chapter 2 takes over the story's progress from chapter 1 and keeps what chapter 1 left in it.
#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

TEST_F(Level2Test, ChapterOnesRecordsAndTutorialStayWhenChapterTwoStarts) {
  ExpectTheStoryKeptAsTheChapterBegins({"see_shack_outro"}, "rm_study2");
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

}  // namespace
}  // namespace casebook
