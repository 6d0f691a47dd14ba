// Outside the hotel, stretch by stretch as the walkthrough plays it.
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

class OutsideHotelTest : public Level2Test {
 protected:
  void ComesBackAsItWasLeft() {
    ExpectTheSameAfterARelaunch({.roots = {"rm_outsidehotel", "zz_balconydoor", "zz_sign_lvl2", "zz_well", "zz_feeder"},
                                 .blinking = {"obj_outsidehotel_morph", "obj_outsidehotel_collect"},
                                 .lights_pulse = false});
  }
};

// Every stretch of the room from the save that the chapter's order leads to; and after each, a relaunch shows the
// room and its close-ups as play left them.
TEST_F(OutsideHotelTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  constexpr auto HOTEL = "rm_outsidehotel";
  PlayEachStretch(
      {
          {"outsidehotel_arrival", "opn_outsidehotel", HOTEL, {}, HOTEL},
          {"outsidehotel_well", "get_umbrellahandle", HOTEL, {}, HOTEL},
          {"outsidehotel_tin", "clk_scoop", HOTEL, {}, HOTEL},
          {"outsidehotel_balcony", "use_keycopy", HOTEL, {}, "rm_secondfloor"},
      },
      [this](const StretchCase& each) {
        if (each.ends_in == HOTEL) ComesBackAsItWasLeft();
      });
}

// Each thing that an item mends or opens here says what it did.
TEST_F(OutsideHotelTest, EachUseSaysWhatItDid) {
  EachUseSaysWhatItDid(
      "rm_outsidehotel",
      {
          {"use_umbrellahandle", "gzz_outsidehotel_well", "inv_umbrellahandle", "obj_well_use_umbrellahandle",
           "bbt_well_use_umbrellahandle_done"},
          {"use_caneumbrella", "", "inv_caneumbrella", "obj_outsidehotel_use_caneumbrella",
           "bbt_outsidehotel_use_caneumbrella_done"},
          {"use_opener", "gzz_outsidehotel_sign_lvl2", "inv_opener", "obj_sign_lvl2_use_opener",
           "bbt_sign_lvl2_use_opener_done"},
          {"use_millet", "gzz_outsidehotel_feeder", "inv_millet", "obj_feeder_use_millet",
           "bbt_feeder_use_millet_done"},
          {"use_gear", "gzz_outsidehotel_well", "inv_gear", "obj_well_use_gear", "bbt_well_use_gear_done"},
          {"use_keycopy", "gzz_outsidehotel_balconydoor", "inv_keycopy", "obj_balconydoor_use_keycopy",
           "bbt_balconydoor_use_keycopy_done"},
      });
}

// The gear goes into the winch while the cold water still lies on the well's rim: the well stays open for it, also
// after a relaunch, and closes for good once the water is taken.
TEST_F(OutsideHotelTest, TheWellKeepsItsGateUntilTheColdWaterIsTaken) {
  StartAt("use_gear", "rm_outsidehotel", {"get_coldwater"});
  Play(R"(use inv_gear gzz_outsidehotel_well
          use inv_gear obj_well_use_gear
          expect done use_gear
          wait 1
          expect gzz_outsidehotel_well.exists true
          expect gho_outsidehotel_wellbucket.visible true)");
  Restart();
  Play(R"(expect room rm_outsidehotel
          click gzz_outsidehotel_well
          click spr_well_coldwater
          expect done get_coldwater
          wait 1
          expect gzz_outsidehotel_well.exists false)");
}

// The opener and the tin soldier are refused, on the sign's gate too, until the mould is off the box and the ladle is
// on the fire; before the switch the portrait button only says that it is not yet time.
TEST_F(OutsideHotelTest, EarlyDropsAndPressesChangeNothing) {
  StartAt("get_mould", "rm_outsidehotel");
  Hand("inv_tinsoldier");
  Play(R"(use inv_opener gzz_outsidehotel_sign_lvl2
          wait 1
          expect has inv_opener
          use inv_tinsoldier gzz_outsidehotel_sign_lvl2
          wait 1
          expect has inv_tinsoldier)");
  EXPECT_FALSE(Try("now click spr_sign_lvl2_mould")) << "the sign did not open";

  StartAt("see_outsidehotel_gameziva", "rm_outsidehotel");
  Play("click obj_int_button_portrait \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_wrong_button_portrait"));
}

// The curved handle tried on the ladder, as the ladder's own line invites, says what it lacks rather than refusing
// with a bare line, and stays in the bar.
TEST_F(OutsideHotelTest, TheHandleAloneOnTheLadderSaysItIsTooShort) {
  StartAt("use_umbrellahandle", "rm_outsidehotel");
  Take(Kind::Narration);
  Play("use inv_umbrellahandle obj_outsidehotel_use_caneumbrella \n wait 0.5");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_outsidehotel_use_umbrellahandle_short"));
  Play("expect has inv_umbrellahandle \n expect not done use_caneumbrella");
}

// The box under the sign answers a press before the mould is off it as after: its lid is nailed down, then it is full
// of millet.
TEST_F(OutsideHotelTest, TheStallsBoxAnswersAPress) {
  for (const auto& [at, said] :
       {std::pair{"get_mould", "bbt_sign_lvl2_use_opener"}, std::pair{"get_millet", "bbt_sign_lvl2_box_millet"}}) {
    SCOPED_TRACE(at);
    profile = {};
    StartAt(at, "rm_outsidehotel");
    Play("click gzz_outsidehotel_sign_lvl2 \n wait 1");
    Take(Kind::Narration);
    Play("click spr_sign_lvl2_box \n wait 0.3");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(said));
  }
}

// The task that the arrival gives comes up clear of Zere Ruvi, who is the next to talk to.
TEST_F(OutsideHotelTest, TheTaskNoteLeavesZereRuviInView) {
  StartAt("opn_outsidehotel", "rm_outsidehotel");
  Play("expect done see_outsidehotel_gotohotel \n expect obj_int_dialog_task.alpha 1");
  EXPECT_FALSE(Object("obj_outsidehotel_see_gameziva").Intersects("obj_int_dialog_task"));
}

// The ladle on the fire is empty until the tin soldier is put into it: the soldier in it shows only with that use.
TEST_F(OutsideHotelTest, TheLadleShowsTheSoldierOnlyOnceItIsPutIn) {
  StartAt("clk_scoop", "rm_outsidehotel");
  Hand("inv_tinsoldier");
  Play(R"(click gzz_outsidehotel_sign_lvl2
          click obj_sign_lvl2_clk_scoop
          expect done clk_scoop
          wait 2
          expect anm_sign_lvl2_ladleapplication.alpha 1
          expect spr_sign_lvl2_ladle_soldier.alpha 0
          use inv_tinsoldier obj_sign_lvl2_use_tinsoldier
          expect spr_sign_lvl2_ladle_soldier.alpha 1
          expect done use_tinsoldier)");
}

}  // namespace
}  // namespace casebook
