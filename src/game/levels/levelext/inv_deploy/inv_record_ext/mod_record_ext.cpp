// The record from the living room. The crumpled paper round it is smoothed out, the sleeve slides off, and a password
// is written inside.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

constexpr double SMOOTHING_TIME = 0.5;

class Record final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_password_ext"});
    const std::string paper = Spr("crumpled_paper");
    const std::string sleeve = Anm("doanim");
    const std::string password = Spr("password_ext");

    Click("record_1", here,
          {.begin = {Icon("inv_record_ext_1")},
           .action = {CrossFade(paper, sleeve, SMOOTHING_TIME)},
           .end = {Input(Obj("clk_record_2")), Opaque(sleeve), Delete(paper)},
           .then = {Say("bbt_deploy_inv_record_ext_clk_record_1")}});
    Click("record_2", here,
          {.begin = {Icon("inv_password_ext")},
           .action = {Play(sleeve, "DoAnim")},
           .end = {Takeable(password), Opaque(password), Delete(sleeve)},
           .then = {Say("bbt_deploy_inv_record_ext_clk_record_2")}});

    // Only the slip goes on in the bag; the player is told what became of the record itself.
    PickUp("password_ext", here,
           {.then = {Say("bbt_deploy_inv_record_ext_get_password_ext"), NextTask("lvl4_3_into_the_past")}});
  }
};

}  // namespace

ModuleRow RecordItem() { return {"inv_record_ext", MakeModule<Record>}; }

}  // namespace casebook::levelext
