// The stick from the attic. The hook goes on its end, and the rope ties it fast: a stick with a hook.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

class Stick final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_stickwithhook_ext"});
    // This view's animations are named without the underscore after "inv".
    const auto anm = [](std::string_view part) { return "anm_deploy_invstick_lvl4_ext_" + std::string(part); };
    const std::string whole = Spr("stickwithhook_ext");

    Use("hook_lvl4_ext", here,
        {.begin = {Icon("inv_stick_lvl4_ext_2"), Unless("get_rope_lvl4_ext", Glow("stick_lvl4_ext", false)),
                   Delete(anm("hook_hh")), Show(anm("hook_use"))},
         .action = {Play(anm("hook_use"), "hook_use")},
         .end = {Show(Spr("hook")), Input(Obj("use_rope_lvl4_ext")), Show(anm("rope_hh")), Delete(anm("hook_use"))},
         .then = {Say("bbt_deploy_inv_stick_lvl4_ext_use_hook_lvl4_ext_done")},
         .feedback = {Play(anm("hook_hh"), "hook_hh")}});

    Use("rope_lvl4_ext", here,
        {.guard = Done("use_hook_lvl4_ext"),
         .begin = {Icon("inv_stickwithhook_ext"), Delete(anm("rope_hh")), Show(anm("rope_use"))},
         .action = {Play(anm("rope_use"), "rope_use")},
         .end = {If(Done("use_hook_lvl4_ext"), {Takeable(whole), Show(whole, Spr("knot_1")), ToEnd(anm("rope_use"))})},
         .then = {Say("bbt_deploy_inv_stick_lvl4_ext_use_rope_lvl4_ext_done")},
         .feedback = {Play(anm("rope_hh"), "rope_hh")},
         // The rope's place answers with the hook's sound.
         .feedback_sound = "levelext/sfx/aud_hh_use_hook_lvl4_ext"});

    PickUp("stickwithhook_ext", here);
  }
};

}  // namespace

ModuleRow StickItem() { return {"inv_stick_lvl4_ext", MakeModule<Stick>}; }

}  // namespace casebook::levelext
