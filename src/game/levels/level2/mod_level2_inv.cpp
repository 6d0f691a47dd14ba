// The items of chapter 2 that open, and those that come in pieces.
#include "game/levels/level2/mod_level2.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

std::vector<ModuleRow> Views() { return {ListItem(), DeviceItem(), MouldItem(), DynamiteStickItem(), CoilItem()}; }

// Each piece shows its part of the item; all pieces of one item fly in as the whole item's picture.
std::vector<PiecedItem> Pieced() {
  constexpr const char* LEVER = "rm_study2/zz_drawncircle/inv/inv_lever";
  constexpr const char* FEATHER = "rm_study2/zz_drawncircle/inv/inv_feather";
  constexpr const char* FLOWER = "rm_hut2/zz_zivazada/inv/inv_woodenflower";
  constexpr const char* FRAGMENT = "rm_hut2/zz_behindmannequin/inv/inv_hintfragment";
  constexpr const char* PATTERN = "rm_distortedhall/zz_bureau/inv/inv_woodenpattern";
  return {
      {"inv_lever", "anm_lever_num", {{"get_lever1", "inv_lever1", LEVER}, {"get_lever2", "inv_lever2", LEVER}}},
      {"inv_feather",
       "anm_feather_num",
       {{"get_feather1", "inv_feather1", FEATHER},
        {"get_feather2", "inv_feather2", FEATHER},
        {"get_feather3", "inv_feather3", FEATHER}}},
      {"inv_woodenflower",
       "anm_woodenflower_num",
       {{"get_woodenflower1", "inv_woodenflower1", FLOWER},
        {"get_woodenflower2", "inv_woodenflower2", FLOWER},
        {"get_woodenflower3", "inv_woodenflower3", FLOWER}}},
      {"inv_hintfragment",
       "anm_hintfragment_num",
       {{"get_hintfragment1", "inv_hintfragment1", FRAGMENT},
        {"get_hintfragment2", "inv_hintfragment2", FRAGMENT},
        {"get_hintfragment3", "inv_hintfragment3", FRAGMENT}}},
      {"inv_woodenpattern",
       "anm_woodenpattern_num",
       {{"get_woodenpattern1", "inv_woodenpattern1", PATTERN}, {"get_woodenpattern2", "inv_woodenpattern2", PATTERN}}},
  };
}

}  // namespace

ItemTable Items() { return {.views = Views(), .pieced = Pieced()}; }

}  // namespace casebook::level2
