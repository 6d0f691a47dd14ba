// Brown's file on the hospital. Under its two sheets lie a punch card and a page of notes.
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

constexpr double SHEET_TIME = 0.3;

class BrownInfo final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_punchcard1", "get_paper"});

    Click("browninfo_1", here,
          {.bar = {Icon("inv_browninfo2")},
           .action = {Play(Part("anm", "all"), "DoAnim")},
           .end = {Opaque(Part("obj", "all")), Enable(Part("obj", "clk_browninfo_2")), Delete(Part("anm", "all"))}});
    TurnSheet(1, {178, -61}, {-212, -55}, Enable(Part("obj", "clk_browninfo_3")));
    TurnSheet(2, {183, -49}, {-222, -51}, Takeable(Part("spr", "paper"), Part("spr", "punchcard1")));

    PickUp("punchcard1", here);
    PickUp("paper", here);
  }

  // The clicks and the bar's pictures count on from the one that opens the file.
  void TurnSheet(int number, host::Vec2 from, host::Vec2 to, const Step& uncover) {
    const std::string sheet = Part("spr", "paper_" + std::to_string(number));
    const Steps to_left_half{Attach(sheet, Part("obj", "left")), Depth(sheet, number)};
    const Step slide = Animate(sheet, host::Pair::Position, {{0, {}, from}, {SHEET_TIME, host::Curve::EaseInOut, to}});
    Click("browninfo_" + std::to_string(number + 1), here,
          {.bar = {Icon("inv_browninfo" + std::to_string(number + 2))},
           .action = to_left_half + Steps{slide},
           .end = to_left_half + Steps{MoveTo(sheet, to), uncover}});
  }
};

}  // namespace

ModuleRow BrownInfoItem() { return {"inv_browninfo", MakeModule<BrownInfo>}; }

}  // namespace casebook::level1
