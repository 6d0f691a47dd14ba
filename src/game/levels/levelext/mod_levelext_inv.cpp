// The items of the bonus chapter that open, and those that come in pieces.
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// These rows have the same type as the rooms' rows, but they reach the chapter through its item
// table, not through its room list.
std::vector<ModuleRow> Views() {
  return {FlareGunItem(), RecordItem(), DollItem(), ChestItem(), StickItem(), BrittleAmuletItem()};
}

// Each piece shows its part of the item; the pieces share the item's slot, which can be dragged once all are there.
std::vector<PiecedItem> Pieced() {
  // A row holds the item's name, its animation and then its pieces, each with an event, a sprite
  // and a path. The event must match the pickup in the room: the attic's
  // PickUp("musicalnote2_ext") goes with "get_musicalnote2_ext". Paths are written out because the
  // piece's number does not give them: a first piece's path ends in the item's plain name, later
  // ones carry their number, yet both batteries share one path.
  return {
      {"inv_signpart_ext",
       "anm_signpart_ext_num",
       {{"get_signpart1_ext", "spr_signpart1_ext", "rm_livingroom_ext/zz_hangman_ext/inv/inv_signpart_ext"},
        {"get_signpart2_ext", "spr_signpart2_ext", "rm_livingroom_ext/inv/inv_signpart2_ext"}}},
      {"inv_gear_ext",
       "anm_gear_ext_num",
       {{"get_gear1_ext", "spr_gear1_ext", "rm_porch_ext/zz_sign_lvl4_ext/inv/inv_gear_ext"},
        {"get_gear2_ext", "spr_gear2_ext", "rm_livingroom_ext/inv/inv_gear2_ext"},
        {"get_gear3_ext", "spr_gear3_ext", "rm_porch_ext/inv/inv_gear3_ext"}}},
      {"inv_battery_lvl4_ext",
       "anm_battery_lvl4_ext_num",
       {{"get_battery1_lvl4_ext", "spr_battery1_lvl4_ext", "rm_garden_ext/zz_window_lvl4_ext/inv/inv_battery_lvl4_ext"},
        {"get_battery2_lvl4_ext", "spr_battery2_lvl4_ext",
         "rm_garden_ext/zz_window_lvl4_ext/inv/inv_battery_lvl4_ext"}}},
      {"inv_musicalnote_ext",
       "anm_musicalnote_ext_num",
       {{"get_musicalnote1_ext", "spr_musicalnote1_ext", "inv_deploy/inv_doll_lvl4_ext/inv/inv_musicalnote_ext"},
        {"get_musicalnote2_ext", "spr_musicalnote2_ext", "rm_attic_ext/inv/inv_musicalnote2_ext"},
        {"get_musicalnote3_ext", "spr_musicalnote3_ext", "rm_kitchen_ext/inv/inv_musicalnote3_ext"}}},
      {"inv_knob_ext",
       "anm_knob_ext_num",
       {{"get_knob1_ext", "spr_knob1_ext", "rm_garden_ext/zz_sandbox_ext/inv/inv_knob_ext"},
        {"get_knob2_ext", "spr_knob2_ext", "rm_kitchen_ext/inv/inv_knob2_ext"}}},
      {"inv_girlsign_ext",
       "anm_girlsign_ext_num",
       {{"get_girlsign1_ext", "spr_girlsign1_ext", "rm_garden_ext/inv/inv_girlsign_ext"},
        {"get_girlsign2_ext", "spr_girlsign2_ext", "rm_backyard_ext/inv/inv_girlsign2_ext"},
        {"get_girlsign3_ext", "spr_girlsign3_ext", "rm_backyard_ext/inv/inv_girlsign3_ext"}}},
  };
}

}  // namespace

// Describe() calls this for the chapter's items, and each call builds both lists anew. Designated
// initializers must follow the order in which ItemTable declares its fields, so views stays before
// pieced.
ItemTable Items() { return {.views = Views(), .pieced = Pieced()}; }

}  // namespace casebook::levelext
