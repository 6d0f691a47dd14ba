// The attic, stretch by stretch as the walkthrough plays it, with what the kitchen and the garden would give handed
// over; and the slats in the kids' bed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/levels/levelext/levelext_test.h"
#include "game/shared/mod_subroom.h"

namespace casebook {
namespace {

constexpr auto ATTIC = "rm_attic_ext";

class AtticTest : public LevelExtTest {
 protected:
  // The room and its close-ups; the morphing object blinks, and the frame of a close-up that has been open stays in it.
  static Scenery Attic() {
    return {.roots = {ATTIC, "zz_pandorabox_ext", "zz_kidsbed_ext", "zz_kidsbed_ext_2", "zz_writingonwall_ext",
                      "zz_hole_lvl4_ext"},
            .restless = [](const host::Object& object) {
              return object.Name() == "obj_attic_ext_morph" ||
                     object.Name().find("int_frame_subroom") != std::string::npos;
            }};
  }
  auto CloseUps() { return cmn().subroom.list_zz(); }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Ext].events[event].done; }
};

// Each stretch, played from the save that the chapter's order leads to, with what other rooms give in the bar; a
// relaunch then shows the attic and its close-ups as play left them.
TEST_F(AtticTest, EachStretchPlaysAndTheAtticComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first;
    std::vector<std::string> items;
  };
  for (const Case& each : std::vector<Case>{
           {"arrival", "opn_attic_ext", {}},
           {"claxon", "use_claxon_ext", {"inv_claxon_ext"}},
           {"nailpuller", "use_nailpuller_ext", {"inv_nailpuller_ext"}},
           {"wrench", "use_wrench_lvl4_ext", {"inv_wrench_lvl4_ext"}},
           {"hole", "use_stickwithhook_ext", {"inv_stickwithhook_ext"}},
           {"girlsign", "use_girlsign_ext", {}},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, ATTIC);
    Play("wait 1");
    for (const std::string& item : each.items) Hand(item);
    PlayStretch("attic_" + each.stretch);
    ExpectTheSameAfterARelaunch(Attic(), [this] { Play("expect room rm_attic_ext \n wait 2"); });
  }
}

// The pickaxe's stretch ends in the backyard, down through the broken planks.
TEST_F(AtticTest, ThePickaxeOpensTheWayDownToTheBackyard) {
  StartAt("use_pickaxe_ext", ATTIC);
  Play("wait 1");
  Hand("inv_pickaxe_ext");
  PlayStretch("attic_pickaxe");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
}

}  // namespace
}  // namespace casebook
