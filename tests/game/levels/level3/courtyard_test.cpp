// The courtyard, stretch by stretch as the walkthrough plays it, with what rooms not played here give handed over.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/kit/steps.h"
#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

constexpr auto COURTYARD = "rm_courtyard";

class CourtyardTest : public Level3Test {
 protected:
  void Stretch(const std::string& name) {
    Play("include " + std::filesystem::absolute("tests/walkthroughs/level3/courtyard_" + name + ".play").string());
  }

  // What the room and its close-ups show and let the player press, object by object: seen, pressed, opaque.
  std::map<std::string, std::string> Looks() {
    std::map<std::string, std::string> looks;
    for (const char* root : {COURTYARD, "zz_thirdfloor", "zz_slope", "zz_boxes", "zz_banner"}) {
      Gather(Object(root), looks);
    }
    return looks;
  }

 private:
  void Gather(const host::Object& object, std::map<std::string, std::string>& looks) {
    if (!object.Exists() || object.Name() == "obj_courtyard_morph" || object.Name() == "obj_courtyard_collect") {
      return;  // They blink.
    }
    // The things that were found go in play, and only hide with their search at a load.
    if (object.Name() == "obj_slope_ho" && IsDone(cmn(), "win_slope")) return;
    if (!object.Name().starts_with("zz_")) {
      looks[object.Name()] = std::to_string(object.Visible()) + " " + std::to_string(object.Input()) + " " +
                             std::to_string(object.Alpha() > 0);
    }
    for (const std::string& child : object.Children()) Gather(Object(child), looks);
  }
};

// Each stretch, played from the save that the chapter's order leads to; a relaunch then shows the courtyard and its
// close-ups as play left them.
TEST_F(CourtyardTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first, starts_in;
    std::vector<std::string> handed;
  };
  for (const Case& each : std::vector<Case>{
           {"arrival", "opn_courtyard", "rm_entrancetoheadquarters", {}},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, each.starts_in);
    for (const std::string& item : each.handed) Hand(item);
    Stretch(each.stretch);
    Play("expect room rm_courtyard \n wait 2");
    const auto before = Looks();
    Restart();
    Play("expect room rm_courtyard \n wait 2");
    const auto after = Looks();
    for (const auto& [name, look] : before) {
      const auto found = after.find(name);
      EXPECT_EQ(found == after.end() ? "gone" : found->second, look) << name;
    }
    for (const auto& [name, look] : after) EXPECT_TRUE(before.contains(name)) << name << " came back";
  }
}

}  // namespace
}  // namespace casebook
