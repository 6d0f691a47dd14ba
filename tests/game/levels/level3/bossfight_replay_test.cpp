// The boss fight hosted by a level that is not the story: under the stem "bossfight_scr", with its record in another
// progress and an ending of the host's own.
#include <string>

#include "game/framework/hub.h"
#include "game/levels/another_stem.h"
#include "game/levels/level3/mg_bossfight/bossfight_puzzle.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

class BossFightReplayTest : public BorrowingTest {
 protected:
  BossFightReplayTest() { Borrow<PuzzleHost>("level3", "mg_bossfight", level3::MakeBossFightPuzzle); }
};

TEST_F(BossFightReplayTest, TheFightIsPlayedAfreshUnderItsOwnStemAndRecord) {
  StartMenu();
  Enter("levelscr");
  Goto("mg_bossfight_scr");
  Play("expect state progress.scr.win_bossfight_scr.stage 1 \n move 188,178");
  Play("expect state progress.scr.win_bossfight_scr.stage 2");
  EXPECT_FALSE(Object("obj_bossfight_scr_stage_1").Exists());
  EXPECT_EQ(Object("spr_bossfight_scr_bar_inside1").Alpha(), 1);
  for (int stage = 3; stage <= 4; ++stage) {
    Play("wait 200 \n click obj_int_button_skip_button \n expect state progress.scr.win_bossfight_scr.stage " +
         std::to_string(stage));
  }
  Play("expect obj_int_lock.input false \n move 500,470 \n wait 0.1 \n press \n release");
  EXPECT_TRUE(Object("spr_bossfight_scr_ball_1").Exists());
  EXPECT_TRUE(Object("spr_bossfight_scr_flying_ball").Exists());
  Play("wait 200 \n click obj_int_button_skip_button \n expect room rm_garden");
  EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_bossfight_scr"].done);
  EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
}

}  // namespace
}  // namespace casebook
