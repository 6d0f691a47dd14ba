// The coil of rope from the shackles. Its old hook comes off, and the hook from the fountain goes on.
#include "game/kit/item_view.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

class Coil final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_ropewithhook"});
    const std::string untie = Anm("coil_untie");
    const std::string tie = Anm("coil_tie");

    Click("old_hook", here,
          {.bar = {Unless("get_hook", Glow("coil", false))},
           .begin = {Icon("inv_coil_2")},
           .action = {Play(untie, "coil_untie")},
           .end = {Enable(Obj("use_hook")), Opaque(tie), Delete(untie)}});

    Use("hook", here,
        {.guard = Done("clk_old_hook"),
         .action = {Play(tie, "coil_tie")},
         .end = {ToEnd(tie), Takeable(Spr("ropewithhook"))},
         .then = {Say("bbt_deploy_inv_coil_use_hook_done")}});

    PickUp("ropewithhook", here);
  }
};

}  // namespace

ModuleRow CoilItem() { return {"inv_coil", MakeModule<Coil>}; }

}  // namespace casebook::level2
