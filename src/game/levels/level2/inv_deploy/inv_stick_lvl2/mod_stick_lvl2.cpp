// The empty dynamite stick from the second floor. Gunpowder and a fuse make it whole.
#include "game/kit/item_view.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

// The module is registered as inv_stick_lvl2, but the gate and the replaced picture go by this
// name.
constexpr const char* STICK = "inv_dynamitestick";

class DynamiteStick final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  // The steps form a chain: each one's end enables the place for the next, and each guard asks for
  // the step before, so powder cannot go in before the cup is off, nor the fuse before the powder.
  void Script() override {
    here.way.zz_gate = STICK;  // Its view is the stick's, under a name of its own.
    EmptiedBy({"get_dynamite"});
    const std::string cap = Anm("cap_open");
    const std::string cup = Anm("cup_close");
    const std::string powder = Anm("gunpowder");
    const std::string wick = Anm("wick");

    // The glow goes out here unless the gunpowder has already been picked up and can be used next.
    Click("dynamite_cup", here,
          {.area = Obj("clk_cup"),
           .bar = {Unless("get_gunpowder", Glow("dynamitestick", false))},
           .begin = {Icon("inv_stick_lvl_2_2")},
           .action = {Play(cap, "cap_open")},
           .end = {Enable(Obj("use_gunpowder")), Opaque(cup), Delete(cap)}});

    // The same rule with the fuse: if the player already has it, the glow is left alone.
    Use("gunpowder", here,
        {.guard = Done("clk_dynamite_cup"),
         .bar = {Unless("get_fuse", Glow("dynamitestick", false))},
         .begin = {Res(STICK, "assets/levels/level2/rm_secondfloor/zz_coffeetable/inv/inv_dynamitestick")},
         .action = {Play(powder, "gunpowder"), Play(cup, "cup_close")},
         .end = {Enable(Obj("use_fuse")), ToEnd(cup), Opaque(wick), Delete(powder)}});

    // The glow is switched on, as the finished dynamite now waits to be taken.
    Use("fuse", here,
        {.guard = Done("use_gunpowder"),
         .bar = {Glow("dynamitestick")},
         .action = {Play(wick, "wick")},
         .end = {Takeable(Spr("dynamite")), ToEnd(wick)},
         .then = {Say("bbt_deploy_inv_stick_lvl2_use_fuse_done")}});

    PickUp("dynamite", here);
  }
};

}  // namespace

ModuleRow DynamiteStickItem() { return {"inv_stick_lvl2", MakeModule<DynamiteStick>}; }

}  // namespace casebook::level2
