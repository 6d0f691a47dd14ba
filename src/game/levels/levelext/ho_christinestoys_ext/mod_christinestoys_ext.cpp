// Christine's toys, behind the swing in the garden. Its tasks are a strip of pictures, five in view; among them lies
// the monogram.
#include <array>

#include "game/kit/ho_room.h"
#include "game/kit/strip_scene.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

constexpr std::array TASKS{"aerostat",  "boat",      "cap",     "carving",           "curl",
                           "eyebrooch", "fieryhoop", "garland", "monogram_lvl4_ext", "rabbit",
                           "turtle",    "umbrella"};

class ChristinesToys final : public StripScene {
 public:
  using StripScene::StripScene;

 private:
  void Script() override {
    for (const char* task : TASKS) Task(task);
    Strip();
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeChristinesToys(HoFrame& frame) { return std::make_unique<ChristinesToys>(frame); }

ModuleRow ChristinesToysScene() {
  return HoRoom("ho_christinestoys_ext", MakeChristinesToys,
                {.parent = "garden_ext",
                 .reward = "inv_monogram_lvl4_ext",
                 .ambience = "levelext/env/aud_garden_env",
                 .in_parent = {Delete("spr_garden_ext_zz_swing_ext_christinestoys_1"),
                               Opaque("spr_garden_ext_zz_swing_ext_christinestoys_2")}});
}

}  // namespace casebook::levelext
