// The end of the main story: once the back street's outro has been seen, the credits mark the story won, and the
// menu then tells of, and offers, what winning it unlocks.
#include <gmock/gmock.h>

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

constexpr auto OUTRO = "see_backstreet_outro";

// The whole game's levels, for the real menu that the credits go back to.
class StoryWonTest : public Level3Test {
 protected:
  // Up to the outro, which is seen on the way to the credits.
  void StartNearTheEnd() {
    ProgressStore& story = profile.progress[ProgressType::Std];
    for (const ProgressRow& row : level3::EventOrder()) {
      if (row.event == OUTRO) break;
      story.events[row.event].done = true;
    }
    story.common.gamestart = true;
    story.common.chapter = "level3";
    story.common.currentroom = "rm_storage";
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;
    levels = Levels();
    Start("level3");
  }
};

TEST_F(StoryWonTest, TheCreditsAfterTheOutroWinTheStoryAndTheMenuOffersTheBonusChapter) {
  StartNearTheEnd();
  EXPECT_FALSE(ox_global().progress[ProgressType::Std].common.gamewin);
  ox_global().progress[ProgressType::Std].events[OUTRO].done = true;
  Goto("rm_credits");  // Where the back street's outro leads.
  Play(R"(expect room rm_credits
          click obj_credits_btn_quit
          expect room rm_menu
          expect state progress.std.common.gamewin true
          expect txt_dialog_common.text_id str_dialog_common_bonusunlock)");
  EXPECT_TRUE(Stored().bonusunlock);
  EXPECT_TRUE(Stored().progress[ProgressType::Std].common.gamewin);
  Play(R"(click dialog_common_button_center
          click menu_but_play
          expect dialog_playchoice_ext_button_play.visible true)");

  Restart();  // The notice is told once.
  Play("expect room rm_menu \n wait 2");
  EXPECT_FALSE(Object("txt_dialog_common").Visible() &&
               Object("txt_dialog_common").TextId() == "str_dialog_common_bonusunlock");
}

}  // namespace
}  // namespace casebook
