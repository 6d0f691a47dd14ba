// The flare gun from the car. It breaks open, takes the flare from James's suitcase and snaps shut, loaded.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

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

    Click("flaregun", here,
          {.begin = {Icon("inv_flaregun_ext_1"), Unless("win_jamessuitcase_ext", Glow("flaregun_ext", false))},
           .sound = "levelext/sfx/aud_clk_flaregun_end",
           .action = {Play(open, "open")},
           .end = {Enable(Obj("use_flare_ext")), ToEnd(open)}});

    Use("flare_ext", here,
        {.guard = Done("clk_flaregun"),
         .begin = {Res(here.way.zz_gate, "assets/levels/levelext/rm_jamescar_ext/zz_pocket_ext/inv/inv_flaregun_ext"),
                   Delete(Anm("hh_patron")), Show(cartridge)},
         .action = {Play(cartridge, "patron"), Delete(open, cartridge), Show(close), Play(close, "close")},
         // The loaded gun takes the place of the open one and its barrel.
         .end = {Takeable(loaded), Show(loaded), Delete(open, cartridge, close, Spr("gun"))},
         .feedback = {Play(Anm("hh_patron"), "hh_patron")}});

    PickUp("loadedflaregun_ext", here);
  }
};

}  // namespace

ModuleRow FlareGunItem() { return {"inv_flaregun_ext", MakeModule<FlareGun>}; }

}  // namespace casebook::levelext
