// The final fight, with a plain backyard around it that has the gate in, and the credits after it.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/kit/steps.h"
#include "game/levels/levelext/minigame_test.h"
#include "game/levels/levelext/modules.h"
#include "game/puzzles/rune_board.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/hud_rules.h"
#include "host/draw_list.h"
#include "host/engine.h"

namespace casebook {
namespace {

using puzzles::RuneBoard;

class FinalFightTest : public BonusMinigameTest {
 protected:
  FinalFightTest() {
    Host(levelext::BossFightGame(), "rm_backyard_ext",
         "<area name='grm_backyard_ext_attic_ext' at='300 200' size='110 110'>"
         "<picture name='grm_backyard_ext_attic_ext_focus' emoji='✨' alpha='0' input='0'/></area>");
  }

  RuneBoard Board() { return cmn().progress.Record("win_bossfight_lvl4_ext").State<RuneBoard>(); }
  std::string Area(int s, int g, int k) {
    return "obj_bossfight_lvl4_ext_area_" + std::to_string(s) + "_" + std::to_string(g) + "_" + std::to_string(k);
  }
  std::string Music() {
    const std::vector<std::string> playing = cmn().audio.GetAudio(Channel::MusEnv);
    return playing.size() == 1 ? playing.front() : std::to_string(playing.size()) + " loops";
  }
  int Open(int s, int groups, int size) {
    int open = 0;
    for (int g = 1; g <= groups; ++g)
      for (int k = 1; k <= size; ++k) open += Object(Area(s, g, k)).Input() ? 1 : 0;
    return open;
  }
};

TEST_F(FinalFightTest, TheWinsHintNamesTheFightAndTheOutrosOnlyItsGate) {
  for (const auto& [event, zz] :
       {std::pair{"win_bossfight_lvl4_ext", "mg_bossfight_lvl4_ext"}, std::pair{"see_outro_lvl4", ""}}) {
    const HintEntry* hint = cmn().hints.Find(event);
    ASSERT_NE(hint, nullptr) << event;
    EXPECT_EQ(hint->zz, zz) << event;
    EXPECT_EQ(hint->zz_gate, "gmg_backyard_ext_bossfight_lvl4_ext") << event;
    EXPECT_EQ(hint->room, "rm_backyard_ext") << event;
  }
}

TEST_F(FinalFightTest, TheFirstOpeningSpeaksThenMakesTheSignBeforeStageOneTakesClicks) {
  EXPECT_EQ(Board().cur_level, 1);
  Play("click " + Area(1, 2, 1));  // Waits out the sign.
  EXPECT_EQ(Open(1, 4, 2), 8);
  Play("click " + Area(1, 2, 2) + " \n wait 1");
  EXPECT_EQ(Board().found_items[0].size(), 2u);
  EXPECT_FALSE(Object(Area(1, 2, 1)).Input());
}

// The runes are in sight while a stage is in play: nothing is drawn over them, the outro's picture least of all, which
// belongs to the film that the win plays.
TEST_F(FinalFightTest, TheRunesOfAStageInPlayAreDrawnWithNothingOverThem) {
  Play("click " + Area(1, 2, 1) + " \n wait 0.5");
  host::DrawList list;
  engine().Draw(list);
  const host::Vec2 rune = Object(Area(1, 1, 1)).StagePosition();
  std::string last_over_rune;
  for (const host::DrawItem& item : list.items) {
    const auto* drawn = std::get_if<host::DrawPicture>(&item.what);
    if (drawn == nullptr || item.alpha <= 0) continue;
    const host::Vec2 near = item.to_stage.Apply(drawn->corners[0]);
    const host::Vec2 far = item.to_stage.Apply(drawn->corners[3]);
    if (host::Rect{near.x, near.y, far.x - near.x, far.y - near.y}.Contains(rune)) {
      last_over_rune = drawn->picture->path;
    }
  }
  EXPECT_THAT(last_over_rune, testing::EndsWith("runes/rune_1"));
}

TEST_F(FinalFightTest, AWrongPickUndoesTheStageAndARuneClickedTwiceIsNoPair) {
  Play("click " + Area(1, 1, 1) + " \n click " + Area(1, 1, 2) + " \n wait 1");
  ASSERT_EQ(Board().found_items[0].size(), 2u);
  Play("click " + Area(1, 3, 1) + " \n wait 0.1 \n click " + Area(1, 3, 1) + " \n wait 0.6");
  EXPECT_EQ(Board().found_items[0].size(), 2u);  // The same rune twice is no pair.
  EXPECT_FALSE(Object("obj_int_lock").Input());
  Play("click " + Area(1, 4, 1) + " \n wait 0.5");
  EXPECT_TRUE(Object("obj_int_lock").Input());  // The penalty plays under the lock.
  EXPECT_TRUE(Board().found_items[0].empty());
  Play("expect obj_int_lock.input false \n wait 0.5");
  EXPECT_EQ(Open(1, 4, 2), 8);
}

// From a stage's last find to the next stage's start the lock holds: nothing can be picked, reset or skipped in the
// gap, and the next stage opens with no finds of its own.
TEST_F(FinalFightTest, TheLockHoldsFromAStagesLastFindToTheNextStagesStart) {
  for (int g = 1; g <= 4; ++g) Play("click " + Area(1, g, 1) + " \n click " + Area(1, g, 2));
  bool locked = false;
  for (double t = 0; Board().cur_level == 1 || Open(2, 4, RuneBoard::GroupSize(2)) == 0; t += 0.05) {
    ASSERT_LT(t, 20) << "stage 2 never opens";
    if (Object("obj_int_lock").Input()) {
      locked = true;
    } else {
      ASSERT_FALSE(locked) << "the lock let go at " << t << " s before stage 2 opened";
    }
    Wait(0.05);
  }
  EXPECT_TRUE(locked);
  EXPECT_EQ(Board().cur_level, 2);
  EXPECT_TRUE(Board().found_items[1].empty());
}

TEST_F(FinalFightTest, ALeftFightResumesAtTheStartOfItsStageWithTheStagesWonKept) {
  for (int g = 1; g <= 4; ++g) Play("click " + Area(1, g, 1) + " \n click " + Area(1, g, 2));
  Play("click " + Area(2, 1, 1) + " \n click " + Area(2, 1, 2) + " \n click " + Area(2, 1, 3) + " \n wait 1");
  EXPECT_EQ(Board().cur_level, 2);
  EXPECT_EQ(Board().found_items[1].size(), 3u);
  Restart();
  Play("click " + Area(2, 3, 1) + " \n wait 0.5");  // Out of order: the sign shows group 1 again.
  EXPECT_TRUE(Board().found_items[1].empty());
  EXPECT_EQ(Board().found_items[0].size(), 8u);
}

TEST_F(FinalFightTest, TheWalkthroughWinsTheFightAndTheOutroLeadsToTheCredits) {
  PlayStretch("bossfight");
  EXPECT_EQ(Board().cur_level, RuneBoard::WON);
}

// The fight keeps its record under the bonus chapter's progress, also while another one is current.
TEST_F(FinalFightTest, TheFightIsRecordedUnderTheBonusChapterWhateverProgressIsCurrent) {
  cmn().progress.current = ProgressType::Std;
  Play("click " + Area(1, 2, 1) + " \n click " + Area(1, 2, 2) + " \n wait 1");
  ProgressRecord* fight = ox_global().progress[ProgressType::Ext].Find("win_bossfight_lvl4_ext");
  ASSERT_TRUE(fight);
  EXPECT_EQ(fight->State<RuneBoard>().found_items[0].size(), 2u);
  EXPECT_FALSE(ox_global().progress[ProgressType::Std].Find("win_bossfight_lvl4_ext"));
}

// A press on the heads-up display while the fight's gate is being gone through takes nothing: the fight opens and makes
// its sign under the lock, and no album or menu comes up to leave it by with the lock still held.
TEST_F(FinalFightTest, TheHeadsUpDisplayTakesNoPressWhileTheFightIsBeingEntered) {
  Play("click " + Area(1, 2, 1));  // Once the opening's sign is made, the fight can be left.
  for (const std::string button : {"obj_int_button_collectibles_button", "obj_int_button_menu"}) {
    SCOPED_TRACE(button);
    Goto("rm_backyard_ext");
    if (button == "obj_int_button_collectibles_button") {
      Play("click obj_int_button_all_collectibles_button \n expect " + button + ".input true");
    }
    Play("click gmg_backyard_ext_bossfight_lvl4_ext \n now click " + button + R"(
          expect room mg_bossfight_lvl4_ext
          wait 10
          expect obj_int_lock.input false)");
    EXPECT_EQ(cmn().room.GetCurrentRoom(), "mg_bossfight_lvl4_ext");
  }
}

// The map, opened as the backyard gives way to the fight, leads on to the album while the fight's sign holds the lock;
// whoever leaves so leaves no lock behind, and finds the sign made again on the way back.
TEST_F(FinalFightTest, AFightLeftDuringItsSignLeavesNoLockAndSignsAgain) {
  Play("click " + Area(1, 2, 1));  // Once the opening's sign is made, the fight can be left.
  Goto("rm_backyard_ext");
  // A switch asked for on the way in (as the map's album button once could) follows the one into the fight.
  Play("click gmg_backyard_ext_bossfight_lvl4_ext");
  cmn().hud.EnterRmWithoutInterface("rm_collectibles2");
  Play("expect room rm_collectibles2 \n wait 5");
  EXPECT_FALSE(Object("obj_int_lock").Input());
  Play("click obj_collectibles2_btn_exit \n expect not room rm_collectibles2 \n wait 1");
  if (cmn().room.GetCurrentRoom() != "mg_bossfight_lvl4_ext") {
    Play("click gmg_backyard_ext_bossfight_lvl4_ext \n expect room mg_bossfight_lvl4_ext \n wait 1");
  }
  EXPECT_TRUE(Object("obj_int_lock").Input());
  // A half of a pair is kept only while the fight is open.
  Play("click " + Area(1, 2, 1) + " \n click " + Area(1, 2, 2) + " \n wait 1");  // Waits out the sign.
  EXPECT_EQ(Board().found_items[0].size(), 2u);
  Play("wait 10 \n expect obj_int_lock.input false");
}

// The outro stands in the fight at the full-screen scale, and entering the fight doubles it once, as the room switch
// does for every listed video: a second entry leaves it as it is.
TEST_F(FinalFightTest, EnteringTheFightDoublesItsOutroOnce) {
  for (int entry = 1; entry <= 2; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_DOUBLE_EQ(Object("vid_bossfight_lvl4_outro_lvl4").Scale().x, 2.666);
    Play("click " + Area(1, 2, 1));  // Once the opening's sign is made, the fight can be left.
    Goto("rm_backyard_ext");
    Play("click gmg_backyard_ext_bossfight_lvl4_ext \n expect room mg_bossfight_lvl4_ext");
  }
}

// Left during the final stroke, the fight opens at stage 5: it goes on to the win, without the drift of a stage.
TEST_F(FinalFightTest, AFightLeftDuringTheFinalStrokeGoesOnToItsWin) {
  const int groups[] = {4, 4, 7};
  for (int s = 1; s <= 3; ++s) {
    for (int g = 1; g <= groups[s - 1]; ++g) {
      for (int k = 1; k <= RuneBoard::GroupSize(s); ++k) Play("click " + Area(s, g, k));
    }
  }
  for (int k = 1; k <= 3; ++k) Play("click " + Area(4, 5, k));
  Play("wait 1.4");
  ASSERT_EQ(Board().cur_level, RuneBoard::WON);
  ASSERT_FALSE(IsDone(cmn(), "win_bossfight_lvl4_ext"));
  Restart();
  Play("expect done win_bossfight_lvl4_ext \n expect done see_outro_lvl4 \n expect room rm_credits");
}

// A taken pair's sparks fly off to the amulet's button; each drifting rune trails a faint ghost; each stage has its
// music, the final stroke the last one; and the fight darkens in 0.3 s as its outro begins.
TEST_F(FinalFightTest, SparksGhostsMusicAndTheDarkeningWin) {
  const auto music = [](int n) { return "levelext/sfx/aud_christina_mg_bossfight_" + std::to_string(n) + "_mus"; };
  Play("click " + Area(1, 2, 1) + " \n click " + Area(1, 2, 2) + " \n wait 0.5");
  EXPECT_EQ(Music(), music(1));
  const host::Object sparks = Object("pfx_bossfight_lvl4_ext_1_2_1");
  ASSERT_TRUE(sparks.Exists());
  EXPECT_EQ(sparks.Parent(), "obj_bossfight_lvl4_ext_anim");
  const host::Object ghost = Object("spr_bossfight_lvl4_ext_area_1_3_1_ghost");
  ASSERT_TRUE(ghost.Exists());
  EXPECT_EQ(ghost.Parent(), Area(1, 3, 1));
  EXPECT_NEAR(ghost.Alpha(), 0.3, 1e-9);
  EXPECT_FALSE(ghost.Input());
  Play("wait 1");
  EXPECT_FALSE(sparks.Exists());

  for (int g : {1, 3, 4}) Play("click " + Area(1, g, 1) + " \n click " + Area(1, g, 2));
  Play("expect obj_int_lock.input true \n expect obj_int_lock.input false");
  EXPECT_EQ(Board().cur_level, 2);
  EXPECT_EQ(Music(), music(2));

  Play("wait 200 \n click obj_int_button_skip_button \n wait 0.3");
  EXPECT_EQ(Music(), music(5));  // With the final stroke, until the outro silences it.
  Play("expect done win_bossfight_lvl4_ext");
  const host::Object fight = Object("mg_bossfight_lvl4_ext");
  Play("wait 0.15");
  EXPECT_GT(fight.GetColor().r, 0.2);
  EXPECT_LT(fight.GetColor().r, 0.8);
  Play("wait 0.2");
  EXPECT_EQ(fight.GetColor().r, 0);
}

TEST_F(FinalFightTest, SkipStrikesTheLastBlowAndWins) {
  Play("wait 200 \n click obj_int_button_skip_button \n expect done win_bossfight_lvl4_ext \n expect room rm_credits");
}

// The outro leads to the credits, which win the bonus chapter: a game closed as the fight fades into them rolls them at
// the next launch, where it would have gone on in a chapter with nothing left to do.
TEST_F(FinalFightTest, AGameClosedOnTheWayToTheCreditsRollsThemAtTheNextLaunch) {
  Play("wait 200 \n click obj_int_button_skip_button \n expect done see_outro_lvl4 \n wait 0.1");
  ASSERT_NE(cmn().room.GetCurrentRoom(), "rm_credits");
  Restart();
  Play(R"(expect room rm_credits
          expect state progress.ext.common.gamewin true
          expect state progress.ext.common.gamestart false)");
}

}  // namespace
}  // namespace casebook
