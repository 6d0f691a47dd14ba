// The flare gun from the car. It breaks open, takes the flare from James's suitcase and snaps shut, loaded.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// What the player may carry while the gun stands open and the flare is still to be found. Each of them tried on the
// empty chamber is told what the chamber takes and where one may be.
constexpr const char* CARRIED_MEANWHILE[] = {
    "inv_luminantliquid_ext", "inv_glue_ext",       "inv_statuepart_ext", "inv_gear_ext",
    "inv_valve_lvl4_ext",     "inv_goldenknob_ext", "inv_wires_ext",      "inv_jamessmonogram_ext",
};

class FlareGun final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_loadedflaregun_ext"});
    const std::string open = Anm("open");
    const std::string cartridge = Anm("patron");
    const std::string close = Anm("close");
    const std::string loaded = Spr("loadedflaregun_ext");

    const std::string chamber = Anm("hh_patron");
    const Steps chamber_shakes{Play(chamber, "hh_patron")};

    // The chamber shows only once the barrel has broken open: shut, the gun has nothing to put anything in.
    Click("flaregun", here,
          {.begin = {Icon("inv_flaregun_ext_1"), Unless("win_jamessuitcase_ext", Glow("flaregun_ext", false))},
           .sound = "levelext/sfx/aud_clk_flaregun_end",
           .action = {Play(open, "open")},
           .end = {Enable(Obj("use_flare_ext")), Show(chamber), ToEnd(open)},
           .then = {Say("bbt_deploy_inv_flaregun_ext_clk_flaregun")}});

    std::vector<WrongItem> not_a_flare;
    for (const char* item : CARRIED_MEANWHILE) {
      not_a_flare.push_back({.item = item,
                             .sound = "levelext/sfx/aud_hh_use_flare_ext",
                             .action = chamber_shakes,
                             .text = "bbt_deploy_inv_flaregun_ext_use_flare_ext_wrong"});
    }
    Use("flare_ext", here,
        {.guard = Done("clk_flaregun"),
         .wrong = not_a_flare,
         .begin = {Res(here.way.zz_gate, "assets/levels/levelext/rm_jamescar_ext/zz_pocket_ext/inv/inv_flaregun_ext"),
                   Delete(chamber), Show(cartridge)},
         .action = {Play(cartridge, "patron"), Delete(open, cartridge), Show(close), Play(close, "close")},
         // The loaded gun takes the place of the open one and its barrel.
         .end = {Takeable(loaded), Show(loaded), Delete(open, cartridge, close, Spr("gun"))},
         .then = {Say("bbt_deploy_inv_flaregun_ext_use_flare_ext_done")},
         .feedback = chamber_shakes});

    PickUp("loadedflaregun_ext", here);
  }
};

}  // namespace

ModuleRow FlareGunItem() { return {"inv_flaregun_ext", MakeModule<FlareGun>}; }

}  // namespace casebook::levelext
