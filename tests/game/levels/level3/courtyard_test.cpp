// The courtyard, stretch by stretch as the walkthrough plays it, with what rooms not played here give handed over.
#include <map>
#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/kit/steps.h"
#include "game/levels/level3/level3_test.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "host/geometry.h"
#include "host/pointer.h"

namespace casebook {
namespace {

constexpr auto COURTYARD = "rm_courtyard";

class CourtyardTest : public Level3Test {
 protected:
  // The courtyard and its close-ups; the morphing object and the collectible blink, and the things found on the slope
  // go in play and only hide with their search at a load.
  Scenery Courtyard() {
    return {.roots = {COURTYARD, "zz_thirdfloor", "zz_slope", "zz_boxes", "zz_banner"},
            .blinking = {"obj_courtyard_morph", "obj_courtyard_collect"},
            .restless = [this](const host::Object& object) {
              return object.Name() == "obj_slope_ho" && IsDone(cmn(), "win_slope");
            }};
  }
};

// Each stretch, played from the save that the chapter's order leads to; a relaunch then shows the courtyard and its
// close-ups as play left them.
TEST_F(CourtyardTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  PlayEachStretch(
      {
          {"courtyard_arrival", "opn_courtyard", "rm_entrancetoheadquarters", {}, COURTYARD},
          {"courtyard_lever", "use_crookedlever", COURTYARD, {}, COURTYARD},
          {"courtyard_glass", "use_glasscutter", COURTYARD, {"inv_glasscutter"}, COURTYARD},
          {"courtyard_picklock", "use_picklock_lvl3", COURTYARD, {"inv_picklock_lvl3"}, "mg_labyrinths"},
      },
      [this](const StretchCase& each) {
        if (each.ends_in != COURTYARD) return;
        ExpectTheSameAfterARelaunch(Courtyard());
      });
}

// Before the winch is turned, the wrench and the puzzle piece lie behind the bars, which are drawn over them, and a
// press on either says why they are out of reach; once the bars are up, the same presses take them.
TEST_F(CourtyardTest, WhatLiesBehindTheBarsIsDrawnBehindThemAndSaysSo) {
  StartAt("use_crookedlever", COURTYARD);
  Play("click gzz_courtyard_boxes \n expect obj_int_lock.input false");
  for (const char* behind : {"spr_boxes_wrench_lvl3", "spr_boxes_collect2_item_13"}) {
    SCOPED_TRACE(behind);
    EXPECT_LT(Object(behind).Depth(), Object("anm_boxes_hh_gate").Depth());
    const host::Vec2 at = Object(behind).StagePosition();
    Take(Kind::Narration);
    Play("click " + std::to_string(at.x) + "," + std::to_string(at.y) + " \n wait 1");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_boxes_use_crookedlever"));
  }
  Play(R"(use inv_crookedlever obj_boxes_use_crookedlever
          expect done use_crookedlever
          click spr_boxes_wrench_lvl3
          click spr_boxes_collect2_item_13
          expect done get_wrench_lvl3)");
}

// Until the slope's search is won, the wrench opens nothing, not even the slope; in the search only the thing asked
// for answers, and the things found stay found when the slope is left.
TEST_F(CourtyardTest, TheWrenchWaitsForTheSlopesSearchWhichGoesOnWhereItWasLeft) {
  StartAt("win_slope", COURTYARD);
  Hand("inv_wrench_lvl3");
  Play("use inv_wrench_lvl3 gzz_courtyard_slope \n wait 1 \n expect has inv_wrench_lvl3");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());

  Play(R"(click gzz_courtyard_slope
          click spr_slope_ho_object_5_1
          wait 1
          expect spr_slope_ho_object_5_1.exists true
          click spr_slope_ho_object_1_1
          click spr_slope_ho_object_2_1
          click spr_slope_ho_object_3_1
          click obj_int_frame_subroom_button_zz_slope
          wait 1
          click gzz_courtyard_slope
          wait 1
          expect spr_slope_ho_object_3_1.exists false
          expect txt_slope_panel_ho_count.text 0/1)");
  EXPECT_EQ(cmn().hints.Find("get_wallet")->get_obj, "spr_slope_ho_object_4_1");
}

// The slope's little door, drawn above the grass, is part of the slope's way in: the wrench dropped on it opens the
// slope, where it opens the door.
TEST_F(CourtyardTest, TheWrenchOnTheSlopesDoorOpensTheSlope) {
  StartAt("use_wrench_lvl3", COURTYARD);
  Play(R"(use inv_wrench_lvl3 820,300
          wait 1
          expect zz_slope.visible true
          use inv_wrench_lvl3 obj_slope_use_wrench_lvl3
          expect done use_wrench_lvl3)");
}

// The wallet's plus mark says that the latch part can go into it: it is lit once both are in the bar, in either order.
TEST_F(CourtyardTest, TheWalletIsMarkedOnceTheLatchPartIsThere) {
  const auto marked = [this] { return Object("anm_wallet_plus_light").Alpha() == 1; };
  StartAt("get_latchpart", COURTYARD);
  Play("click gzz_courtyard_slope");
  for (int n = 1; n <= 12; ++n) Play("click spr_slope_ho_object_" + std::to_string(n) + "_1");
  // The reward card names what it gives.
  Play("expect txt_int_dialog_ho_caption.text_id pop_inv_wallet \n expect txt_int_dialog_ho_caption.visible true");
  Play("click obj_int_dialog_ho_button \n expect has inv_wallet \n click obj_int_frame_subroom_button_zz_slope");
  EXPECT_FALSE(marked());
  Play("click gzz_courtyard_thirdfloor \n click spr_thirdfloor_latchpart \n expect has inv_latchpart");
  EXPECT_TRUE(marked());
  Restart();
  Play("expect room rm_courtyard \n wait 1");
  EXPECT_TRUE(marked());
}

// The latch part on the door's step, small and of an odd shape, says what it is when the pointer is on it, as a thing
// to take whose look does not tell it does.
TEST_F(CourtyardTest, TheLatchPartOnTheStepSaysWhatItIs) {
  StartAt("get_latchpart", COURTYARD);
  Play(R"(click gzz_courtyard_thirdfloor
          move spr_thirdfloor_latchpart
          expect obj_int_popup_impl.visible true
          expect txt_int_popup.text_id pop_inv_latchpart)");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_GET);
}

// The reward card's "Take it" shows the hand, whether the pointer rests on it as the card grows or comes onto it
// later; around the card, the way out shows its arrow.
TEST_F(CourtyardTest, TheRewardCardsButtonShowsTheHand) {
  StartAt("get_latchpart", COURTYARD);
  Play("click gzz_courtyard_slope");
  for (int n = 1; n <= 12; ++n) Play("click spr_slope_ho_object_" + std::to_string(n) + "_1");
  constexpr double BUTTON_BELOW_CENTRE = 160;  // As the card lays it out, while the card is still too small to hit.
  const host::Vec2 button = Object("spr_int_dialog_ho_card").StagePosition() + host::Vec2{0, BUTTON_BELOW_CENTRE};
  const std::string on_button = std::to_string(button.x) + "," + std::to_string(button.y);
  Play("now move " + on_button + " \n expect txt_int_dialog_ho_caption.visible true \n wait 1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
  Play("move 100,100 \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DOWN);
  Play("move obj_int_dialog_ho_button \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
}

// The third floor's door answers a press anywhere round its lock with what opens it, under the cursor that asks for
// something from the bag, as the lock does.
TEST_F(CourtyardTest, TheThirdFloorsDoorSaysWhatOpensIt) {
  StartAt("get_latchpart", COURTYARD);
  Play("click gzz_courtyard_thirdfloor \n expect obj_int_lock.input false");
  for (const char* part : {"obj_thirdfloor_door", "obj_thirdfloor_use_picklock_lvl3"}) {
    SCOPED_TRACE(part);
    Play(std::string("move ") + part + " \n wait 0.2");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);
  }
  Take(Kind::Narration);
  Play("click obj_thirdfloor_door \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_thirdfloor_door"));
}

// The pane's bubble pops out of the spot by the door's window to its place on the right, (308, 0) in the close-up,
// and goes back to that spot as the shard is taken. Its frame and what it must leave in sight are the insets test's.
TEST_F(CourtyardTest, ThePanesBubbleOpensOnItsPlaceAndFoldsAsTheShardIsTaken) {
  StartAt("use_glasscutter", COURTYARD);
  Play(R"(click gzz_courtyard_thirdfloor
          expect obj_thirdfloor_zz.alpha 1
          expect obj_int_lock.input false
          expect obj_thirdfloor_zz.x 308
          expect obj_thirdfloor_zz.y 0
          use inv_glasscutter obj_thirdfloor_use_glasscutter
          expect done use_glasscutter
          click spr_thirdfloor_shard_lvl3
          expect has inv_shard_lvl3
          expect obj_thirdfloor_zz.scale_x 0
          expect obj_thirdfloor_zz.x 100
          expect obj_thirdfloor_zz.y 300)");
}

// The cutter dropped on the pane that the door itself shows cuts it as it does on the pane in the bubble: one use,
// after which neither takes it again. The round hole that the cut leaves is drawn in the middle of the door's pane.
TEST_F(CourtyardTest, TheDoorsOwnPaneTakesTheCutter) {
  StartAt("use_glasscutter", COURTYARD);
  Play("click gzz_courtyard_thirdfloor \n expect obj_thirdfloor_zz.alpha 1 \n expect obj_int_lock.input false");
  const host::Vec2 pane = Object("spr_thirdfloor_door_hole").StagePosition();
  Play("use inv_glasscutter " + std::to_string(pane.x) + "," + std::to_string(pane.y) +
       " \n expect done use_glasscutter \n expect spr_thirdfloor_shard_lvl3.input true");
  EXPECT_FALSE(Object("obj_thirdfloor_use_glasscutter").Exists());
  EXPECT_FALSE(Object("obj_thirdfloor_use_glasscutter_pane").Exists());
  EXPECT_EQ(Object("spr_thirdfloor_door_hole").Alpha(), 1);
}

// The map draws the study and the storage on the side of the courtyard where their ways out of it start: the study's
// door, and the third-floor door on the passages that lead under the courtyard to the storage.
TEST_F(CourtyardTest, TheMapPutsEachPlaceOnTheSideWhereItsWayStarts) {
  StartAt("use_picklock_lvl3", COURTYARD);
  cmn().interface.MapShow();  // The map is made as it first opens.
  const auto x = [this](const std::string& name) { return cmn().scene[name].StageBounds().Centre().x; };
  // The spots lie side by side in one group of the map.
  const auto on_map = [this](const std::string& place) {
    return cmn().scene["spr_map_screen_3_" + place].Position().x;
  };
  const double courtyard_on_map = on_map("courtyard");
  for (const auto& [place, way] : std::map<std::string, std::string>{{"shadestudy", "grm_courtyard_shadestudy"},
                                                                     {"storage", "gmg_courtyard_labyrinths"}}) {
    SCOPED_TRACE(place);
    EXPECT_EQ(x(way) > host::STAGE_CENTRE.x, on_map(place) > courtyard_on_map);
  }
}

}  // namespace
}  // namespace casebook
