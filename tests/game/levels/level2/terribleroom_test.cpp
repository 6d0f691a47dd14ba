// The terrible room, stretch by stretch as the walkthrough plays it, with what rooms not yet built give handed over.
#include <string>
#include <vector>

#include "game/hud/mod_interface.h"
#include "game/kit/steps.h"
#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

class TerribleRoomTest : public Level2Test {
 protected:
  void ComesBackAsItWasLeft() {
    ExpectTheSameAfterARelaunch(
        {.roots = {"rm_terribleroom", "zz_monsterbed", "zz_terribletoys", "zz_horse", "zz_clown"},
         .blinking = {"obj_terribleroom_morph", "obj_terribleroom_collect"},
         // The toys that were found go in play, and only hide with their search at a load.
         .restless =
             [this](const host::Object& object) {
               return object.Name() == "obj_terribletoys_ho" && IsDone(cmn(), "win_terribletoys");
             },
         .lights_pulse = false});
  }

  void OpenStatue() {
    StartAt("win_horsestatue", "rm_terribleroom");
    Play("click gzz_terribleroom_horse \n expect zz_horse.visible true");
  }
};

// The shard's stretch waits for the distorted hall, which it is offered to as well. Every other stretch of the room,
// played from the save that the chapter's order leads to; after each that ends in the terrible room or the second
// floor, a relaunch shows the room and its close-ups as play left them.
TEST_F(TerribleRoomTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  constexpr auto FLOOR = "rm_secondfloor";
  constexpr auto ROOM = "rm_terribleroom";
  PlayEachStretch(
      {
          {"terribleroom_arrival", "opn_terribleroom", FLOOR, {}, FLOOR},
          {"terribleroom_statue", "use_clownhammer", FLOOR, {}, FLOOR},
          {"terribleroom_tweezers", "use_woodenpattern", FLOOR, {"inv_woodenpattern"}, FLOOR},
          {"terribleroom_chess", "use_chesspiece", FLOOR, {"inv_chesspiece"}, "mg_horses"},
          {"terribleroom_gun", "use_amuletgun", FLOOR, {}, ROOM},
          {"terribleroom_headlight", "use_headlight", ROOM, {}, FLOOR},
      },
      [this](const StretchCase& each) {
        if (each.ends_in == "mg_horses") return;
        if (each.ends_in == FLOOR) Play("click grm_secondfloor_terribleroom \n expect room rm_terribleroom");
        ComesBackAsItWasLeft();
      });
}

// Each thing that an item cuts or opens in the bed says what it did.
TEST_F(TerribleRoomTest, EachUseSaysWhatItDid) {
  EachUseSaysWhatItDid("rm_terribleroom",
                       {
                           {"use_matches2", "gzz_terribleroom_monsterbed", "inv_sharpshard",
                            "obj_monsterbed_use_matches2", "bbt_monsterbed_use_matches2_done"},
                           {"use_woodenpattern", "gzz_terribleroom_monsterbed", "inv_woodenpattern",
                            "obj_monsterbed_use_woodenpattern", "bbt_monsterbed_use_woodenpattern_done", true},
                           {"use_amuletgun", "gzz_terribleroom_monsterbed", "inv_amuletgun",
                            "obj_monsterbed_use_amuletgun", "bbt_monsterbed_open", true},
                       });
}

// A wrong press lets every pressed button come up and starts the order again; the hint waits under button 6.
TEST_F(TerribleRoomTest, AWrongPressOnTheStatueStartsItsOrderAgain) {
  OpenStatue();
  Play(R"(click obj_horse_zone_6
          click obj_horse_zone_3
          expect state progress.std.win_horsestatue.states 3
          expect obj_horse_hint.parent obj_horse_zone_1
          click obj_horse_zone_2
          expect state progress.std.win_horsestatue.states 1
          expect obj_horse_hint.parent obj_horse_zone_6)");
  for (int button = 1; button <= 6; ++button) {
    EXPECT_TRUE(Object("obj_horse_zone_" + std::to_string(button)).Input()) << button;
    EXPECT_EQ(Object("anm_horse_hh_button_" + std::to_string(button)).Alpha(), 1) << button;
  }
}

// Two right presses stay down when the statue is left, and after a relaunch.
TEST_F(TerribleRoomTest, PressedButtonsStayDownAcrossARelaunch) {
  OpenStatue();
  Play("click obj_horse_zone_6 \n click obj_horse_zone_3 \n click obj_int_frame_subroom_button_zz_horse");
  Restart();
  Play("expect room rm_terribleroom \n click gzz_terribleroom_horse \n expect zz_horse.visible true");
  EXPECT_FALSE(Object("obj_horse_zone_6").Input());
  EXPECT_FALSE(Object("obj_horse_zone_3").Input());
  EXPECT_TRUE(Object("obj_horse_zone_1").Input());
  EXPECT_EQ(Object("obj_horse_hint").Parent(), "obj_horse_zone_1");
}

// Button 2 belongs to no step, so it is the one button still up once the box is open; it must not undo the win.
TEST_F(TerribleRoomTest, AWonStatueTakesNoPress) {
  OpenStatue();
  Play(R"(click obj_horse_zone_6
          click obj_horse_zone_3
          click obj_horse_zone_1
          click obj_horse_zone_5
          click obj_horse_zone_4
          expect done win_horsestatue
          expect spr_horse_dollhead.input true)");
  EXPECT_FALSE(Try("now click obj_horse_zone_2")) << "a won statue's buttons are deaf";
  Play("wait 1 \n expect state progress.std.win_horsestatue.states 6");
  Restart();
  Play("expect room rm_terribleroom \n click gzz_terribleroom_horse \n expect zz_horse.visible true");
  EXPECT_FALSE(Try("now click obj_horse_zone_2")) << "a won statue's buttons are deaf";
  Play("wait 1 \n expect state progress.std.win_horsestatue.states 6 \n expect spr_horse_dollhead.input true");
}

// Before the card of symbols is on the plaque, a button goes down and up under the red lamp and changes nothing.
TEST_F(TerribleRoomTest, TheButtonsOnlyAnswerBeforeTheSymbols) {
  StartAt("use_hintswithsymbols", "rm_terribleroom");
  Play(R"(click gzz_terribleroom_horse
          expect zz_horse.visible true
          click obj_horse_zone_hh_6
          wait 1
          expect not done use_hintswithsymbols)");
  EXPECT_FALSE(cmn().interface.IsLocked());
  EXPECT_EQ(Object("anm_horse_hh_button_6").Alpha(), 1);
  EXPECT_EQ(Object("anm_horse_hh_button_6_end").Alpha(), 0);
  EXPECT_FALSE(Object("obj_horse_zones").Input());
}

// The card of symbols shows on the plaque once it is laid there, and still after a relaunch: it is the order of the
// buttons.
TEST_F(TerribleRoomTest, TheCardOnThePlaqueShowsItsSymbols) {
  StartAt("use_hintswithsymbols", "rm_terribleroom");
  Play(R"(click gzz_terribleroom_horse
          use inv_hintswithsymbols obj_horse_use_hintswithsymbols
          expect done use_hintswithsymbols
          wait 2)");
  EXPECT_EQ(Object("anm_horse_use_code").Alpha(), 1);
  Restart();
  Play("expect room rm_terribleroom \n click gzz_terribleroom_horse \n wait 1");
  EXPECT_EQ(Object("anm_horse_use_code").Alpha(), 1);
}

// Refused drops leave the item in the bar and open nothing.
TEST_F(TerribleRoomTest, GuardedUsesAnswerNoUntilTheirTimeComes) {
  StartAt("get_matchesreal", "rm_terribleroom");
  Hand("inv_amuletgun");
  Hand("inv_hintswithsymbols");
  Play(R"(use inv_amuletgun gzz_terribleroom_monsterbed
          wait 1
          expect has inv_amuletgun
          use inv_hintswithsymbols gzz_terribleroom_horse
          wait 1
          expect has inv_hintswithsymbols)");
  EXPECT_FALSE(Try("now click obj_monsterbed_use_matches2")) << "the bed did not open for the gun";
  EXPECT_FALSE(Try("now click spr_horse_matchesreal")) << "the horse did not open for the card";
}

}  // namespace
}  // namespace casebook
