// The back room of Alfardi's drugstore, where the mixtures are made. Each box of three finds frees a quarter of a
// police badge, which is put together on the counter; the thermometer lies in a little box that must be opened first.
#include "game/kit/boxes_scene.h"
#include "game/kit/ho_room.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

// Where the box's own picture stands once its thermometer is gone.
constexpr host::Vec2 EMPTIED_BOX_AT{410, 598};

class AlfardiMixtures final : public BoxesScene {
 public:
  using BoxesScene::BoxesScene;

 private:
  void Script() override {
    for (const NameView task :
         {"mask", "molecules", "score", "board", "dna", "knife", "metal_part", "pack", "sign", "sticks", "syringe"}) {
      Task(task);
    }
    Task("thermometer", {.lead = {{Obj("clk_box")}}});
    Boxes({.part = "policebadge",
           .boxes = {{"dna", "board", "molecules"},
                     {"score", "knife", "sign"},
                     {"sticks", "pack", "syringe"},
                     {"mask", "thermometer", "metal_part"}},
           .sound_folder = "level3/sfx"});
    Box();
  }

  void Box() {
    const std::string lid = Obj("clk_box");
    const std::string opening = Anm("open_box");
    OnPress(lid, {MarkedStep("thermometer",
                             {.begin = {Delete(lid)},
                              .sound = "level3/sfx/aud_clk_shadeshelves",
                              .action = {Play(opening, "open_box")},
                              .end = {If(!Found("thermometer"), {ToEnd(opening), Uncover(Spr("thermometer"))})}})});
    OnceFound(Spr("thermometer"), {MoveTo(Spr("box"), EMPTIED_BOX_AT)});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeAlfardiMixtures(HoFrame& frame) { return std::make_unique<AlfardiMixtures>(frame); }

ModuleRow AlfardiMixturesScene() {
  return HoRoom("ho_alfardimixtures", MakeAlfardiMixtures, {.parent = "drugstore", .reward = "inv_policebadge"});
}

}  // namespace casebook::level3
