// The items of chapter 3 that open, and those that come in pieces.
#include "game/levels/level3/mod_level3.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

// These are module rows like those of the rooms, but they reach the chapter through its item table
// and not through the room list. The wallet and the crumpled paper, for instance, are picked up in
// the courtyard and the back street with their opens flag set.
std::vector<ModuleRow> Views() {
  return {ProtectionAmuletItem(), WalletItem(), RitualGobletItem(), TripodItem(), SachetItem(), CrumpledPaperItem()};
}

// Each piece shows its part of the item; all pieces fly in as the item that is named after the first of them.
std::vector<PiecedItem> Pieced() {
  // A row holds the item's name, the animation for its count, and its pieces, each with a progress
  // step, a sprite and the path of its inventory object. The steps must match those the rooms use:
  // "get_ornamentalvase1" is also one that the courtyard's boxes close-up lists as emptying it.
  // Pieces of one item may lie in different rooms, as the vase's do, and a step need not be a
  // pick-up: the third knight figurine comes with "win_agencygarden".
  return {
      {"inv_knightfigurine1",
       "anm_knightfigurine1_num",
       {{"get_knightfigurine1", "spr_knightfigurine1", "rm_entrancetoheadquarters/zz_sewerage/inv/inv_knightfigurine1"},
        {"get_knightfigurine2", "spr_knightfigurine2", "rm_entrancetoheadquarters/zz_bush/inv/inv_knightfigurine2"},
        {"win_agencygarden", "spr_knightfigurine3", "ho_agencygarden/inv/inv_knightfigurine3"}}},
      {"inv_fuse1",
       "anm_fuse1_num",
       {{"get_fuse1", "spr_fuse1", "rm_entrancetoheadquarters/zz_emblem/inv/inv_fuse1"},
        {"get_fuse2", "spr_fuse2", "rm_entrancetoheadquarters/zz_pedestal/inv/inv_fuse2"}}},
      {"inv_ornamentalvase1",
       "anm_ornamentalvase1_num",
       {{"get_ornamentalvase1", "spr_ornamentalvase1", "rm_courtyard/zz_boxes/inv/inv_ornamentalvase1"},
        {"get_ornamentalvase2", "spr_ornamentalvase2", "rm_storage/zz_stand_lvl3/inv/inv_ornamentalvase2"}}},
      {"inv_badgepart1",
       "anm_badgepart1_num",
       {{"get_badgepart1", "spr_badgepart1", "rm_shadestudy/inv/inv_badgepart1"},
        {"get_badgepart2", "spr_badgepart2", "rm_courtyard/zz_banner/inv/inv_badgepart2"},
        {"get_badgepart3", "spr_badgepart3", "rm_shadestudy/zz_fillingcabinet/inv/inv_badgepart3"}}},
      {"inv_ritualobject1",
       "anm_ritualobject1_num",
       {{"get_ritualobject1", "spr_ritualobject1", "rm_storage/zz_arch/inv/inv_ritualobject1"},
        {"get_ritualobject2", "spr_ritualobject2", "rm_storage/zz_stand_lvl3/inv/inv_ritualobject2"},
        {"get_ritualobject3", "spr_ritualobject3", "rm_shadestudy/zz_fillingcabinet/inv/inv_ritualobject3"}}},
      {"inv_fireamulet1",
       "anm_fireamulet1_num",
       {{"get_fireamulet1", "spr_fireamulet1", "rm_raincliffsquare/zz_fences/inv/inv_fireamulet1"},
        {"get_fireamulet2", "spr_fireamulet2", "rm_drugstore/zz_counter/inv/inv_fireamulet2"}}},
      {"inv_caduceus1",
       "anm_caduceus1_num",
       {{"get_caduceus1", "spr_caduceus1", "rm_backstreet/zz_villains/inv/inv_caduceus1"},
        {"get_caduceus2", "spr_caduceus2", "rm_backstreet/zz_villains/inv/inv_caduceus2"}}},
  };
}

}  // namespace

// Describe() puts this table into the chapter. Both lists are built anew at each call, so no state
// is shared between callers.
ItemTable Items() { return {.views = Views(), .pieced = Pieced()}; }

}  // namespace casebook::level3
