// The items of chapter 1 that open, and those that come in pieces.
#include "game/levels/level1/mod_level1.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Each row comes from a function declared in modules.h, so an item that opens needs both its
// declaration there and its entry here.
std::vector<ModuleRow> Views() {
  return {
      DeviceItem(),       Device2Item(),     StrangePaperItem(), JamesInfoItem(), CrumpledPhotoItem(),
      ChainsawBaseItem(), PrisonerBoxItem(), BrownInfoItem(),    EnvelopeItem(),  VillainDiaryItem(),
  };
}

// Each row gives an item, the animation for its count and its pieces; each piece is an event, an
// object name and a path. The lion's head, for example, has two: get_lionhead1 from the palace
// hall and get_lionhead2 from the piano in the chambers, whose script then uses the whole item
// under the name lionhead. An event need not be a pick-up: the second mosaic part comes with
// win_jamesinfo and the second cryptex part with win_villainstash. Only the battery and the box
// lock part fill the last field. The names are plain strings, so the compiler catches no
// misspelling.
std::vector<PiecedItem> Pieced() {
  return {
      {"inv_guardsmanfigurine",
       "anm_guardsmanfigurine_num",
       {{"get_guardsmanfigurine1", "inv_guardsmanfigurine2",
         "rm_palacehall/zz_chambersdoor/inv/inv_guardsmanfigurine1"},
        {"get_guardsmanfigurine2", "inv_guardsmanfigurine1",
         "rm_palacehall/zz_chambersdoor/inv/inv_guardsmanfigurine2"}}},
      {"inv_mosaicpart",
       "anm_mosaicpart_num",
       {{"get_mosaicpart1", "inv_mosaicpart1", "rm_palacehall/zz_table/inv/inv_mosaicpart1"},
        {"win_jamesinfo", "inv_mosaicpart2", "inv_deploy/inv_jamesinfo/inv/inv_mosaicpart2"},
        {"get_mosaicpart3", "inv_mosaicpart3", "rm_palacehall/zz_royalportrait/inv/inv_mosaicpart3"}}},
      {"inv_lionhead",
       "anm_lionhead_num",
       {{"get_lionhead1", "inv_lionhead1", "rm_palacehall/zz_royalportrait/inv/inv_lionhead1"},
        {"get_lionhead2", "inv_lionhead2", "rm_chambers/zz_piano/inv/inv_lionhead2"}}},
      {"inv_swan",
       "anm_swan_num",
       {{"get_goldenswan", "inv_goldenswan", "rm_chambers/zz_piano/inv/inv_goldenswan"},
        {"get_solverswan", "inv_solverswan", "rm_chambers/zz_clock/inv/inv_solverswan"}}},
      {"inv_battery",
       "anm_battery_num",
       {{"get_battery1", "inv_battery1", "rm_chambers/zz_boudoir/inv/inv_battery1"},
        {"get_battery2", "inv_battery2", "rm_chambers/zz_boudoir/inv/inv_battery2"}},
       "device"},
      {"inv_pairedkey1",
       "anm_pairedkey_num",
       {{"get_pairedkey1", "spr_pairedkey1", "rm_complexbuilding/zz_elevator/inv/inv_pairedkey1"},
        {"get_pairedkey2", "spr_pairedkey2", "rm_pier/zz_statue/inv/inv_pairedkey2"}}},
      {"inv_boxlockpart1",
       "anm_boxlockpart_num",
       {{"get_boxlockpart1", "spr_boxlockpart1", "rm_complexbuilding/zz_elevator/inv/inv_boxlockpart1"},
        {"get_boxlockpart2", "spr_boxlockpart2", "rm_complexbuilding/zz_cart/inv/inv_boxlockpart2"},
        {"get_boxlockpart3", "spr_boxlockpart3", "rm_pier/zz_statue/inv/inv_boxlockpart3"}},
       "prisonerbox"},
      {"inv_flask1",
       "anm_flask_num",
       {{"get_flask1", "spr_flask1", "rm_complexbuilding/zz_stand/inv/inv_flask1"},
        {"get_flask2", "spr_flask2", "rm_study/zz_camera/inv/inv_flask2"},
        {"get_flask3", "spr_flask3", "rm_complexbuilding/zz_celldoor/inv/inv_flask"}}},
      {"inv_punchcard1",
       "anm_punchcard_num",
       {{"get_punchcard1", "spr_punchcard1", "inv_deploy/inv_browninfo/inv/inv_punchcard1"},
        {"get_punchcard2", "spr_punchcard2", "rm_pier/zz_statue/inv/inv_punchcard2"}}},
      {"inv_medicalcross1",
       "anm_medicalcross_num",
       {{"get_medicalcross1", "spr_medicalcross1", "rm_townentrance/inv/inv_medicalcross1"},
        {"get_medicalcross2", "spr_medicalcross2", "rm_townentrance/zz_sign/inv/inv_medicalcross2"},
        {"get_medicalcross3", "spr_medicalcross3", "rm_townentrance/zz_hydrant/inv/inv_medicalcross3"}}},
      {"inv_coin1",
       "anm_coin_num",
       {{"get_coin1", "spr_coin1", "rm_street/zz_phonebooth/inv/inv_coin1"},
        {"get_coin2", "spr_coin2", "rm_townentrance/zz_ambulance/inv/inv_coin2"}}},
      {"inv_glasseye1",
       "anm_glasseye_num",
       {{"get_glasseye1", "spr_glasseye1", "rm_shack/zz_familyphoto/inv/inv_glasseye1"},
        {"get_glasseye2", "spr_glasseye2", "rm_shack/zz_mannequin/inv/inv_glasseye2"}}},
      {"inv_cryptex1",
       "anm_cryptex_num",
       {{"get_cryptex1", "spr_cryptex1", "rm_shack/zz_shelves/inv/inv_cryptex1"},
        {"win_villainstash", "spr_cryptex2", "ho_villainstash/inv/inv_cryptex2"}}},
  };
}

}  // namespace

// The two lists are independent: an item that opens stands in Views, one gathered from pieces in
// Pieced, and neither list is derived from the other. Both are built anew at each call and handed
// over by value.
ItemTable Items() { return {.views = Views(), .pieced = Pieced(), .sparkles_follow_mode = true}; }

}  // namespace casebook::level1
