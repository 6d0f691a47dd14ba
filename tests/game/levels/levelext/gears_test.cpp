// The kitchen's gears, with a plain kitchen around them that has the gate in and the ways on.
#include <string>

#include "game/kit/steps.h"
#include "game/levels/levelext/minigame_test.h"
#include "game/levels/levelext/modules.h"
#include "game/puzzles/coupled_gears.h"

namespace casebook {
namespace {

using puzzles::CoupledGears;

class GearsTest : public BonusMinigameTest {
 protected:
  GearsTest() {
    // The way to the attic starts hidden and deaf to input, while the garden's starts open, so the
    // check that the attic's way is visible and takes input after a skip passes only if the win
    // changed it.
    Host(levelext::GearsGame(), "rm_kitchen_ext",
         "<area name='grm_kitchen_ext_attic_ext' at='300 200' size='110 110' visible='0' input='0'>"
         "<picture name='grm_kitchen_ext_attic_ext_focus' emoji='✨' alpha='0' input='0'/></area>"
         "<area name='grm_kitchen_ext_garden_ext' at='700 200' size='110 110'>"
         "<picture name='grm_kitchen_ext_garden_ext_focus' emoji='✨' alpha='0' input='0'/></area>");
  }

  // This is a reference to the live record. Tests that compare before and after must copy it into
  // a CoupledGears value, or they would compare the state with itself.
  CoupledGears& Gears() { return cmn().progress.Record("win_chains_lvl4_ext").State<CoupledGears>(); }
  std::string Arrow(int gear, const std::string& side) {
    return "obj_chains_lvl4_arrows_gear_" + std::to_string(gear) + "_obj_" + side;
  }
  // Holds the arrow down for a while and lets it go.
  void Hold(int gear, const std::string& side, double seconds) {
    Play("move " + Arrow(gear, side) + " \n press \n wait " + std::to_string(seconds) + " \n release \n wait 0.4");
  }
};

TEST_F(GearsTest, HoldingAnArrowTurnsItsGearsAndTheirPicturesWhileItIsHeld) {
  const CoupledGears before = Gears();
  EXPECT_EQ(before.states, CoupledGears::START);
  EXPECT_TRUE(Object("obj_int_button_skip_button").Visible());
  Hold(4, "right", 0.5);
  const double turned = Gears().AngleOf(4) - before.AngleOf(4);
  EXPECT_GT(turned, 0.05);
  // Gear 4's arrow moves no other gear, so the first three angles must be unchanged, not merely
  // close.
  for (int g = 1; g <= 3; ++g) EXPECT_DOUBLE_EQ(Gears().AngleOf(g), before.AngleOf(g)) << g;
  EXPECT_NEAR(Object("obj_chains_lvl4_gear_4").Angle(), Gears().AngleOf(4), 1e-9);
  EXPECT_NEAR(Object("spr_chains_lvl4_puzzle_part_4").Angle(), Gears().AngleOf(4), 1e-9);
  // Let go, the gears stand still.
  const CoupledGears held = Gears();
  Play("wait 0.5");
  EXPECT_EQ(Gears().states, held.states);

  // Gear 2's arrow turns gears 2 and 3 against each other.
  Hold(2, "left", 0.3);
  EXPECT_LT(Gears().AngleOf(2), held.AngleOf(2));
  // Equal and opposite turns: if gear 2 goes down by 0.1, gear 3 goes up by 0.1, and both
  // differences come to -0.1.
  EXPECT_NEAR(Gears().AngleOf(2) - held.AngleOf(2), held.AngleOf(3) - Gears().AngleOf(3), 1e-9);
}

TEST_F(GearsTest, SlidingOffAHeldArrowEndsTheHold) {
  Play("move " + Arrow(1, "right") + " \n press \n wait 0.2 \n move grm_chains_lvl4_ext_kitchen_ext \n wait 0.3");
  const CoupledGears left = Gears();
  // The button stays down through this wait, so unchanged angles show that leaving the arrow ended
  // the hold, not the release.
  Play("wait 0.5 \n release");
  EXPECT_EQ(Gears().states, left.states);
}

TEST_F(GearsTest, TheAnglesComeBackAfterARelaunchAndResetTurnsThemHome) {
  Hold(3, "left", 0.4);
  const CoupledGears turned = Gears();
  // Without a real turn first, the checks after the relaunch and the reset would pass even if
  // neither did anything.
  ASSERT_NE(turned.states, CoupledGears::START);
  Restart();
  EXPECT_EQ(Gears().states, turned.states);
  EXPECT_NEAR(Object("obj_chains_lvl4_gear_3_help").Angle(), turned.AngleOf(3), 1e-9);
  Play("click obj_int_button_reset_impl_root");
  EXPECT_EQ(Gears().states, CoupledGears::START);
  // Gears are numbered from 1 but START is indexed from 0, so gear 1 has START[0].
  EXPECT_NEAR(Object("obj_chains_lvl4_gear_1").Angle(), CoupledGears::START[0], 1e-9);
}

TEST_F(GearsTest, SkipTurnsTheGearsHomeUnderTheLockAndTheWinOpensTheAttic) {
  Play("wait 200 \n click obj_int_button_skip_button \n wait 0.3");
  EXPECT_TRUE(Object("obj_int_lock").Input());  // A press now would start turns of its own.
  const CoupledGears during = Gears();
  EXPECT_FALSE(Try("now click " + Arrow(1, "right")));
  EXPECT_EQ(Gears().states, during.states);
  Play("expect room rm_kitchen_ext");
  EXPECT_TRUE(IsDone(cmn(), "win_chains_lvl4_ext"));
  for (double a : Gears().states) EXPECT_DOUBLE_EQ(a, 0);
  EXPECT_FALSE(Object("gmg_kitchen_ext_chains_lvl4_ext").Exists());
  EXPECT_TRUE(Object("grm_kitchen_ext_attic_ext").Visible());
  EXPECT_TRUE(Object("grm_kitchen_ext_attic_ext").Input());
}

// The gears keep their record under the bonus chapter's progress, also while another one is current.
TEST_F(GearsTest, TheWinIsRecordedUnderTheBonusChapterWhateverProgressIsCurrent) {
  cmn().progress.current = ProgressType::Std;
  // The four times work together from the START angles: gear 2's arrow also turns gear 3, so
  // changing the 1.29 would upset what the 1.59 on gear 3 has to make up.
  Hold(1, "right", 0.47);
  Hold(2, "left", 1.29);
  Hold(3, "left", 1.59);
  Hold(4, "right", 1.46);
  Play("expect room rm_kitchen_ext");
  // Both stores are read by their type, because a lookup through cmn().progress could depend on
  // the current progress that was switched above.
  const ProgressRecord* won = ox_global().progress[ProgressType::Ext].Find("win_chains_lvl4_ext");
  ASSERT_TRUE(won);
  EXPECT_TRUE(won->done);
  // Not even an unfinished record may appear in the main story's store.
  EXPECT_FALSE(ox_global().progress[ProgressType::Std].Find("win_chains_lvl4_ext"));
}

TEST_F(GearsTest, TheWalkthroughLinesThemUpByHoldingTheArrows) {
  PlayStretch("gears");
  EXPECT_TRUE(Gears().LinedUpWith(4, 0.20));
}

}  // namespace
}  // namespace casebook
