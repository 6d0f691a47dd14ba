// The wallet from the courtyard's slope. The latch part opens its clasp on a shining badge and a photo.
#include "game/kit/item_view.h"
#include "game/kit/story_steps.h"
#include "game/levels/level3/modules.h"
#include "game/rules/notes.h"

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
    const std::string big = photo + "_big";

    Use("latchpart", here,
        {.begin = {Icon("inv_wallet_2"), Delete(Anm("hh"))},
         .action = {Play(clasp, "button")},
         .end = {Takeable(Spr("shiningbadge")), Show(Spr("shiningbadge")), ToEnd(clasp), Input(photo)},
         .then = {Say("bbt_deploy_inv_wallet_use_latchpart_done")},
         .feedback = {Play(Anm("hh"), "hh")}});
    PickUp("shiningbadge", here);

    const Step look = [this, photo, big] {
      photo_seen_ = true;
      cmn.notes.NoteScale(photo, big);
    };
    OnPress(photo, {look});
    OnPress(big, {look});
    // Whenever the wallet closes, its photo is left small and ready to be looked at.
    here.OnPreClose({CloseNote(photo)});
    // The wallet goes with its badge: a photo that was never looked at is shown first, and the wallet closes as it
    // is put back.
    here.before_leaving = {If(Condition([this](Hub&) { return !photo_seen_; }),
                              {Step::Holding([photo, big](Hub& hub, host::Callback go_on) {
                                hub.notes.NoteScale(photo, big, std::move(go_on));
                              })})};
  }

  bool photo_seen_ = false;
};

}  // namespace

ModuleRow WalletItem() { return {"inv_wallet", MakeModule<Wallet>}; }

}  // namespace casebook::level3
