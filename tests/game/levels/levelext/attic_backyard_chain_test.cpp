// The attic and the backyard played with their real neighbours, in the chapter's order: from the top of the kitchen's
// ladder, by the stretches of the walkthrough and the ways between the rooms, to the final fight and the credits.
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

using AtticAndBackyardChainTest = LevelExtTest;

TEST_F(AtticAndBackyardChainTest, TheLadderLeadsThroughTheAtticAndTheBackyardToTheCredits) {
  // A stretch, or the way from one room to the next.
  const std::vector<std::string> lines{
      "attic_arrival",
      "click grm_attic_ext_kitchen_ext",
      "kitchen_claxon",
      "attic_claxon",
      "click grm_attic_ext_kitchen_ext \n expect room rm_kitchen_ext \n click grm_kitchen_ext_garden_ext",
      "garden_triangle",
      "click grm_kitchen_ext_attic_ext",
      "attic_nailpuller",
      "click grm_attic_ext_kitchen_ext",
      "kitchen_wrench",
      "attic_wrench",
      "stick",
      "attic_hole",
      "chest",
      "click obj_int_dialog_task",  // The chisel brings the next task.
      "click grm_attic_ext_kitchen_ext \n expect room rm_kitchen_ext \n click grm_kitchen_ext_garden_ext",
      "garden_pickaxe",
      "click grm_kitchen_ext_attic_ext",
      "attic_pickaxe",
      "backyard_arrival",
      "backyard_wrench",
      "click grm_backyard_ext_attic_ext",
      "attic_girlsign",
      "click grm_attic_ext_backyard_ext",
      "backyard_lockknob",
      "scaryshed_ext",
      "backyard_seeds",
      "brittleamulet",
      "backyard_talisman",
      "bossfight",
  };
  // The puzzle pieces of the rooms before lie where this save leaves them; in the standard edition there are none.
  options.edition = host::Edition::Standard;
  StartAt("opn_attic_ext", "rm_attic_ext");
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    if (line.starts_with("click ")) {
      Play(line);
    } else {
      PlayStretch(line);
    }
  }
  Play("expect done see_outro_lvl4 \n expect room rm_credits");
}

}  // namespace
}  // namespace casebook
