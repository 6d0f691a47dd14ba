// The paper from behind the portrait. Its back is written in an ink that perfume brings out.
#include "game/kit/item_view.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class StrangePaper final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_cipherworkpiece"});
    const std::string note = Spr("note_1");
    const std::string back = Spr("back");  // The sheet's back, which stays behind when the slip on it is taken.
    const std::string workpiece = Spr("cipherworkpiece");
    const std::string spray = Anm("alco_using");

    Click("strangepaper", here,
          {.bar = {Icon("inv_cipherworkpiece2"), Unless("get_perfume", Glow("strangepaper", false))},
           .action = {Meanwhile({Fade(back, 0, 1, 0.3, host::Curve::EaseInOut)}),
                      CrossFade(note, workpiece, 0.3, host::Curve::EaseInOut)},
           .end = {Enable(Obj("use_perfume")), Opaque(back, workpiece), Delete(note)},
           .then = {If(Done("get_perfume") && !Done("use_perfume"), {Tutorial(5)})}});

    // The slip must be taken off the sheet, which nothing but the picture would tell.
    Use("perfume", here,
        {.guard = Done("clk_strangepaper"),
         .bar = {Icon("inv_cipherworkpiece")},
         .action = {Play(spray, "alco_using")},
         .end = {Takeable(workpiece), ToEnd(spray)},
         .then = {Say("bbt_strangepaper_after_use_perfume")}});

    PickUp("cipherworkpiece", here);
  }
};

}  // namespace

ModuleRow StrangePaperItem() { return {"inv_strangepaper", MakeModule<StrangePaper>}; }

}  // namespace casebook::level1
