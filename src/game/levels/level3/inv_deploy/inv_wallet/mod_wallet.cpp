// The wallet from the courtyard's slope. The latch part opens its clasp on a shining badge and a photo.
#include "game/kit/item_view.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

class Wallet final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_shiningbadge"});
    const std::string clasp = Anm("button");
    const std::string photo = Spr("photo");

    Use("latchpart", here,
        {.begin = {Icon("inv_wallet_2"), Delete(Anm("hh"))},
         .action = {Play(clasp, "button")},
         .end = {Takeable(Spr("shiningbadge")), Show(Spr("shiningbadge")), ToEnd(clasp), Input(photo)},
         .feedback = {Play(Anm("hh"), "hh")}});
    PickUp("shiningbadge", here);
    // Whenever the wallet closes, its photo is left small and ready to be looked at.
    Note(photo, here);
  }
};

}  // namespace

ModuleRow WalletItem() { return {"inv_wallet", MakeModule<Wallet>}; }

}  // namespace casebook::level3
