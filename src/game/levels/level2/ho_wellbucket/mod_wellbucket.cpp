// The well's bucket outside the hotel, hauled up with all that was thrown down the well. Its tasks are a strip of
// pictures, five in view.
#include <array>

#include "game/kit/ho_room.h"
#include "game/kit/strip_scene.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr std::array TASKS{"butterfly", "crown", "fishbone", "handcuf", "j",     "pentax", "plane",
                           "ring",      "shell", "skull",    "soldier", "spoon", "symbol"};

class WellBucket final : public StripScene {
 public:
  using StripScene::StripScene;

 private:
  void Script() override {
    music.starts_on_leaving = false;
    for (const char* task : TASKS) Task(task);
    Strip();

    OnceFound(Spr("crown"), {Delete(Spr("crown_shadow"))});
    OnceFound(Spr("butterfly"), {Delete(Anm("butterfly"))});
    Note("newspaper");
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeWellBucket(HoFrame& frame) { return std::make_unique<WellBucket>(frame); }

ModuleRow WellBucketScene() {
  return HoRoom("ho_wellbucket", MakeWellBucket,
                {.parent = "outsidehotel",
                 .reward = "inv_tinsoldier",
                 .ambience = "level2/env/aud_ho_outsidehotel_env",
                 .ambient = {"anm_wellbucket_all"},
                 .in_parent = {Delete("spr_outsidehotel_zz_well_ho_patch")}});
}

}  // namespace casebook::level2
