// The hut, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"
#include "game/shared/interface/mod_interface.h"

namespace casebook {
namespace {

class Hut2Test : public Level2Test {
 protected:
  void Stretch(const std::string& name) {
    Play("include " + std::filesystem::absolute("tests/walkthroughs/level2/hut2_" + name + ".play").string());
  }

  // What the room and its close-ups show and let the player press, object by object: seen, pressed, opaque.
  std::map<std::string, std::string> Looks() {
    std::map<std::string, std::string> looks;
    for (const char* root : {"rm_hut2", "zz_cabinetatdesk", "zz_box_lvl2", "zz_zivazada", "zz_behindmannequin"}) {
      Gather(Object(root), looks);
    }
    return looks;
  }

  void ComesBackAsItWasLeft() {
    Play("wait 6");  // Ziva's line, if she has just been asked, is over.
    const auto before = Looks();
    Restart();
    Play("expect room rm_hut2 \n wait 2");
    const auto after = Looks();
    for (const auto& [name, look] : before) {
      const auto found = after.find(name);
      EXPECT_EQ(found == after.end() ? "gone" : found->second, look) << name;
    }
    for (const auto& [name, look] : after) EXPECT_TRUE(before.contains(name)) << name << " came back";
  }

 private:
  void Gather(const host::Object& object, std::map<std::string, std::string>& looks) {
    if (!object.Exists() || object.Name() == "obj_hut2_morph") return;  // It blinks.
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
TEST_F(Hut2Test, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first;
    std::vector<std::string> handed;
    std::string starts_in = "rm_hut2";
  };
  for (const Case& each : std::vector<Case>{
           {"arrival", "opn_hut2", {}},
           {"box", "use_keywithtrinket", {"inv_keywithtrinket"}},
           {"clefs", "use_trebleclef", {"inv_trebleclef"}, "rm_study2"},
           {"rescue", "use_tuningfork", {"inv_tuningfork"}},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, each.starts_in);
    for (const std::string& item : each.handed) Hand(item);
    Stretch(each.stretch);
    ComesBackAsItWasLeft();
  }
}

}  // namespace
}  // namespace casebook
