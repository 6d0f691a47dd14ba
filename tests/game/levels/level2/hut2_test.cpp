// The hut, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"
#include "game/shared/interface/mod_interface.h"

namespace casebook {
namespace {

class Hut2Test : public Level2Test {
 protected:
  void Stretch(const std::string& name) { PlayStretch("hut2_" + name); }

  void ComesBackAsItWasLeft() {
    Play("wait 4");  // With the two below, Ziva's line, if she has just been asked, is over.
    ExpectTheSameAfterARelaunch(
        {.roots = {"rm_hut2", "zz_cabinetatdesk", "zz_box_lvl2", "zz_zivazada", "zz_behindmannequin"},
         .restless = [](const host::Object& object) { return object.Name() == "obj_hut2_morph"; },  // It blinks.
         .lights_pulse = true},
        [this] { Play("expect room rm_hut2 \n wait 2"); });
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
