// The tripod from the square's flashlight close-up. Its missing leg goes in, and it stands up to be taken.
#include "game/kit/item_view.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

class Tripod final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_setuptripod"});
    const std::string assembly = Anm("tripod");
    const std::string tripod = Spr("setuptripod");

    Use("tripodpart", here,
        {.sound = "level3/sfx/aud_use_tripodpart_tripod",
         .action = {Play(assembly, "tripod")},
         .end = {Enable(tripod), Takeable(tripod), ToEnd(assembly)},
         .then = {Say("bbt_deploy_inv_tripod_use_tripodpart_done")},
         .feedback = {Play(Anm("hh"), "hh")}});
    // Its wooden stick lies under it, and is taken with it.
    const Step take = PickUp("setuptripod", here);
    OnPress(Spr("woodstick"), {take});
  }
};

}  // namespace

ModuleRow TripodItem() { return {"inv_tripod", MakeModule<Tripod>}; }

}  // namespace casebook::level3
