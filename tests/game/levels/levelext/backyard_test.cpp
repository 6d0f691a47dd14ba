// The backyard, stretch by stretch as the walkthrough plays it, with what the attic and the amulet would give handed
// over.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

constexpr auto BACKYARD = "rm_backyard_ext";

class BackyardTest : public LevelExtTest {
 protected:
  static Scenery Backyard() {
    return {.roots = {BACKYARD, "zz_shed_ext", "zz_terrace_ext"}, .blinking = {"obj_backyard_ext_morph"}};
  }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Ext].events[event].done; }
  auto CloseUps() { return cmn().subroom.list_zz(); }
  host::Object Bubble() { return Object("obj_terrace_ext_zz"); }
};

// Each stretch, played from the save that the chapter's order leads to, with what other places give in the bar; a
// relaunch then shows the backyard and its close-ups as play left them.
TEST_F(BackyardTest, EachStretchPlaysAndTheBackyardComesBackAsItWasLeft) {
  PlayEachStretch(
      {
          {"backyard_arrival", "opn_backyard_ext", BACKYARD, {}, {}, "wait 1"},
          {"backyard_wrench", "use_wrench_lvl4_2_ext", BACKYARD, {"inv_wrench_lvl4_ext"}, {}, "wait 1"},
          {"backyard_lockknob", "use_lockknob_ext", BACKYARD, {"inv_lockknob_ext"}, {}, "wait 1"},
          // The walkthrough has taken the terrace's puzzle piece earlier, which no event records.
          {"backyard_seeds",
           "use_seeds_ext",
           BACKYARD,
           {},
           {},
           "wait 1 \n click gzz_backyard_ext_terrace_ext \n click spr_terrace_ext_collect2_item_19 \n "
           "click obj_int_frame_subroom_button_zz_terrace_ext"},
      },
      [this](const StretchCase&) { ExpectTheSameAfterARelaunch(Backyard()); });
}

// The talisman goes straight into the final fight, and its gate stays in the backyard for the way back in.
TEST_F(BackyardTest, TheTalismanStartsTheFinalFightWhoseGateStays) {
  StartAt("use_talisman_ext", BACKYARD);
  Play("wait 1");
  Hand("inv_talisman_ext");
  PlayStretch("backyard_talisman");
  Play("click grm_bossfight_lvl4_ext_backyard_ext \n expect room rm_backyard_ext \n wait 1");
  EXPECT_TRUE(Object("gmg_backyard_ext_bossfight_lvl4_ext").Visible());
  EXPECT_TRUE(Object("gmg_backyard_ext_bossfight_lvl4_ext").Input());
  EXPECT_FALSE(Object("obj_backyard_ext_use_talisman_ext").Exists());
  Play("click gmg_backyard_ext_bossfight_lvl4_ext \n expect room mg_bossfight_lvl4_ext");
}

// What each step in the backyard does is told: the bolts off, the lock turned, the bird down and in its nest; and what
// only looks at the player, the empty nest, the husks and the opened gates, answers with a line of its own.
TEST_F(BackyardTest, EachStepAndEachThingThatOnlyLooksSaysSomething) {
  const auto said = [this] { return Object("txt_int_blackbartext").TextId(); };
  StartAt("use_wrench_lvl4_2_ext", BACKYARD);
  Play("wait 1");
  Hand("inv_wrench_lvl4_ext");
  PlayStretch("backyard_wrench");
  EXPECT_EQ(said(), "bbt_shed_ext_wrench_lvl4_2_ext_done_ce");
  Hand("inv_lockknob_ext");
  Play(
      "wait 1 \n use inv_lockknob_ext gzz_backyard_ext_shed_ext \n use inv_lockknob_ext obj_shed_ext_use_lockknob_ext "
      "\n expect done use_lockknob_ext \n wait 1.5");
  EXPECT_EQ(said(), "bbt_shed_ext_lockknob_ext_done_ce");

  StartAt("use_bird_lvl4_ext", BACKYARD);
  Play("wait 1");
  Play("click obj_backyard_ext_clk_gates \n wait 0.5");
  EXPECT_EQ(said(), "bbt_backyard_ext_clk_gates_ce");
  Play("click anm_backyard_ext_seeds_lastframe \n wait 0.5");
  EXPECT_EQ(said(), "bbt_backyard_ext_clk_husks_ce");
  Hand("inv_bird_lvl4_ext");
  Play("click gzz_backyard_ext_terrace_ext \n wait 1.2 \n click obj_terrace_ext_use_bird_lvl4_ext \n wait 0.5");
  EXPECT_EQ(said(), "bbt_terrace_ext_use_bird_lvl4_ext_ce");
  Play("use inv_bird_lvl4_ext obj_terrace_ext_use_bird_lvl4_ext \n expect done use_bird_lvl4_ext \n wait 1");
  EXPECT_EQ(said(), "bbt_terrace_ext_bird_lvl4_ext_done_ce");
}

// The lock knob is refused on the shed, its gate too, until the wrench has taken the bolts off.
TEST_F(BackyardTest, TheLockKnobWaitsForTheBolts) {
  StartAt("use_wrench_lvl4_2_ext", BACKYARD);
  Play("wait 1");
  Hand("inv_lockknob_ext");
  Play("use inv_lockknob_ext gzz_backyard_ext_shed_ext \n wait 1");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
  Play("click gzz_backyard_ext_shed_ext \n wait 1 \n use inv_lockknob_ext obj_shed_ext_use_lockknob_ext \n wait 2");
  EXPECT_FALSE(Done("use_lockknob_ext"));
  Play("expect has inv_lockknob_ext");
}

// The terrace's bubble pops out at each opening and folds at each closing until the bird is set in the nest; the
// crystal falls only after the leaves, and can be taken once the bubble has folded away for good.
TEST_F(BackyardTest, TheBubbleComesAndGoesUntilTheBirdIsSet) {
  StartAt("use_bird_lvl4_ext", BACKYARD);
  Play("wait 1");
  Hand("inv_bird_lvl4_ext");
  for (int opening = 0; opening < 2; ++opening) {
    Play("click gzz_backyard_ext_terrace_ext \n wait 1.2");
    EXPECT_EQ(Bubble().Scale().x, 1);
    EXPECT_TRUE(Bubble().Input());
    Play("click obj_int_frame_subroom_button_zz_terrace_ext \n wait 1.2");
    EXPECT_EQ(Bubble().Scale().x, 0);
    EXPECT_FALSE(Bubble().Input());
  }

  Play("click gzz_backyard_ext_terrace_ext \n wait 1.2 \n use inv_bird_lvl4_ext obj_terrace_ext_use_bird_lvl4_ext");
  Play("wait 3");
  EXPECT_FALSE(Object("spr_terrace_ext_crystal_ext").Input());
  EXPECT_TRUE(Bubble().Exists());
  Play("expect done use_bird_lvl4_ext");
  EXPECT_FALSE(Bubble().Exists());
  EXPECT_TRUE(Object("spr_terrace_ext_crystal_ext").Input());
  Play("click obj_int_frame_subroom_button_zz_terrace_ext \n wait 1 \n click gzz_backyard_ext_terrace_ext \n wait 1.2");
  EXPECT_THAT(CloseUps(), testing::ElementsAre("zz_terrace_ext"));
  EXPECT_FALSE(cmn().interface.IsLocked());
}

// Taken after the crystal, the puzzle piece empties the terrace, which closes and loses its gate.
TEST_F(BackyardTest, ThePuzzlePieceTakenLastEmptiesTheTerrace) {
  StartAt("use_crystal_ext", BACKYARD);
  Play("wait 1 \n click gzz_backyard_ext_terrace_ext \n click spr_terrace_ext_collect2_item_19 \n wait 2");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
  EXPECT_FALSE(Object("gzz_backyard_ext_terrace_ext").Exists());
}

}  // namespace
}  // namespace casebook
