// The backyard, stretch by stretch as the walkthrough plays it, with what the attic and the amulet would give handed
// over.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/levels/levelext/levelext_test.h"
#include "game/shared/mod_subroom.h"

namespace casebook {
namespace {

constexpr auto BACKYARD = "rm_backyard_ext";

class BackyardTest : public LevelExtTest {
 protected:
  static Scenery Backyard() {
    return {.roots = {BACKYARD, "zz_shed_ext", "zz_terrace_ext"}, .restless = [](const host::Object& object) {
              return object.Name() == "obj_backyard_ext_morph" ||
                     object.Name().find("int_frame_subroom") != std::string::npos;
            }};
  }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Ext].events[event].done; }
};

// Each stretch, played from the save that the chapter's order leads to, with what other places give in the bar; a
// relaunch then shows the backyard and its close-ups as play left them.
TEST_F(BackyardTest, EachStretchPlaysAndTheBackyardComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first;
    std::vector<std::string> items;
    std::string before;  // What the walkthrough has done earlier that no event records.
  };
  for (const Case& each : std::vector<Case>{
           {"arrival", "opn_backyard_ext", {}},
           {"wrench", "use_wrench_lvl4_2_ext", {"inv_wrench_lvl4_ext"}},
           {"lockknob", "use_lockknob_ext", {"inv_lockknob_ext"}},
           {"seeds",
            "use_seeds_ext",
            {},
            "click gzz_backyard_ext_terrace_ext \n click spr_terrace_ext_collect2_item_19 \n "
            "click obj_int_frame_subroom_button_zz_terrace_ext"},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, BACKYARD);
    Play("wait 1");
    for (const std::string& item : each.items) Hand(item);
    if (!each.before.empty()) Play(each.before);
    PlayStretch("backyard_" + each.stretch);
    ExpectTheSameAfterARelaunch(Backyard(), [this] { Play("expect room rm_backyard_ext \n wait 2"); });
  }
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

}  // namespace
}  // namespace casebook
