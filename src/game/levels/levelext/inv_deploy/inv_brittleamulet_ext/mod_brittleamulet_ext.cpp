// The brittle amulet from the backyard. The luminous liquid lights it up, the crystal sets into it, and it is the
// talisman that opens the last fight.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// Plays the amulet's view as a chain in which each step prepares the next. The end of the liquid
// step enables the crystal's target, and the end of the crystal step makes the talisman takeable.
class BrittleAmulet final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    // Must match the pick-up at the end of the script: talisman_ext there gives get_talisman_ext
    // here.
    EmptiedBy({"get_talisman_ext"});
    const std::string back = Anm("back");
    const std::string glowing = Part("vid", "amulet");
    const std::string crystal = Anm("crystal");
    const std::string talisman = Spr("talisman_ext");

    // The glow goes out only while the crystal has not been picked up; with it already in hand,
    // the amulet has a further use and stays lit.
    Use("luminantliquid_ext", here,
        {.begin = {Delete(Anm("xx_lightbottle")), Unless("get_crystal_ext", Glow("brittleamulet_ext", false))},
         .action = {Transparent(back), Opaque(glowing), Video(glowing)},
         .end = {Opaque(crystal), Enable(Obj("use_crystal_ext")), Delete(back, glowing)},
         .then = {Say("bbt_deploy_inv_brittleamulet_ext_use_luminantliquid_ext_done")},
         .feedback = {Play(Anm("xx_lightbottle"), "xx_lightbottle")}});

    // The guard keeps the order, as the crystal animation played here turns opaque only when the
    // liquid step ends.
    Use("crystal_ext", here,
        {.guard = Done("use_luminantliquid_ext"),
         .action = {Play(crystal, "crystal")},
         .end = {Takeable(talisman), Show(talisman), ToEnd(crystal), Show(Anm("crystal_add")),
                 Activate(Anm("crystal_add")), Delete(Anm("xx_crystal"))},
         .then = {Say("bbt_deploy_inv_brittleamulet_ext_use_crystal_ext_done")},
         .feedback = {Play(Anm("xx_crystal"), "xx_crystal")}});

    PickUp("talisman_ext", here);
  }
};

}  // namespace

ModuleRow BrittleAmuletItem() { return {"inv_brittleamulet_ext", MakeModule<BrittleAmulet>}; }

}  // namespace casebook::levelext
