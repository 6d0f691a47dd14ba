// The doll from the garden. Its head comes off on a musical note and its body opens on a battery, in either order; it
// leaves the bar once both are out.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

class Doll final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_battery2_lvl4_ext", "get_musicalnote1_ext"});
    const std::string head = Anm("head");
    const std::string body = Anm("body");
    const std::string note = Spr("musicalnote1_ext");
    const std::string battery = Spr("battery2_lvl4_ext");

    PickUp("battery2_lvl4_ext", here);
    const Step take_note = PickUp("musicalnote1_ext", here);

    // The head lets the note fall out into the bar.
    Click("doll_lvl4", here,
          {.begin = {If(Done("clk_doll_lvl4_2"), {Icon("inv_doll_lvl4_ext_2")}, {Icon("inv_doll_lvl4_ext_3")})},
           .action = {Play(head, "head")},
           .end = {Takeable(note), ToEnd(head)},
           .then = {take_note, Say("bbt_deploy_inv_doll_lvl4_ext_clk_doll_lvl4")}});
    Click("doll_lvl4_2", here,
          {.area = Obj("clk_doll2_lvl4"),
           .begin = {If(Done("clk_doll_lvl4"), {Icon("inv_doll_lvl4_ext_2")}, {Icon("inv_doll_lvl4_ext_1")})},
           .action = {Play(body, "body")},
           .end = {Takeable(battery), ToEnd(body)},
           .then = {Say("bbt_deploy_inv_doll_lvl4_ext_clk_doll_lvl4_2")}});
  }
};

}  // namespace

ModuleRow DollItem() { return {"inv_doll_lvl4_ext", MakeModule<Doll>}; }

}  // namespace casebook::levelext
