// The ritual goblet from the storage. With its three ritual objects it is finished, and the finished goblet takes the
// detectives on from the storage to the rain-cliff square.
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/kit/item_view.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

constexpr const char* STORAGE = "rm_storage";
constexpr const char* TRANSITION = "see_raincliffsquare_transition";
constexpr int GOBLET_FINISHED = 500;

class RitualGoblet final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_ritualgoblet_done"});
    const std::string goblet = Anm("goblet1");
    const std::string finished = Spr("ritualgoblet_done");
    const std::string shake = Anm("hh");

    Use("ritualobject1", here,
        {.action = {Transparent(shake), Opaque(finished), Play(goblet, "goblet1")},
         .end = {Takeable(finished), Opaque(finished), Frame(goblet, GOBLET_FINISHED), Delete(shake)},
         .then = {Say("bbt_deploy_inv_ritualgoblet_use_ritualobject1_done")},
         .feedback = {Play(shake, "hh")},
         .feedback_text = "bbt_deploy_inv_ritualgoblet_use_ritualobject",
         .feedback_sound = "level3/sfx/aud_hh_use_ritualobject"});
    PickUp("ritualgoblet_done", here);

    // Once the finished goblet is taken, the storage plays its way to the square: at once when the goblet was opened
    // there, or else as the storage opens.
    here.OnClose({If(Done("get_ritualgoblet_done") && !Done(TRANSITION), {[this] {
                       if (cmn.room.GetCurrentRoom() == STORAGE) {
                         if (Module* storage = cmn.modules.Find(STORAGE)) storage->Perform(TRANSITION);
                       } else {
                         Run({Goto(STORAGE)});
                       }
                     }})});
  }
};

}  // namespace

ModuleRow RitualGobletItem() { return {"inv_ritualgoblet", MakeModule<RitualGoblet>}; }

}  // namespace casebook::level3
