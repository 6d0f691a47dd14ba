// James's car, stretch by stretch as the walkthrough plays it, and what a game left halfway finds.
#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

constexpr auto CAR = "rm_jamescar_ext";
constexpr auto PORCH = "rm_porch_ext";

class JamesCarTest : public LevelExtTest {
 protected:
  // The room and its close-ups; the morphing object and the collectible blink.
  Scenery Car() {
    return {.roots = {CAR, "zz_elbowpad_ext", "zz_case_lvl4_ext", "zz_pocket_ext", "zz_radio_ext"},
            .blinking = {"obj_jamescar_ext_morph", "obj_jamescar_ext_collect"}};
  }
  void InTheCar() { Play("expect room rm_jamescar_ext \n wait 2"); }
  void Open(const std::string& close_up) { Play("click gzz_jamescar_ext_" + close_up + " \n wait 1"); }
  void Close(const std::string& close_up) { Play("click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1"); }
};

// Each stretch of the car, played from the save that the chapter's order leads to, with what the living room gives
// handed over, in both editions; a relaunch then shows the car and its close-ups as play left them.
TEST_F(JamesCarTest, EachStretchPlaysAndTheCarComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first, starts_in, handed;
  };
  for (const host::Edition edition : {host::Edition::Collectors, host::Edition::Standard}) {
    SCOPED_TRACE(edition == host::Edition::Standard ? "standard" : "collector's");
    profile = {};
    options.edition = edition;
    // In the chapter's order, since each start keeps what the one before marked.
    for (const Case& each : std::vector<Case>{
             {"car_arrival", "opn_jamescar_ext", PORCH, ""},
             {"car_knob", "use_goldenknob_ext", CAR, "inv_goldenknob_ext"},
             {"car_battery", "use_portablebattery_ext", CAR, "inv_portablebattery_ext"},
             {"car_acid", "use_acid_lvl4_ext", CAR, "inv_acid_lvl4_ext"},
         }) {
      SCOPED_TRACE(each.stretch);
      StartAt(each.first, each.starts_in);
      if (!each.handed.empty()) Hand(each.handed);
      PlayStretch(each.stretch);
      ExpectTheSameAfterARelaunch(Car(), [this] { InTheCar(); });
    }
  }
}

// A tool that is not due yet opens nothing, not even the close-up on whose gate it is dropped, and stays in the bar.
TEST_F(JamesCarTest, AToolThatIsNotDueOpensNothing) {
  const struct {
    std::string before, item, gate;
  } cases[] = {
      // In the chapter's order, since each start keeps what the one before marked.
      {"clk_carcloth", "inv_acid_lvl4_ext", "gzz_jamescar_ext_pocket_ext"},
      {"clk_wires_ext_1", "inv_wires_ext", "gzz_jamescar_ext_elbowpad_ext"},
      {"use_goldenknob_ext", "inv_portablebattery_ext", "gzz_jamescar_ext_radio_ext"},
  };
  for (const auto& [before, item, gate] : cases) {
    SCOPED_TRACE(item);
    StartAt(before, CAR);
    Hand(item);
    Play("wait 1 \n use " + item + " " + gate + " \n wait 1 \n expect has " + item);
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  }
}

// The cloth can be pulled away only once the pocket's three things are off it, in whatever order they are taken, in
// play and after a relaunch.
TEST_F(JamesCarTest, TheClothIsFreeOnlyOnceAllThreeThingsAreOffIt) {
  const std::vector<std::vector<std::string>> orders = {
      {"glue_ext", "luminantliquid_ext", "flaregun_ext"},
      {"flaregun_ext", "glue_ext", "luminantliquid_ext"},
  };
  for (const std::vector<std::string>& order : orders) {
    SCOPED_TRACE(order.front());
    profile = {};
    StartAt("get_luminantliquid_ext", CAR);
    Open("pocket_ext");
    Play("click spr_pocket_ext_" + order[0] + " \n click spr_pocket_ext_" + order[1] + " \n wait 1");
    EXPECT_FALSE(Object("obj_pocket_ext_clk_carcloth").Input());
    Restart();
    InTheCar();
    Open("pocket_ext");
    EXPECT_FALSE(Object("obj_pocket_ext_clk_carcloth").Input());
    Play("click spr_pocket_ext_" + order[2] + " \n wait 1");
    EXPECT_TRUE(Object("obj_pocket_ext_clk_carcloth").Input());
  }
}

// The pocket closes for good once both the figurine and the puzzle piece are out of it, whichever comes second; in the
// standard edition the piece counts as taken, and the figurine closes it.
TEST_F(JamesCarTest, ThePocketClosesOnceTheFigurineAndThePieceAreOut) {
  StartAt("get_decorativefigurine_ext", CAR);
  Open("pocket_ext");
  Play("click spr_pocket_ext_decorativefigurine_ext \n wait 1");
  EXPECT_TRUE(cmn().subroom.IsInSubRoom());
  EXPECT_TRUE(Object("gzz_jamescar_ext_pocket_ext").Exists());
  Play("click spr_pocket_ext_collect2_item_16 \n wait 1.5");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_FALSE(Object("gzz_jamescar_ext_pocket_ext").Exists());
  EXPECT_FALSE(Object("spr_jamescar_ext_zz_pocket_ext_puzzle").Exists());

  profile = {};
  options.edition = host::Edition::Standard;
  StartAt("get_decorativefigurine_ext", CAR);
  EXPECT_FALSE(Object("spr_pocket_ext_collect2_item_16").Exists());
  Open("pocket_ext");
  Play("click spr_pocket_ext_decorativefigurine_ext \n wait 1.5");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_FALSE(Object("gzz_jamescar_ext_pocket_ext").Exists());
}

// The radio and the armrest keep their gates while something that the story still needs lies in them: the wires
// behind the dial when the battery is taken first, the monogram under its cover when the screwdriver is.
// The figurine's lid slides off the box clear of the green button beside it.
TEST_F(JamesCarTest, TheOpenedBoxLidLeavesTheButtonFree) {
  StartAt("use_decorativefigurine_ext", CAR);
  Hand("inv_decorativefigurine_ext");
  Open("elbowpad_ext");
  Play(
      "use inv_decorativefigurine_ext obj_elbowpad_ext_use_decorativefigurine_ext \n expect done "
      "use_decorativefigurine_ext \n wait 1.5");
  EXPECT_FALSE(Object("anm_elbowpad_ext_box_open").Intersects("anm_elbowpad_ext_button_press"));
  EXPECT_FALSE(Object("anm_elbowpad_ext_box_open").Intersects("spr_elbowpad_ext_jamessmonogram_ext"));
  Play("click spr_elbowpad_ext_screwdriver_lvl4_ext \n expect has inv_screwdriver_lvl4_ext");
}

TEST_F(JamesCarTest, NoCloseUpShutsOnWhatTheStoryStillNeeds) {
  StartAt("get_chargedbattery_ext", CAR, {"get_wires_ext"});
  Open("radio_ext");
  Play("click spr_radio_ext_chargedbattery_ext \n wait 1");
  EXPECT_TRUE(cmn().subroom.IsInSubRoom());
  Play("click spr_radio_ext_wires_ext \n wait 1.5");
  EXPECT_FALSE(Object("gzz_jamescar_ext_radio_ext").Exists());

  profile = {};
  StartAt("get_screwdriver_lvl4_ext", CAR, {"get_jamessmonogram_ext"});
  Open("elbowpad_ext");
  Play("click spr_elbowpad_ext_screwdriver_lvl4_ext \n wait 1");
  EXPECT_TRUE(cmn().subroom.IsInSubRoom());
  Play("click spr_elbowpad_ext_jamessmonogram_ext \n wait 1.5");
  EXPECT_FALSE(Object("gzz_jamescar_ext_elbowpad_ext").Exists());
}

}  // namespace
}  // namespace casebook
