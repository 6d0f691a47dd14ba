// The garden, stretch by stretch as the walkthrough plays it between the living room's song, the kitchen and the
// attic, and what its rows do out of that order.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/kit/steps.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "game/rules/map_rules.h"
#include "host/pointer.h"

namespace casebook {
namespace {

constexpr auto GARDEN = "rm_garden_ext";
constexpr auto KITCHEN = "rm_kitchen_ext";

class GardenExtTest : public LevelExtTest {
 protected:
  Scenery Garden() {
    return {.roots = {GARDEN, "zz_swing_ext", "zz_window_lvl4_ext", "zz_strangebush_ext", "zz_sandbox_ext"},
            .blinking = {"obj_garden_ext_morph", "obj_garden_ext_collect"}};
  }
  // From the kitchen, or once there after a relaunch.
  void IntoTheGarden() {
    Play("wait 1");
    if (cmn().room.GetCurrentRoom() == KITCHEN) Play("click grm_kitchen_ext_garden_ext");
    Play("expect room rm_garden_ext \n wait 2");
  }
  void OpenTheMap() { Play("click obj_int_button_map_button \n expect int_map_impl.input true"); }
  bool ShownLocked(const std::string& room) { return Object("obj_map_marker_blocked_screen_4_" + room).Visible(); }
};

// From the first arrival, through the girl, the ghost and the first half of the garden's chain, to the kitchen's
// window; a relaunch in the garden then shows it as play left it.
TEST_F(GardenExtTest, TheArrivalPlaysToTheKitchenAndTheGardenComesBackAsItWasLeft) {
  StartAt("opn_garden_ext", GARDEN);
  PlayStretch("garden_arrival");
  EXPECT_TRUE(IsDone(cmn(), "use_prop_ext"));
  ExpectTheSameAfterARelaunch(Garden(), [this] { IntoTheGarden(); });
}

// The later stretches, each from the save that the chapter's order leads to, with what the attic and the chest would
// have given, in both editions; each time a relaunch shows the garden as play left it.
TEST_F(GardenExtTest, TheLaterStretchesPlayAndTheGardenComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first, handed;
  };
  for (const host::Edition edition : {host::Edition::Collectors, host::Edition::Standard}) {
    for (const auto& [stretch, first, handed] :
         std::vector<Case>{{"garden_handkerchief", "use_floweramulet1_ext", ""},
                           {"garden_antirust", "use_flatkey_ext", ""},
                           {"garden_herbicide", "use_spade_ext", ""},
                           {"garden_triangle", "use_triangularitem_ext", "inv_triangularitem_ext"},
                           {"garden_pickaxe", "use_minichisel_ext", "inv_minichisel_ext"}}) {
      SCOPED_TRACE(stretch);
      SCOPED_TRACE(edition == host::Edition::Standard ? "standard" : "collector's");
      profile = {};
      options.edition = edition;
      StartAt(first, GARDEN);
      if (!handed.empty()) Hand(handed);
      PlayStretch(stretch);
      ExpectTheSameAfterARelaunch(Garden(), [this] { IntoTheGarden(); });
    }
  }
}

// The first visit shuts the front of the house on the map, and every later load does so again before the map can be
// opened, wherever the player is; before it, the front is open. (The rooms of the front stand in here, so their visits
// are marked by hand.)
TEST_F(GardenExtTest, TheFirstVisitLocksTheFrontOfTheHouseOnTheMapForGood) {
  const std::vector<std::string> front = {"porch_ext", "livingroom_ext", "jamescar_ext"};
  const auto visit_the_front = [&] {
    for (const std::string& room : front) cmn().map.VisitMapRoom(room);
  };
  StartAt("opn_garden_ext", KITCHEN);
  Play("wait 1");
  visit_the_front();
  OpenTheMap();
  for (const std::string& room : front) EXPECT_FALSE(ShownLocked(room)) << room;
  Play("click obj_map_btn_close \n wait 1");

  Goto(GARDEN);
  Play("click obj_int_dialog_portrait_button \n wait 1");
  OpenTheMap();
  for (const std::string& room : front) EXPECT_TRUE(ShownLocked(room)) << room;
  EXPECT_FALSE(ShownLocked("garden_ext"));
  Play("click obj_map_btn_close \n wait 1");
  Goto(KITCHEN);

  Restart();
  Play("expect room rm_kitchen_ext \n wait 1");
  visit_the_front();
  OpenTheMap();
  for (const std::string& room : front) EXPECT_TRUE(ShownLocked(room)) << room;
}

// The skull is hidden until the girl has run past the swing. Called up in the garden over an open close-up, the ghost
// first shuts it; once he has spoken, or in another room, the skull has nothing to say.
TEST_F(GardenExtTest, TheSkullCallsTheGhostOnceAndOnlyInTheGarden) {
  StartAt("see_garden_ext_anm_1", GARDEN);
  Play("wait 1");
  EXPECT_FALSE(Object("int_button_skull").Visible());
  Play("click obj_garden_ext_see_garden_ext_anm_1 \n click obj_int_dialog_task \n expect done see_garden_ext_anm_1");
  Play(
      "click obj_garden_ext_clk_rizuzad_1 \n "
      "expect txt_int_blackbartext.text_id bbt_garden_ext_clk_rizuzad_1_ce");
  Play("click gzz_garden_ext_sandbox_ext \n wait 1 \n click obj_int_button_skull \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  Play(
      "click obj_int_dialog_character_continue \n click obj_int_dialog_character_continue \n"
      "click obj_int_dialog_character_continue \n expect done dlg_garden_ext_rizuzad_1 \n expect has inv_girlsign_ext");
  EXPECT_TRUE(Object("obj_garden_ext_gates").Visible());
  Play("wait 2");
  // Neither the ghost nor the open gate leaves a press unanswered.
  Play(
      "click obj_garden_ext_clk_rizuzad_1_focus \n "
      "expect txt_int_blackbartext.text_id bbt_garden_ext_clk_rizuzad_1_done_ce \n "
      "click obj_garden_ext_gates_doorway \n expect txt_int_blackbartext.text_id bbt_garden_ext_clk_gates_ce");
  Take(Kind::Narration);
  Play("click obj_int_button_skull \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains(testing::HasSubstr("bbt_wrong_skull")));
  EXPECT_FALSE(Object("dlg_garden_ext_rizuzad_1").Visible() && Object("dlg_garden_ext_rizuzad_1").Alpha() > 0);

  Restart();
  Play("expect room rm_garden_ext \n wait 1");
  EXPECT_TRUE(Object("int_button_skull").Visible());
  EXPECT_FALSE(Object("spr_garden_ext_girlsign1_ext").Exists());
  Play("now expect has inv_girlsign_ext");
}

// The rusted door in the garden wall answers a press where it is drawn, in the room under the loupe and up close, with
// the doll still before it, as the place that wants the antirust. Once the door is open, the room's answer goes and the
// door is the way into Christine's toys.
TEST_F(GardenExtTest, TheRustedDoorSaysItIsRustedShutUntilItOpens) {
  StartAt("get_doll_lvl4_ext", GARDEN);
  Play("wait 2");
  const auto pressed_says = [this](const std::string& at, const std::string& line, int cursor) {
    SCOPED_TRACE(at);
    Play("move " + at + " \n wait 0.5");
    EXPECT_EQ(engine().pointer.CursorNumber(), cursor);
    Take(Kind::Narration);
    Play("click " + at + " \n wait 1.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(line));
  };
  const std::string door = "266,300";  // The door's middle.
  pressed_says(door, "bbt_garden_ext_clk_door_ce", CURSOR_LOUPE);
  Play("click gzz_garden_ext_swing_ext \n wait 1.5");
  const host::Vec2 middle = Object("anm_swing_ext_xx_door").StagePosition();
  const std::string up_close =
      std::to_string(static_cast<int>(middle.x)) + "," + std::to_string(static_cast<int>(middle.y));
  pressed_says(up_close, "bbt_swing_ext_use_antirust_ext_ce", CURSOR_USE);
  Play("click spr_swing_ext_doll_lvl4_ext \n expect has inv_doll_lvl4_ext \n wait 1");
  pressed_says(up_close, "bbt_swing_ext_use_antirust_ext_ce", CURSOR_USE);

  Hand("inv_antirust_ext");
  Play(
      "use inv_antirust_ext obj_swing_ext_use_antirust_ext \n expect done use_antirust_ext \n expect room "
      "rm_garden_ext");
  Play(
      "wait 2 \n now expect obj_garden_ext_clk_door.exists false \n now expect gho_garden_ext_christinestoys_ext.alpha "
      "1");
  Restart();
  Play("expect room rm_garden_ext \n wait 1 \n now expect obj_garden_ext_clk_door.exists false");
}

// What waits for something else in the garden is refused on its close-up's gate as on its place, and stays in the bar.
TEST_F(GardenExtTest, WhatWaitsForSomethingElseIsRefusedEvenOnTheGate) {
  struct Case {
    std::string first, item, gate, missing;
  };
  for (const Case& each : std::vector<Case>{
           {"use_antirust_ext", "inv_antirust_ext", "gzz_garden_ext_swing_ext", "get_doll_lvl4_ext"},
           {"use_pruner_lvl4_ext", "inv_pruner_lvl4_ext", "gzz_garden_ext_strangebush_ext", "get_winduptoy_ext"},
           {"use_flatkey_ext", "inv_flatkey_ext", "gzz_garden_ext_strangebush_ext", "get_prop_ext"},
           {"use_floweramulet1_ext", "inv_floweramulet1_ext", "gzz_garden_ext_strangebush_ext", "get_prop_ext"},
       }) {
    SCOPED_TRACE(each.item);
    profile = {};
    StartAt(each.first, GARDEN, {each.missing});
    Hand(each.item);
    Play("wait 1 \n use " + each.item + " " + each.gate + " \n wait 1 \n expect has " + each.item);
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  }
}

// The flower amulets go in either order: the first ends with its own flower, and only the second opens the door on
// the herbicide.
TEST_F(GardenExtTest, TheSecondFlowerAmuletWhicheverItIsOpensTheDoor) {
  for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
           {"floweramulet1_ext", "floweramulet2_ext"}, {"floweramulet2_ext", "floweramulet1_ext"}}) {
    SCOPED_TRACE(first);
    profile = {};
    StartAt("use_floweramulet2_ext", GARDEN, {"use_floweramulet1_ext"});
    Hand("inv_floweramulet1_ext");
    Play("wait 1 \n click gzz_garden_ext_strangebush_ext \n wait 1 \n use inv_" + first + " obj_strangebush_ext_use_" +
         first + " \n expect done use_" + first + " \n wait 1");
    EXPECT_FALSE(Object("spr_strangebush_ext_herbicide_lvl4_ext").Input());
    EXPECT_TRUE(Object("spr_garden_ext_zz_strangebush_ext_door2").Exists());
    Play("use inv_" + second + " obj_strangebush_ext_use_" + second + " \n wait 1.5");
    EXPECT_FALSE(IsDone(cmn(), "use_" + second));  // The door is still opening.
    Play("expect done use_" + second + " \n wait 1");
    EXPECT_TRUE(Object("spr_strangebush_ext_herbicide_lvl4_ext").Input());
    EXPECT_FALSE(Object("spr_garden_ext_zz_strangebush_ext_door2").Exists());
  }
}

// In the collector's edition the strange bush keeps its gate until both the herbicide and the puzzle piece are taken:
// the piece taken after the herbicide shuts the bush at once, and its gate goes as the piece's effect ends.
TEST_F(GardenExtTest, TheHerbicideAndThePuzzlePieceShutTheBushWhicheverComesSecond) {
  StartAt("get_herbicide_lvl4_ext", GARDEN);
  Play(
      "wait 1 \n click gzz_garden_ext_strangebush_ext \n wait 1 \n click spr_strangebush_ext_herbicide_lvl4_ext \n "
      "wait 1");
  EXPECT_TRUE(cmn().subroom.IsInSubRoom());
  EXPECT_TRUE(Object("gzz_garden_ext_strangebush_ext").Exists());
  Play("click spr_strangebush_ext_collect2_item_20 \n wait 0.1");
  EXPECT_TRUE(Object("gzz_garden_ext_strangebush_ext").Exists());
  Play("wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_FALSE(Object("gzz_garden_ext_strangebush_ext").Exists());
}

// At every step of the garden, from a save that the chapter's order leads to, the hint button leads to that step, and
// what it shows is there: the thing to take or the place to use, the item in the bar, and the gate of the close-up
// around it. Only the other rooms' gifts are handed over.
TEST_F(GardenExtTest, TheHintLeadsToWhatIsThereAtEveryStep) {
  const int steps = ExpectTheHintToLeadToEachStepOf(
      {GARDEN}, {{"use_triangularitem_ext", "inv_triangularitem_ext"}, {"use_minichisel_ext", "inv_minichisel_ext"}});
  EXPECT_GE(steps, 30);
}

}  // namespace
}  // namespace casebook
