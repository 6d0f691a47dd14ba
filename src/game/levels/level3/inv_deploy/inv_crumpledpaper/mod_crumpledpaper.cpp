// The crumpled paper from the back street. Unfolded in three goes, it shows a set of numbers.
#include "game/kit/item_view.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

constexpr double FADE_TIME = 0.3;

class CrumpledPaper final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_setofnumbers"});
    const std::string crumpled = Spr("crumpledpaper_close");
    const std::string half = Spr("crumpledpaper_open1");
    const std::string unfolding = Anm("all");
    const std::string numbers = Spr("setofnumbers");

    // Each place to press comes only once the one before has done its work.
    Click("crumpledpaper_1", here,
          {.begin = {Icon("inv_crumpledpaper_1")},
           .action = {Meanwhile({Fade(crumpled, 1, 0, FADE_TIME)}), Fade(half, 0, 1, FADE_TIME)},
           .end = {Enable(Obj("clk_crumpledpaper_2")), Opaque(half), Delete(crumpled)}});
    Click("crumpledpaper_2", here,
          {.begin = {Icon("inv_crumpledpaper_2")},
           .action = {Meanwhile({Fade(half, 1, 0, FADE_TIME)}), Fade(unfolding, 0, 1, FADE_TIME)},
           .end = {Opaque(unfolding), Enable(Obj("clk_crumpledpaper_3")), Delete(half)}});
    Click("crumpledpaper_3", here,
          {.begin = {Icon("inv_crumpledpaper_3")},
           .action = {Play(unfolding, "DoAnim")},
           .end = {Opaque(Obj("crumpledpaper_open2"), numbers), Takeable(numbers), Delete(unfolding)}});
    PickUp("setofnumbers", here);
  }
};

}  // namespace

ModuleRow CrumpledPaperItem() { return {"inv_crumpledpaper", MakeModule<CrumpledPaper>}; }

}  // namespace casebook::level3
