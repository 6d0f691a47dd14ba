// The mould from the hotel's sign. Molten tin goes in, cold water hardens it, and out comes a copy of a key.
#include "game/kit/item_view.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr auto POUR_HOLE = "obj_deploy_inv_mould_use_fierytin_hole";

class Mould final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_keycopy"});
    const std::string opening = Anm("mould_open");
    const std::string closing = Anm("mould_close");
    const std::string opening_again = Anm("mould_open_2");
    const std::string lava = Part("vid", "lava");
    const std::string heating = Part("vid", "heating");
    const std::string water = Part("vid", "water");
    const std::string key = Spr("keycopy");

    Click("mould_cap", here,
          {.area = Obj("clk_cap"),
           .begin = {Icon("inv_mould2"), MarkerRule()},
           .action = {Play(opening, "mould_open")},
           .end = {Enable(Obj("use_fierytin"), Obj("use_fierytin_hole")), Opaque(closing), Delete(opening)}});

    // The tin may be poured into the lifted cap's pour hole as well as into the hollow: the cap comes down over it.
    Use("fierytin", here,
        {.also_place = POUR_HOLE,
         .guard = Done("clk_mould_cap"),
         .begin = {Opaque(lava), Icon("inv_mould3"), MarkerRule()},
         .action = {Video(lava), Play(closing, "mould_close"), Opaque(heating), Video(heating)},
         .end = {Enable(Obj("use_coldwater")), Opaque(water, Anm("hot")), Show(key),
                 Delete(lava, Anm("hh"), heating, closing)},
         .then = {Say("bbt_deploy_inv_mould_use_fierytin_done")}});

    Use("coldwater", here,
        {.guard = Done("use_fierytin"),
         .begin = {Opaque(opening_again), Delete(Anm("hot")), Icon("inv_mould4"), MarkerRule()},
         .action = {Video(water), Delete(water), Play(opening_again, "mould_open")},
         .end = {Input(key), Activate(key), ToEnd(opening_again), Delete(water)},
         .then = {Say("bbt_deploy_inv_mould_use_coldwater_done")}});

    PickUp("keycopy", here);
  }

  // The mould stops glowing in the bar unless the player holds what it takes next, or the key waits in it. The flags
  // are read as they stand: in play a step comes before its own event is marked.
  static Step MarkerRule() {
    const Condition tin_waits = Done("get_fierytin") && !Done("use_fierytin");
    const Condition water_waits = Done("get_coldwater", "get_fierytin") && !Done("use_coldwater");
    return If(!(tin_waits || water_waits || Done("use_fierytin", "use_coldwater")), {Glow("mould", false)});
  }
};

}  // namespace

ModuleRow MouldItem() { return {"inv_mould", MakeModule<Mould>}; }

}  // namespace casebook::level2
