// The greenhouse, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <string>
#include <vector>

#include "game/hud/mod_interface.h"
#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

class GreenhouseTest : public Level2Test {
 protected:
  void Stretch(const std::string& name) { PlayStretch("greenhouse_" + name); }

  // Walks into the greenhouse from wherever the stretch ended, the way a player would.
  void BackInTheGreenhouse() {
    Play("wait 2");
    if (Try("now expect room rm_study2")) Play("click grm_study2_hut2 \n expect room rm_hut2");
    if (Try("now expect room rm_hut2")) Play("click grm_hut2_greenhouse");
    Play("expect room rm_greenhouse \n wait 2");
  }

  void ComesBackAsItWasLeft() {
    ExpectTheSameAfterARelaunch({.roots = {"rm_greenhouse", "zz_smallwindow", "zz_hothouse", "zz_statue_lvl2"},
                                 .blinking = {"obj_greenhouse_morph"}},
                                [this] { BackInTheGreenhouse(); });
  }
};

// Every stretch of the hut, played from the save that the chapter's order leads to; after each, a relaunch shows the
// room and its close-ups as play left them.
TEST_F(GreenhouseTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  PlayEachStretch(
      {
          {"greenhouse_bracelet", "opn_greenhouse", "rm_hut2", {"inv_latch"}},
          {"greenhouse_key", "use_vaseline", "rm_study2", {"inv_vaseline"}},
          {"greenhouse_knob", "use_acid", "rm_greenhouse", {"inv_acid"}},
      },
      [this](const StretchCase&) { ComesBackAsItWasLeft(); });
}

// The bracelet is drawn on the statue's wrist as her hand opens, after a relaunch too, and a line says what it gave.
TEST_F(GreenhouseTest, TheBraceletStaysOnTheStatuesWristAndItsSwanIsTold) {
  StartAt("use_decorativebracelet", "rm_greenhouse");
  Hand("inv_decorativebracelet");
  Play("click gzz_greenhouse_statue_lvl2 \n wait 1");
  Take(Kind::Narration);
  Play(R"(use inv_decorativebracelet obj_statue_lvl2_use_decorativebracelet
          expect done use_decorativebracelet
          wait 0.5
          expect spr_statue_lvl2_bracelet_on.alpha 1)");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_statue_lvl2_use_decorativebracelet_done"));
  Restart();
  Play("click gzz_greenhouse_statue_lvl2 \n wait 1 \n expect spr_statue_lvl2_bracelet_on.alpha 1");
}

// The way through the cabinet ends in the greenhouse, which a line tells of on the first arrival only.
TEST_F(GreenhouseTest, TheFirstArrivalSaysWhereTheCabinetLed) {
  StartAt("opn_greenhouse", "rm_hut2");
  Take(Kind::Narration);
  Play("click grm_hut2_greenhouse \n expect room rm_greenhouse \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_greenhouse_opn"));
  Play(
      "click grm_greenhouse_hut2 \n expect room rm_hut2 \n click grm_hut2_greenhouse \n expect room rm_greenhouse \n "
      "wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::IsEmpty());
}

// The latch opens the small window, and the acid the plinth's little door, each with a line that says what lies behind.
TEST_F(GreenhouseTest, TheLatchSaysWhatTheWindowOpensOn) {
  EachUseSaysWhatItDid("rm_greenhouse", {{"use_latch", "gzz_greenhouse_smallwindow", "inv_latch",
                                          "obj_smallwindow_use_latch", "bbt_smallwindow_use_latch_done", true},
                                         {"use_acid", "gzz_greenhouse_statue_lvl2", "inv_acid",
                                          "obj_statue_lvl2_use_acid", "bbt_statue_lvl2_use_acid_done", true}});
}

// The lamp's stretch ends in the workshop, where the minigame's own stretch goes on.
TEST_F(GreenhouseTest, TheLampLightsTheHothouseAndLeadsIntoItsWorkshop) {
  StartAt("use_lamp", "rm_hut2");
  Hand("inv_lamp");
  Stretch("lamp");
  Play("expect room mg_insidehothouse");
  EXPECT_TRUE(Object("gmg_greenhouse_insidehothouse").Visible());
  EXPECT_FALSE(Object("gzz_greenhouse_hothouse").Exists());
}

// The lit hothouse, its acid taken, answers a press with a line, also after a relaunch.
TEST_F(GreenhouseTest, TheLitHothouseSaysItIsDoneWith) {
  StartAt("use_acid", "rm_greenhouse");
  EXPECT_FALSE(Object("gmg_greenhouse_insidehothouse").Exists());
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    Take(Kind::Narration);
    Play("click obj_greenhouse_clk_hothouse \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_greenhouse_hothouse_done"));
    Restart();
    Play("expect room rm_greenhouse");
  }
}

// The acid eats the plinth's padlock: by the time the little door swings open, no lock is drawn over it or the knob.
TEST_F(GreenhouseTest, TheAcidEatsThePadlockBeforeTheDoorOpens) {
  StartAt("use_acid", "rm_greenhouse");
  Hand("inv_acid");
  Play(R"(click gzz_greenhouse_statue_lvl2
          wait 1.5
          use inv_acid obj_statue_lvl2_use_acid
          wait 1.3)");
  EXPECT_EQ(Object("anm_statue_lvl2_zz_back_lock").Alpha(), 0) << "as the door opens";
  Play("expect done use_acid");
}

}  // namespace
}  // namespace casebook
