// The hotel's second floor, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"
#include "game/shared/interface/mod_interface.h"

namespace casebook {
namespace {

class SecondFloorTest : public Level2Test {
 protected:
  void Stretch(const std::string& name) { PlayStretch("secondfloor_" + name); }

  void ComesBackAsItWasLeft() {
    ExpectTheSameAfterARelaunch({.roots = {"rm_secondfloor", "zz_fallenchandelier", "zz_hotelcrest",
                                           "zz_stainedglasswindow", "zz_coffeetable", "zz_window"},
                                 .blinking = {"obj_secondfloor_morph"},
                                 .lights_pulse = false},
                                [this] { Play("expect room rm_secondfloor \n wait 2"); });
  }
};

// Every stretch of the room, played from the
// save that the chapter's order leads to; and after each, a relaunch shows the room and its close-ups as play left
// them.
TEST_F(SecondFloorTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first;
    std::vector<std::string> handed;
    std::string ends_in = "rm_secondfloor";
  };
  for (const Case& each : std::vector<Case>{
           {"arrival", "opn_secondfloor", {}},
           {"crest", "use_boxpommel", {"inv_boxpommel", "inv_hotellogopart1"}, "mg_crest"},
           {"fuse", "use_sharpshard", {}},
           {"blast", "use_dynamite", {"inv_dynamite", "inv_matchesreal"}},
           {"globe", "use_activatorpart", {"inv_activatorpart"}},
           {"glass",
            "use_stainedglasswindowpart1",
            {"inv_stainedglasswindowpart1", "inv_stainedglasswindowpart2", "inv_stainedglasswindowpart3"}},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, "rm_secondfloor");
    for (const std::string& item : each.handed) Hand(item);
    Stretch(each.stretch);
    Play("expect room " + each.ends_in);
    if (each.ends_in != "rm_secondfloor") continue;
    ComesBackAsItWasLeft();
  }
}

// The crest's gate goes only with the second part of the logo.
TEST_F(SecondFloorTest, OnePartOfTheLogoLeavesTheCrestOpen) {
  StartAt("use_boxpommel", "rm_secondfloor");
  Hand("inv_hotellogopart1");
  Play(R"(use inv_hotellogopart1 gzz_secondfloor_hotelcrest
          use inv_hotellogopart1 obj_hotelcrest_use_hotellogopart1
          expect done use_hotellogopart1
          wait 1
          expect room rm_secondfloor
          expect gzz_secondfloor_hotelcrest.exists true
          expect gmg_secondfloor_crest.visible false)");
  EXPECT_TRUE(Try("now click obj_hotelcrest_use_hotellogopart2")) << "the crest stays open for the second part";
}

// The shard leaves the bar only with the last of its three uses.
TEST_F(SecondFloorTest, TheShardStaysInTheBarForItsUseInTheHall) {
  StartAt("use_sharpshard", "rm_secondfloor");
  Stretch("fuse");
  Play("expect has inv_sharpshard");
}

// A drop that the room refuses leaves the item in the bar and the room as it was.
TEST_F(SecondFloorTest, GuardedUsesAnswerNoUntilTheirTimeComes) {
  StartAt("opn_secondfloor", "rm_secondfloor");
  Hand("inv_activatorpart");
  Hand("inv_matchesreal");
  Play(R"(use inv_activatorpart gzz_secondfloor_coffeetable
          wait 1
          expect has inv_activatorpart
          use inv_matchesreal obj_secondfloor_use_dynamite
          wait 1
          expect has inv_matchesreal
          expect not done use_matchesreal)");
  EXPECT_FALSE(Try("now click spr_coffeetable_dynamitestick")) << "the coffee table did not open for the activator";
  EXPECT_FALSE(cmn().interface.IsLocked());
}

}  // namespace
}  // namespace casebook
