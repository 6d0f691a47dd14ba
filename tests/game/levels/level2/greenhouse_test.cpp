// The greenhouse, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"
#include "game/shared/interface/mod_interface.h"

namespace casebook {
namespace {

class GreenhouseTest : public Level2Test {
 protected:
  void Stretch(const std::string& name) {
    Play("include " + std::filesystem::absolute("tests/walkthroughs/level2/greenhouse_" + name + ".play").string());
  }

  // What the room and its close-ups show and let the player press, object by object: seen, pressed, opaque.
  std::map<std::string, std::string> Looks() {
    std::map<std::string, std::string> looks;
    for (const char* root : {"rm_greenhouse", "zz_smallwindow", "zz_hothouse", "zz_statue_lvl2"}) {
      Gather(Object(root), looks);
    }
    return looks;
  }

  // Walks into the greenhouse from wherever the stretch ended, the way a player would.
  void BackInTheGreenhouse() {
    Play("wait 2");
    if (Try("now expect room rm_study2")) Play("click grm_study2_hut2 \n expect room rm_hut2");
    if (Try("now expect room rm_hut2")) Play("click grm_hut2_greenhouse");
    Play("expect room rm_greenhouse \n wait 2");
  }

  void ComesBackAsItWasLeft() {
    BackInTheGreenhouse();
    const auto before = Looks();
    Restart();
    BackInTheGreenhouse();
    const auto after = Looks();
    for (const auto& [name, look] : before) {
      const auto found = after.find(name);
      EXPECT_EQ(found == after.end() ? "gone" : found->second, look) << name;
    }
    for (const auto& [name, look] : after) EXPECT_TRUE(before.contains(name)) << name << " came back";
  }

 private:
  void Gather(const host::Object& object, std::map<std::string, std::string>& looks) {
    if (!object.Exists() || object.Name() == "obj_greenhouse_morph") return;  // It blinks.
    // A close-up that has been opened keeps the alpha and input of its zoom, and a loop its frame; neither is seen.
    if (!object.Name().starts_with("zz_")) {
      // A passage's light pulses.
      const bool pulses = object.Name().starts_with("grm_") && object.Name().ends_with("_focus");
      looks[object.Name()] = std::to_string(object.Visible()) + " " + std::to_string(object.Input()) + " " +
                             (pulses ? "" : std::to_string(object.Alpha() > 0));
    }
    for (const std::string& child : object.Children()) Gather(Object(child), looks);
  }
};

// Every stretch of the hut, played from the save that the chapter's order leads to; after each, a relaunch shows the
// room and its close-ups as play left them.
TEST_F(GreenhouseTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first;
    std::vector<std::string> handed;
    std::string starts_in = "rm_hut2";
  };
  for (const Case& each : std::vector<Case>{
           {"bracelet", "opn_greenhouse", {"inv_latch"}},
           {"key", "use_vaseline", {"inv_vaseline"}, "rm_study2"},
           {"knob", "use_acid", {"inv_acid"}, "rm_greenhouse"},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, each.starts_in);
    for (const std::string& item : each.handed) Hand(item);
    Stretch(each.stretch);
    ComesBackAsItWasLeft();
  }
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

}  // namespace
}  // namespace casebook
