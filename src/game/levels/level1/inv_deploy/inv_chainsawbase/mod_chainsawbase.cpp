// The chainsaw that Brown found. It needs petrol and a blade, in either order.
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Two uses in either order lead to one switch, and the switch leads to the finished saw. Until
// both are done, a press on the switch gets a cough and a remark.
class ChainsawBase final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_chainsaw"});
    const std::string open_cap = Anm("opencap");
    const std::string close_cap = Anm("closecap");
    const std::string fuel = Part("vid", "fuel");
    const std::string blade = Part("vid", "blade");
    const std::string starting = Part("vid", "starting");
    const std::string base = Spr("base");
    const std::string cough = Anm("hh_petrol");
    // Stands in for the real switch, clk_on_chainsaw. The end of the set enables that one and
    // deletes this one, so the two do not answer together.
    const std::string dead_switch = Obj("clk_on_chainsaw_hh");

    OnPress(dead_switch, {Reaction({.text = "bbt_deploy_inv_chainsawbase_hh_petrol",
                                    .sound = "level1/sfx/aud_hh_petrol",
                                    .action = {Play(cough, "hh_petrol")}})});
    // Each use turns the item's glow off unless the other part has already been picked up. With
    // the petrol used and the blade in hand the glow stays, because there is still something to do
    // here.
    UseSet(here, {.uses = {{"petrol",
                            {.wrong = {{.item = "inv_jerrycan", .text = "bbt_deploy_inv_chainsawbase_wrong_use"}},
                             .bar = {Unless("get_chainsawpart", Glow("chainsawbase", false))},
                             .action = {Play(open_cap, "opencap"), Video(fuel), Swap(open_cap, close_cap),
                                        Play(close_cap, "closecap")},
                             .end = {Opaque(close_cap), ToEnd(close_cap), Delete(open_cap, fuel)},
                             .then = {Say("bbt_deploy_inv_chainsawbase_use_petrol_done")}}},
                           {"chainsawpart",
                            {.bar = {Icon("inv_chainsaw"), Unless("get_petrol", Glow("chainsawbase", false))},
                             .action = {Video(blade)},
                             .end = {ToEnd(blade)},
                             .then = {Say("bbt_deploy_inv_chainsawbase_use_chainsawpart_done")}}}},
                  .end = {Enable(Obj("clk_on_chainsaw")), Delete(dead_switch)},
                  .then = {Say("bbt_deploy_inv_chainsawbase_use_all_done")}});

    // The starting video is made opaque before the still parts turn transparent, so the saw does
    // not vanish in between. The end then deletes those parts and leaves the cycle video behind
    // the saw that can be taken.
    Click("on_chainsaw", here,
          {.action = {Opaque(starting), Transparent(base, blade, close_cap, cough), Video(starting)},
           .end = {Takeable(Spr("chainsaw")), Opaque(Part("vid", "cycle")),
                   Delete(base, blade, close_cap, starting, cough)}});

    // The same picture that the bar's icon got when the blade went in.
    PickUp("chainsaw", here, {.picture = IconPath("inv_chainsaw")});
  }
};

}  // namespace

ModuleRow ChainsawBaseItem() { return {"inv_chainsawbase", MakeModule<ChainsawBase>}; }

}  // namespace casebook::level1
