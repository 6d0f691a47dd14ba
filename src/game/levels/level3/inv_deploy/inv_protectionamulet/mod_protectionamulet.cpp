// The protection amulet that Ziva and James hand over. Azazel's bracelet and the mystical manipulator go into it, and
// its cubes of colours, set right, make it the enhanced amulet that stands up to the Collector's attacker.
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/kit/item_view.h"
#include "game/levels/level3/inv_deploy/inv_protectionamulet/cube_puzzle.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

constexpr const char* STORAGE = "rm_storage";
constexpr double GROW_TIME = 0.5;

class ProtectionAmulet final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_enhancedamulet"});
    const std::string bracelet = Part("vid", "bracelet");
    const std::string manipulator = Anm("manipulator");
    const std::string cubes = Obj("mmg");
    const std::string amulet = Spr("enhancedamulet");

    const Step play = Embed("protectionamulet", here, MakeCubePuzzle,
                            {.hint = cubes,
                             .bar = {Icon("inv_enhancedamulet")},
                             .end = {Takeable(amulet), Show(amulet), ToEnd(Anm("win_mmg")), Delete(cubes)}});

    OnPress(Obj("clk_amulet"), {Say("bbt_deploy_inv_protectionamulet_clk_amulet")});
    // The right socket's own place answers only once the bracelet is in; until then a look at it says what it wants.
    OnPress(Obj("clk_socket"), {Say("bbt_deploy_inv_protectionamulet_clk_socket")});

    Use("azazelbracelet", here,
        {.begin = {Icon("inv_protectionamulet_1"), Delete(Anm("hh_bracelet")),
                   Unless("get_mysticalmanipulator", Glow("protectionamulet", false))},
         .action = {Video(bracelet)},
         .end = {Input(Obj("use_mysticalmanipulator")), Opaque(Spr("bracelet")), Delete(bracelet, Obj("clk_socket"))},
         .then = {Say("bbt_deploy_inv_protectionamulet_use_azazelbracelet_done")},
         .feedback = {Play(Anm("hh_bracelet"), "hh_bracelet")}});

    Use("mysticalmanipulator", here,
        {.guard = Done("use_azazelbracelet"),
         .refused = {Say("bbt_deploy_inv_protectionamulet_use_mysticalmanipulator_early")},
         .begin = {Icon("inv_protectionamulet_2"), Delete(Anm("hh_manipulator")), Glow("protectionamulet")},
         .sound = "level3/sfx/aud_use_mysticalmanipulator_protectionamulet",
         .action = {Opaque(manipulator), Play(manipulator, "manipulator"),
                    Animate(cubes, host::Pair::Scale,
                            {{0, host::Curve::Linear, {0, 0}}, {GROW_TIME, host::Curve::Linear, {1, 1}}})},
         .end = {Opaque(manipulator), ToEnd(manipulator), [this, cubes] { scene[cubes].SetScale(1).SetInput(true); }},
         .then = {play, Say("bbt_deploy_inv_protectionamulet_use_mysticalmanipulator_done")},
         .feedback = {Play(Anm("hh_manipulator"), "hh_manipulator")}});

    PickUp("enhancedamulet", here);

    // The Collector is attacked as soon as the enhanced amulet is in hand in the storage; elsewhere the storage
    // plays it as it next opens.
    here.OnClose({If(Done("get_enhancedamulet"), {[this] {
                       if (cmn.room.GetCurrentRoom() != STORAGE) return;
                       if (Module* storage = cmn.modules.Find(STORAGE)) {
                         storage->Perform("see_storage_attack_on_the_collector_anim");
                       }
                     }})});
  }
};

}  // namespace

ModuleRow ProtectionAmuletItem() { return {"inv_protectionamulet", MakeModule<ProtectionAmulet>}; }

}  // namespace casebook::level3
