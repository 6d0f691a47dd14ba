// Brown's file on the hospital. Under its two sheets lie a punch card and a page of notes.
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class BrownInfo final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_punchcard1", "get_paper"});

    Click("browninfo_1", here,
          {.bar = {Icon("inv_browninfo2")},
           .action = {Play(Anm("all"), "DoAnim")},
           .end = {Opaque(Obj("all")), Enable(Obj("clk_browninfo_2")), Delete(Anm("all"))}});
    TurnSheet(1, {178, -61}, {-212, -55}, Enable(Obj("clk_browninfo_3")));
    TurnSheet(2, {183, -49}, {-222, -51}, Takeable(Spr("paper"), Spr("punchcard1")));

    PickUp("punchcard1", here);
    PickUp("paper", here);
  }

  // The clicks and the bar's pictures count on from the one that opens the file.
  void TurnSheet(int number, host::Vec2 from, host::Vec2 to, const Step& uncover) {
    const Leaf sheet{Spr("paper", number), static_cast<double>(number), from, to};
    Click("browninfo_" + std::to_string(number + 1), here,
          {.bar = {Icon("inv_browninfo" + std::to_string(number + 2))},
           .action = {LayOver(sheet)},
           .end = {LieOver(sheet), uncover}});
  }
};

}  // namespace

ModuleRow BrownInfoItem() { return {"inv_browninfo", MakeModule<BrownInfo>}; }

}  // namespace casebook::level1
