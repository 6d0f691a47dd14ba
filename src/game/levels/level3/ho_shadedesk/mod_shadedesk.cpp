// The shade's desk in his study, strewn with what he kept. Its tasks are a strip of pictures, five in view; two papers
// about the villains lie among the things and can be read.
#include <array>

#include "game/kit/ho_room.h"
#include "game/kit/replay.h"
#include "game/kit/strip_scene.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

constexpr std::array TASKS{"arm",   "bow",     "bow_1", "butterfly", "candy",  "chuck",
                           "clock", "origami", "pen",   "pills",     "pomade", "shell"};

class ShadeDesk final : public StripScene {
 public:
  using StripScene::StripScene;

 private:
  void Script() override {
    for (const char* task : TASKS) Task(task);
    Strip();
    // The story's papers bear the villains' names; the copy's are named after the copy itself.
    if (IsReplay(cmn)) {
      Note("newspaper");
      Note("paper");
    } else {
      Note("newspaper", {.picture = "spr_villains_newspaper"});
      Note("paper", {.picture = "spr_villains_paper"});
    }
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeShadeDesk(HoFrame& frame) { return std::make_unique<ShadeDesk>(frame); }

ModuleRow ShadeDeskScene() {
  return HoRoom("ho_shadedesk", MakeShadeDesk, {.parent = "shadestudy", .reward = "inv_drawer_handle"});
}

}  // namespace casebook::level3
