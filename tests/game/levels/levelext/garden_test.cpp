// The garden, stretch by stretch as the walkthrough plays it between the living room's song, the kitchen and the
// attic, and what its rows do out of that order.
#include <string>
#include <vector>

#include "game/kit/steps.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/rules/hints.h"
#include "game/rules/map_rules.h"
#include "game/shared/interface/mod_interface.h"
#include "game/shared/mod_room.h"
#include "game/shared/mod_subroom.h"

namespace casebook {
namespace {

constexpr auto GARDEN = "rm_garden_ext";

class GardenExtTest : public LevelExtTest {
 protected:
  Scenery Garden() {
    return {.roots = {GARDEN, "zz_swing_ext", "zz_window_lvl4_ext", "zz_strangebush_ext", "zz_sandbox_ext"},
            .restless = [](const host::Object& object) {
              return object.Name() == "obj_garden_ext_morph" || object.Name() == "obj_garden_ext_collect";
            }};
  }
  void InTheGarden() { Play("expect room rm_garden_ext \n wait 2"); }
};

// From the first arrival, through the girl, the ghost and the first half of the garden's chain, to the kitchen's
// window; a relaunch in the garden then shows it as play left it.
TEST_F(GardenExtTest, TheArrivalPlaysToTheKitchenAndTheGardenComesBackAsItWasLeft) {
  StartAt("opn_garden_ext", GARDEN);
  PlayStretch("garden_arrival");
  EXPECT_TRUE(IsDone(cmn(), "use_prop_ext"));
  Play("click grm_kitchen_ext_garden_ext");
  ExpectTheSameAfterARelaunch(Garden(), [this] { InTheGarden(); });
}

}  // namespace
}  // namespace casebook
