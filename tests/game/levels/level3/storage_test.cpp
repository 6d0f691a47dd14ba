/*
 * Plays the storage hall of chapter 3 by scripted clicks and strokes, from the attack on the
 * Collector to the opening of the arch. StartAt sets the save just ahead of a named event, Play
 * runs the script, and the checks read objects, pointer, sounds and saved state. A large part is
 * the stroke puzzle: its paths are kept as pieces of script, SetUpDevice brings the hall to where
 * they can be drawn, and its progress is followed under progress.std.win_device_lvl3. The tests do
 * not depend on one another, but strokes within a test must keep their order, as the second
 * panel's need the first panel solved.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/kit/steps.h"
#include "game/levels/insets.h"
#include "game/levels/level3/level3_test.h"
#include "game/rules/cursors.h"
#include "game/rules/progress.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::IsEmpty;

// The device's strokes, each from its first point to its last, as the player drags them.
constexpr auto FIRST_PANEL =
    "move obj_storage_stage_1_obj_n_1_1 \n press \n move obj_storage_stage_1_obj_n_1_2 \n move "
    "obj_storage_stage_1_obj_n_2_2 \n move obj_storage_stage_1_obj_n_2_1 \n move obj_storage_stage_1_obj_n_3_1 \n move "
    "obj_storage_stage_1_obj_n_2_2 \n move obj_storage_stage_1_obj_n_1_3 \n move obj_storage_stage_1_obj_n_2_3 \n move "
    "obj_storage_stage_1_obj_n_2_2 \n move obj_storage_stage_1_obj_n_3_3 \n move obj_storage_stage_1_obj_n_2_2 \n move "
    "obj_storage_stage_1_obj_n_3_2 \n release";
// Five points. Green and red together touch all sixteen points from 1_1 to 4_4, and 2_2 is the one
// that they share.
constexpr auto SECOND_GREEN =
    "move obj_storage_stage_2_obj_n_1_1 \n press \n move obj_storage_stage_2_obj_n_2_2 \n move "
    "obj_storage_stage_2_obj_n_2_3 \n move obj_storage_stage_2_obj_n_3_3 \n move obj_storage_stage_2_obj_n_3_2 \n "
    "release";
// Twelve points, the sixth of them the crossing at 2_2. Either colour may be drawn first: the
// tests finish this panel once with red last and once with green last.
constexpr auto SECOND_RED =
    "move obj_storage_stage_2_obj_n_4_3 \n press \n move obj_storage_stage_2_obj_n_4_2 \n move "
    "obj_storage_stage_2_obj_n_4_1 \n move obj_storage_stage_2_obj_n_3_1 \n move obj_storage_stage_2_obj_n_2_1 \n move "
    "obj_storage_stage_2_obj_n_2_2 \n move obj_storage_stage_2_obj_n_1_2 \n move obj_storage_stage_2_obj_n_1_3 \n move "
    "obj_storage_stage_2_obj_n_1_4 \n move obj_storage_stage_2_obj_n_2_4 \n move obj_storage_stage_2_obj_n_3_4 \n move "
    "obj_storage_stage_2_obj_n_4_4 \n release";
// The third panel takes four strokes in two pairs, and a stroke shares points just with its
// partner: this one meets THIRD_GREEN at 1_2 and 1_3.
constexpr auto THIRD_RED =
    "move obj_storage_stage_3_obj_n_2_1 \n press \n move obj_storage_stage_3_obj_n_2_2 \n move "
    "obj_storage_stage_3_obj_n_1_2 \n move obj_storage_stage_3_obj_n_1_3 \n move obj_storage_stage_3_obj_n_2_3 \n move "
    "obj_storage_stage_3_obj_n_2_4 \n release";
// Goes from 1_1 to 1_4 with the second number rising by one at a time, over the two points that
// THIRD_RED also uses.
constexpr auto THIRD_GREEN =
    "move obj_storage_stage_3_obj_n_1_1 \n press \n move obj_storage_stage_3_obj_n_1_2 \n move "
    "obj_storage_stage_3_obj_n_1_3 \n move obj_storage_stage_3_obj_n_1_4 \n release";
// Its first step changes both numbers, from 3_1 to 4_2. It shares 4_2 and 4_3 with THIRD_GREEN2
// and passes directly from one to the other.
constexpr auto THIRD_RED2 =
    "move obj_storage_stage_3_obj_n_3_1 \n press \n move obj_storage_stage_3_obj_n_4_2 \n move "
    "obj_storage_stage_3_obj_n_4_3 \n move obj_storage_stage_3_obj_n_3_3 \n release";
// Visits both points shared with THIRD_RED2, but by way of 3_2, so the two strokes have no stretch
// between points in common.
constexpr auto THIRD_GREEN2 =
    "move obj_storage_stage_3_obj_n_4_1 \n press \n move obj_storage_stage_3_obj_n_4_2 \n move "
    "obj_storage_stage_3_obj_n_3_2 \n move obj_storage_stage_3_obj_n_4_3 \n move obj_storage_stage_3_obj_n_4_4 \n move "
    "obj_storage_stage_3_obj_n_3_4 \n release";

// Tests that need the open device begin with SetUpDevice, and the others call StartAt for the
// event they are about.
class StorageTest : public Level3Test {
 protected:
  // Open("knight") clicks gzz_storage_knight and gives the close-up a second to come up. Where an
  // item is used on the gate itself, as the spring is on the stand, that use is the way in
  // instead.
  void Open(const std::string& close_up) { Play("click gzz_storage_" + close_up + " \n wait 1"); }
  void Close(const std::string& close_up) { Play("click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1"); }
  auto CloseUps() { return cmn().subroom.list_zz(); }
  // Read after scenes and puzzle steps that run on by themselves: a lock left behind by one of
  // them would keep the player from going on.
  bool Locked() { return cmn().interface.IsLocked(); }
  // Panels count from 1, so ExpectPanel(2) holds from the solving of the first panel to the
  // solving of the second. The number comes from the state and not from what is drawn.
  void ExpectPanel(int panel) {
    Play("now expect state progress.std.win_device_lvl3.device_stage " + std::to_string(panel));
  }

  // From the cataclysm's end to the device on its place, with Zere Ruvi in play.
  void SetUpDevice() {
    StartAt("see_storage_game_ziva_zada", "rm_storage");
    // The portrait has to be changed before the device is used; TheDeviceWaitsForZereRuvi shows
    // that it is refused otherwise.
    Play(R"(click obj_storage_clk_change_character
            click obj_int_button_portrait
            click obj_portrait_zada
            click obj_int_dialog_portrait_button
            expect done see_storage_device_storage
            use inv_device_lvl3 obj_storage_use_device_lvl3
            expect done use_device_lvl3
            wait 0.5)");
    // The strokes need a free pointer, so the scene that sets the device in place must have let go
    // of the interface by now.
    ASSERT_FALSE(Locked());
  }
};

// On arrival the Collector alone is there to press, under the hand; a press on the bare floor starts nothing.
TEST_F(StorageTest, ThePressOnTheCollectorAloneSetsTheAgentsOnHim) {
  StartAt("see_storage_attack_on_the_collector", "rm_storage");
  // The short wait lets the cursor follow the pointer before its number is read.
  Play("move 512,640 \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
  Play("click 512,640 \n wait 1");
  // The click is given a whole second to start something, so an attack that set in late would be
  // noticed as well.
  EXPECT_FALSE(IsDone(cmn(), "see_storage_attack_on_the_collector"));
  const StageBox collector(Object("anm_storage_connoisseur_static_back"));
  const StageBox area(Object("obj_storage_see_attack"));
  // The press area must lie wholly inside the Collector's figure on all four sides. Any part of it
  // beyond him would show the hand over bare floor.
  EXPECT_TRUE(area.left >= collector.left && area.right <= collector.right && area.top >= collector.top &&
              area.bottom <= collector.bottom);
  Play("move obj_storage_see_attack \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
  Play(
      "click obj_storage_see_attack \n click obj_int_dialog_video_skip \n "
      "expect done see_storage_attack_on_the_collector");
}

TEST_F(StorageTest, TheCollectorIsStruckDownAndJamesTakesOverWhileBrownStepsAside) {
  StartAt("see_storage_attack_on_the_collector", "rm_storage");
  // The talk with James is done by choosing his portrait, while the change itself waits for the
  // dialog's button; after that currentagent reads 2.
  Play(R"(click obj_storage_see_attack
          click obj_int_dialog_video_skip
          expect done see_storage_attack_on_the_collector
          click obj_storage_clk_after_attack
          click obj_int_button_portrait
          click obj_portrait_james
          expect done see_storage_game_james
          click obj_int_dialog_portrait_button
          expect state progress.std.common.currentagent 2
          expect anm_storage_brown_front_static.visible true)");
  // The press that follows the attack is used up, and the gates take input from here on.
  EXPECT_FALSE(Object("obj_storage_clk_after_attack").Exists());
  EXPECT_TRUE(Object("obj_storage_gates").Input());
  // Brown stands clear of the places that are still to be searched.
  const auto clear_of_the_places = [&](const std::string& brown) {
    for (const char* place :
         {"gzz_storage_globe", "gzz_storage_knight", "gzz_storage_stand_lvl3", "gzz_storage_arch"}) {
      // The boxes must not overlap at all, as Brown standing over a gate could cover it or take
      // its clicks.
      EXPECT_TRUE(StageBox(Object(place)).Apart(StageBox(Object(brown)))) << brown << " over " << place;
    }
  };
  clear_of_the_places("anm_storage_brown_front_static");

  // After a restart Brown is drawn by another object, anm_storage_all_brown, which has a place and
  // size of its own, so the gates are measured against it again.
  Restart();
  EXPECT_FALSE(Object("anm_storage_brown_front_static").Visible());
  EXPECT_TRUE(Object("anm_storage_all_brown").Visible());
  clear_of_the_places("anm_storage_all_brown");
}

// The task note says what is still to be done in the storage: once the Collector lies chained there, it no longer asks
// for him to be found, nor, once Rizuzad has left it, for the ritual goblet.
TEST_F(StorageTest, TheTaskNoteAsksForNothingThatTheStorageHasAlreadyGiven) {
  // The event to start ahead of, the ending of the note's text id, and the script that takes the
  // story past that event.
  struct Case {
    std::string first, task, to_the_stage;
  };
  for (const auto& [first, task, to_the_stage] : std::vector<Case>{
           {"see_storage_attack_on_the_collector", "lvl3_1_get_into",
            "click obj_storage_see_attack \n click obj_int_dialog_video_skip \n"
            " expect done see_storage_attack_on_the_collector"},
           {"get_ritualgoblet", "lvl3_2_go_back", "click spr_storage_ritualgoblet \n expect done get_ritualgoblet"}}) {
    SCOPED_TRACE(task);
    // Set ahead of StartAt, so that the note is already the current one when the hall opens.
    profile.task_current = task;
    StartAt(first, "rm_storage");
    Play(to_the_stage);
    Play("click obj_int_button_task \n expect obj_int_dialog_task.alpha 1");
    // For the first case this is str_dialog_task_lvl3_1_get_into. The id tells that the note is
    // still the same one, and the text is then read for its wording.
    EXPECT_EQ(Object("txt_int_dialog_task_description").TextId(), "str_dialog_task_" + task);
    EXPECT_THAT(Object("txt_int_dialog_task_description").Text(), testing::Not(testing::HasSubstr("find")));
  }
}

TEST_F(StorageTest, BothMittensInEitherOrderLiftTheKnightsVisor) {
  // Both passes start from a fresh save, so the mitten used first in one is used second in the
  // other with nothing carried over.
  for (const bool first_one_first : {true, false}) {
    SCOPED_TRACE(first_one_first);
    StartAt("use_mitten1", "rm_storage");
    // Just the first mitten is handed over; the second has to be in the bar from the start.
    Hand("inv_mitten1");
    const std::string first = first_one_first ? "mitten1" : "mitten2";
    const std::string second = first_one_first ? "mitten2" : "mitten1";
    Open("knight");
    Play("use inv_" + first + " obj_knight_use_" + first + " \n expect done use_" + first);
    EXPECT_FALSE(Object("spr_knight_mysticalmanipulator").Visible()) << "one mitten alone";
    Play("use inv_" + second + " obj_knight_use_" + second + R"(
          click spr_knight_mysticalmanipulator
          expect has inv_mysticalmanipulator
          wait 1)");
    // Taking the manipulator ends the search of the knight: the close-up shuts by itself and its
    // gate goes.
    EXPECT_THAT(CloseUps(), IsEmpty());
    EXPECT_FALSE(Object("gzz_storage_knight").Exists());
    EXPECT_EQ(Object("anm_storage_all_collector").Exists(), true);
  }
}

TEST_F(StorageTest, TheAmuletThatWasTakenElsewhereSetsTheCollectorOnTheAgentsAsTheStorageOpens) {
  StartAt("see_storage_attack_on_the_collector_anim", "rm_storage");
  // No click comes before this, so the entry into the hall alone has to set the scene off.
  Play("expect done see_storage_attack_on_the_collector_anim \n wait 0.5");
  EXPECT_FALSE(Locked());
  // The figure of the Collector from before the scene is removed and the one that stays after it
  // is shown; both at once would draw him twice.
  EXPECT_FALSE(Object("anm_storage_all_collector").Exists());
  EXPECT_TRUE(Object("anm_storage_collector_static").Visible());
  // Now the chain no longer shakes at a press.
  Play("click obj_storage_use_enhancedamulet");
  EXPECT_FALSE(Locked());
}

TEST_F(StorageTest, TheAttackStartsWhenTheAmuletsViewAsksTheStorageForIt) {
  // The events in braces are left undone although they come before the starting point. Without the
  // amulet the scene must not begin on entry, which the second of waiting checks.
  StartAt("see_storage_attack_on_the_collector_anim", "rm_storage", {"get_enhancedamulet"});
  Play("wait 1 \n now expect not done see_storage_attack_on_the_collector_anim");
  // The amulet counts as taken before the room is asked, the state in which its view would ask.
  // Perform then starts the scene directly, with no new entry into the hall.
  cmn().progress.SetEventDone("get_enhancedamulet");
  cmn().modules.Find("rm_storage")->Perform("see_storage_attack_on_the_collector_anim");
  Play("expect done see_storage_attack_on_the_collector_anim");
}

TEST_F(StorageTest, TheDeviceWaitsForZereRuvi) {
  StartAt("see_storage_game_ziva_zada", "rm_storage");
  // The same steps as in SetUpDevice but without the choice of a portrait. The refused device must
  // return to the bar, or it could not be set down later.
  Play(R"(click obj_storage_clk_change_character
          use inv_device_lvl3 obj_storage_use_device_lvl3
          wait 1
          now expect not done use_device_lvl3
          expect has inv_device_lvl3)");
}

TEST_F(StorageTest, TheDevicesThreePanelsAreJoinedByStrokesOverTheirPoints) {
  SetUpDevice();
  // The first panel's path, short of one crossing of the centre, is drawn and then undone.
  Play(
      "move obj_storage_stage_1_obj_n_1_1 \n press \n move obj_storage_stage_1_obj_n_1_2 \n move "
      "obj_storage_stage_1_obj_n_2_2 \n move obj_storage_stage_1_obj_n_2_1 \n move obj_storage_stage_1_obj_n_3_1 \n "
      "move obj_storage_stage_1_obj_n_2_2 \n move obj_storage_stage_1_obj_n_1_3 \n move obj_storage_stage_1_obj_n_2_3 "
      "\n move obj_storage_stage_1_obj_n_2_2 \n move obj_storage_stage_1_obj_n_3_3 \n move "
      "obj_storage_stage_1_obj_n_3_2 \n release \n wait 1");
  // FIRST_PANEL has twelve points and passes 2_2 four times; this stroke has eleven and passes it
  // three times. Both end on 3_2, so reaching the last point is not enough to solve the panel.
  ExpectPanel(1);
  // The light between 1_1 and 1_2, the first stretch of the stroke, is out again.
  EXPECT_EQ(Object("anm_storage_anims_1_1_1_2").Alpha(), 0);

  Play(std::string(FIRST_PANEL) + " \n wait 1");
  EXPECT_FALSE(Locked());
  // The panel is solved by the release at the end of the full stroke, with no other press to
  // confirm it.
  ExpectPanel(2);
  Play(std::string(SECOND_GREEN) + " \n wait 0.5");
  // The light between 2_3 and 3_3 belongs to the green path, as red never touches either point.
  EXPECT_EQ(Object("anm_storage_anims_2_3_3_3").Alpha(), 1) << "a finished path's light stays";
  Play(std::string(SECOND_RED) + " \n wait 1");
  EXPECT_FALSE(Locked());
  ExpectPanel(3);
  // Three of the four strokes, each with time to be judged. The last is played apart because the
  // win follows from it.
  for (const char* path : {THIRD_RED, THIRD_GREEN, THIRD_RED2}) Play(std::string(path) + " \n wait 0.5");
  // The win leads straight on to see_skull_5, and the gates of the arch and the stand must be
  // there again when the scene is over.
  Play(std::string(THIRD_GREEN2) + R"(
          expect done win_device_lvl3
          expect done see_skull_5
          expect gzz_storage_arch.visible true
          expect gzz_storage_stand_lvl3.visible true
          wait 2)");
  EXPECT_FALSE(Object("obj_storage_mmg_device").Exists());
  EXPECT_FALSE(Locked());
}

// A stroke that runs into another colour is judged there, and the device lets go of its point: the release that
// follows reaches the point under the pointer, and must judge nothing again.
TEST_F(StorageTest, AStrokeThatRunsIntoAnotherColourIsJudgedThereAndOnlyThere) {
  SetUpDevice();
  // The first panel has no second colour to run into, so the second is needed.
  Play(std::string(FIRST_PANEL) + " \n wait 1");
  // The whole of SECOND_RED up to 4_4, then one step more onto 3_3, a point of the green path,
  // with the button still down.
  Play(
      "move obj_storage_stage_2_obj_n_4_3 \n press \n move obj_storage_stage_2_obj_n_4_2 \n move "
      "obj_storage_stage_2_obj_n_4_1 \n move obj_storage_stage_2_obj_n_3_1 \n move obj_storage_stage_2_obj_n_2_1 \n "
      "move obj_storage_stage_2_obj_n_2_2 \n move obj_storage_stage_2_obj_n_1_2 \n move obj_storage_stage_2_obj_n_1_3 "
      "\n move obj_storage_stage_2_obj_n_1_4 \n move obj_storage_stage_2_obj_n_2_4 \n move "
      "obj_storage_stage_2_obj_n_3_4 \n move obj_storage_stage_2_obj_n_4_4 \n move obj_storage_stage_2_obj_n_3_3");
  // The device has dropped the point though the player has not released yet.
  EXPECT_EQ(cmn().engine.pointer.Dragged(), "");
  // Red already counts as finished before the release, and the release must not take that back.
  Play("now expect state progress.std.win_device_lvl3.stage_2_red 1 \n release \n wait 1");
  EXPECT_FALSE(Locked());
  ExpectPanel(2);
  // Running onto 3_3 must not count as anything done for green.
  Play("now expect state progress.std.win_device_lvl3.stage_2_green 0");
  // Green alone is now enough to finish the panel, which shows that red was kept.
  Play(std::string(SECOND_GREEN) + " \n wait 1");
  ExpectPanel(3);
  EXPECT_FALSE(Locked());
}

TEST_F(StorageTest, AStrokeDraggedOutOfTheFieldIsUndoneAndKeepsWhatWasFinished) {
  SetUpDevice();
  Play(std::string(FIRST_PANEL) + " \n wait 1 \n " + SECOND_GREEN + " \n wait 0.5");
  // Red gets as far as its fourth point, 3_1, and is then taken to 100,100, outside the field, and
  // released there.
  Play(
      "move obj_storage_stage_2_obj_n_4_3 \n press \n move obj_storage_stage_2_obj_n_4_2 \n move "
      "obj_storage_stage_2_obj_n_4_1 \n move obj_storage_stage_2_obj_n_3_1 \n move 100,100 \n release \n wait 0.5");
  Play("now expect state progress.std.win_device_lvl3.stage_2_red 0");
  // The first stretch of the broken red stroke goes dark, while the green light below stays as it
  // was.
  EXPECT_EQ(Object("anm_storage_anims_4_3_4_2").Alpha(), 0);
  EXPECT_EQ(Object("anm_storage_anims_2_3_3_3").Alpha(), 1);
}

// A relaunch in the middle of the second panel comes back to it with its green path still counted, though its light
// has gone, and the green points take no stroke.
// The open device lies over the whole of the globe's gate, which would open a close-up over the panels.
TEST_F(StorageTest, TheOpenDeviceCoversTheGlobesGate) {
  SetUpDevice();
  Play("click obj_int_dialog_task \n wait 0.5");
  // A grid of 33 by 30 points, four apart, over the gate's area: x from 266 to 394 and y from 421
  // to 537. The ASSERT stops at the first point where the gate shows through and names it.
  for (double x = 266; x <= 394; x += 4) {
    for (double y = 421; y <= 539; y += 4) {
      ASSERT_NE(engine().pointer.HitTest({x, y}), "gzz_storage_globe") << x << "," << y;
    }
  }
  // A real press near the lower left corner of that area, since the sweep only asks what lies
  // under the pointer and clicks nothing.
  Play("click 276,536 \n wait 1");
  EXPECT_TRUE(CloseUps().empty());
}

TEST_F(StorageTest, TheDeviceComesBackAtItsPanelWithWhatWasFinished) {
  SetUpDevice();
  Play(std::string(FIRST_PANEL) + " \n wait 1 \n " + SECOND_GREEN + " \n wait 0.5");
  // Green is finished and red not begun, so the second panel is left half solved in the save.
  Restart();
  Play(
      "expect obj_storage_stage_2.alpha 1 \n move obj_storage_stage_2_obj_n_4_3 \n expect "
      "obj_int_button_skip_impl.shown true");
  // 2_3 lies on the finished green path alone and is closed to strokes. The crossing at 2_2 must
  // stay open, or red could not be drawn through it.
  EXPECT_FALSE(Object("obj_storage_stage_2_obj_n_2_3").Input());
  EXPECT_TRUE(Object("obj_storage_stage_2_obj_n_2_2").Input()) << "the crossing";
  // Red alone brings the third panel, so the green path was counted from the save.
  Play(std::string(SECOND_RED) + " \n wait 1");
  ExpectPanel(3);
}

TEST_F(StorageTest, TheDeviceIsResetToItsFirstPanelWithoutLight) {
  SetUpDevice();
  // The reset comes with the first panel solved and the second half done: it must go back over
  // both and not merely clear the panel in view.
  Play(std::string(FIRST_PANEL) + " \n wait 1 \n " + SECOND_GREEN +
       " \n wait 0.5 \n click obj_int_button_reset \n wait 1");
  ExpectPanel(1);
  // State and light are cleared separately, and a green still counted would let red alone solve
  // the panel on the next try.
  Play("now expect state progress.std.win_device_lvl3.stage_2_green 0");
  EXPECT_EQ(Object("anm_storage_anims_2_3_3_3").Alpha(), 0);
  EXPECT_EQ(Object("obj_storage_stage_1").Alpha(), 1);
}

TEST_F(StorageTest, TheDevicesSkipPlaysTheWholeWinFromTheFirstPanel) {
  SetUpDevice();
  // No stroke is drawn, so the skip has to carry the device past all three panels and on into the
  // scene after the win.
  Play("wait 200 \n click obj_int_button_skip_button \n expect done win_device_lvl3 \n expect done see_skull_5");
  Play("now expect state progress.std.win_device_lvl3.skip_clk true");
  // The hall must look as it does after a win by hand: the device gone and the arch to be
  // searched.
  EXPECT_FALSE(Object("obj_storage_mmg_device").Exists());
  EXPECT_TRUE(Object("gzz_storage_arch").Visible());
}

// Before the fight every look at the hall draws one of its five clips afresh; after it, the twisted hall's own clip
// begins again.
TEST_F(StorageTest, TheHallsSoundFollowsItsLook) {
  StartAt("get_mitten2", "rm_storage");
  // Drops the sounds of the entry, so that the check below sees just those that come with the look
  // at the globe and the return.
  Take(Kind::Sound);
  Play("click gzz_storage_globe \n wait 1 \n click obj_int_frame_subroom_button_zz_globe \n wait 1");
  // Matches the common beginning of the clips' names, because which of them is drawn is not fixed.
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::HasSubstr("level3/env/aud_storage_env_")));

  StartAt("see_storage_game_ziva_zada", "rm_storage");
  Play("click obj_int_button_portrait \n click obj_portrait_zada \n click obj_int_dialog_portrait_button \n wait 1");
  // Emptied once more after the change of agent, whose own sounds would otherwise be mixed in.
  Take(Kind::Sound);
  Play("click gzz_storage_globe \n wait 1 \n click obj_int_frame_subroom_button_zz_globe \n wait 1");
  const std::vector<std::string> sounds = Take(Kind::Sound);
  // The full name is compared here, as the twisted hall has one clip, number 6. The loop then
  // makes sure that none of clips 1 to 5 plays beside it.
  EXPECT_THAT(sounds, testing::Contains("assets/audio/level3/env/aud_storage_env_6"));
  for (int clip = 1; clip <= 5; ++clip) {
    EXPECT_THAT(sounds,
                testing::Not(testing::Contains("assets/audio/level3/env/aud_storage_env_" + std::to_string(clip))));
  }
}

TEST_F(StorageTest, TheGhostLeavesTheGobletOnceTheDeviceIsSolved) {
  StartAt("see_skull_5", "rm_storage");
  // The first event comes without a press, so the ghost's scene starts on entry; the goblet is in
  // the bar only after the third press on the talk.
  Play(R"(expect done see_skull_5
          click obj_int_inventory_skull
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect anm_storage_arm_static_up.alpha 1
          click obj_int_dialog_character_continue
          expect has inv_ritualgoblet
          click inv_ritualgoblet
          wait 1)");
  EXPECT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_ritualgoblet") << "a click opens it";
  // The click must not leave the goblet hanging on the pointer as if it had been picked up for
  // use.
  EXPECT_EQ(engine().pointer.Dragged(), "");
}

TEST_F(StorageTest, TheSpringOpensTheStandWhichStaysOpenUntilTheVaseIsTakenToo) {
  // The vase is named as not yet taken, which leaves it in the stand as the last thing to find.
  StartAt("use_spring", "rm_storage", {"get_ornamentalvase2"});
  Hand("inv_spring");
  Play(R"(use inv_spring gzz_storage_stand_lvl3
          wait 1
          use inv_spring obj_stand_lvl3_use_spring
          click spr_stand_lvl3_ritualobject2
          click spr_stand_lvl3_ornamentalcontinent
          expect has inv_ornamentalcontinent
          wait 1)");
  // Two of the three things are out, and the vase still holds the gate open.
  EXPECT_TRUE(Object("gzz_storage_stand_lvl3").Exists());
  Play("click spr_stand_lvl3_ornamentalvase2 \n wait 1");
  EXPECT_FALSE(Object("gzz_storage_stand_lvl3").Exists());
  // The third one ends the search, and the close-up shuts without a press on its button.
  EXPECT_THAT(CloseUps(), IsEmpty());
}

TEST_F(StorageTest, TheContinentOpensTheGlobeOnTheFigurine) {
  // The start does not bring the continent, which is found in the stand, so it is handed over.
  StartAt("use_ornamentalcontinent", "rm_storage");
  Hand("inv_ornamentalcontinent");
  Open("globe");
  Play(R"(use inv_ornamentalcontinent obj_globe_use_ornamentalcontinent
          click spr_globe_detectivefigurine
          expect has inv_detectivefigurine)");
}

// A paper laid on the wall before the weight and the ritual object are out could open the cap on them, and the arch
// would close for good with them inside. Both papers wait for them.
TEST_F(StorageTest, TheArchsPapersWaitForWhatLiesInTheArch) {
  StartAt("get_weight", "rm_storage");
  Hand("inv_hint_lvl3");
  Open("arch");
  // Even were the places open to them, the papers would not go on.
  Object("obj_arch_use_hint_lvl3").SetInput(true);
  Object("obj_arch_use_paper_lvl3").SetInput(true);
  // The first half tries both papers too early: neither event may be done and both must return to
  // the bar. Once the weight and the ritual object are out, the same uses succeed, the hint first
  // and the paper after it.
  Play(R"(use inv_hint_lvl3 obj_arch_use_hint_lvl3
          use inv_paper_lvl3 obj_arch_use_paper_lvl3
          wait 1
          now expect not done use_hint_lvl3
          now expect not done use_paper_lvl3
          expect has inv_hint_lvl3
          expect has inv_paper_lvl3
          click spr_arch_weight
          click spr_arch_ritualobject1
          use inv_hint_lvl3 obj_arch_use_hint_lvl3
          expect done use_hint_lvl3
          click obj_arch_zone_4
          now expect done use_hint_lvl3
          use inv_paper_lvl3 obj_arch_use_paper_lvl3
          expect done use_paper_lvl3)");
  EXPECT_EQ(Object("anm_arch_use_number_4").Alpha(), 1);
}

// Until both papers lie on the wall, a press on a button of the arch only gets a line, and the pointer over it shows
// the loupe; once they lie there, the buttons are pressed for the code, under the hand.
TEST_F(StorageTest, TheArchsButtonsShowTheHandOnceThePapersShowTheCode) {
  for (const bool papers_laid : {false, true}) {
    SCOPED_TRACE(papers_laid ? "papers laid" : "no papers yet");
    // A save ahead of win_arch has both papers on the wall, one ahead of use_hint_lvl3 has
    // neither.
    StartAt(papers_laid ? "win_arch" : "use_hint_lvl3", "rm_storage");
    Open("arch");
    Play("move obj_arch_zone_4 \n wait 0.2");
    EXPECT_EQ(engine().pointer.CursorNumber(), papers_laid ? CURSOR_HAND : CURSOR_LOUPE);
    Play("move obj_arch_zone_2 \n wait 0.2");
    EXPECT_EQ(engine().pointer.CursorNumber(), papers_laid ? CURSOR_HAND : CURSOR_LOUPE);
  }
}

TEST_F(StorageTest, FourTwoSixOpensTheArchsCapAndAWrongPressStartsAgain) {
  StartAt("win_arch", "rm_storage");
  Open("arch");
  // The code is 4, 2, 6, so this is two right presses and a wrong third.
  Play(R"(click obj_arch_zone_4
          click obj_arch_zone_2
          click obj_arch_zone_5
          wait 1)");
  // The count is back at 1, where the code begins, and not merely held at the third press.
  Play("now expect state progress.std.win_arch.states 1");
  EXPECT_TRUE(Object("obj_arch_zone_2").Input()) << "pressed in no more";
  Play(R"(click obj_arch_zone_4
          click obj_arch_zone_2
          wait 1)");
  // Closing the arch halfway through the code must not lose the two presses already made.
  Close("arch");
  Open("arch");
  EXPECT_FALSE(Object("obj_arch_zone_4").Input()) << "the right presses so far stay in";
  // The hint hangs on the button to press next, which after 4 and 2 is 6.
  EXPECT_EQ(Object("obj_arch_hint").Parent(), "obj_arch_zone_6");
  // Just the third press is made after the arch is opened again, and it completes the code. Taking
  // the monogram then empties the arch, and its gate goes.
  Play(R"(click obj_arch_zone_6
          expect done win_arch
          click spr_arch_shademonogram
          expect has inv_shademonogram
          wait 1)");
  EXPECT_FALSE(Object("gzz_storage_arch").Exists());
}

}  // namespace
}  // namespace casebook
