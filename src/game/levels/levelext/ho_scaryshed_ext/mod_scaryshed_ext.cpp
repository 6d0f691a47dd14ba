// The scary shed in the backyard: six couples of things under the junk, two covers lifted at a time, and then the
// seeds.
#include "game/kit/ho_room.h"
#include "game/kit/pairs_scene.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

// Lays out a room of hidden couples and leaves the search itself to the base class. Script gives
// each of six names a cover 1 and a cover 2, then names the prize, whose inventory counterpart the
// room's row lists as the reward.
class ScaryShed final : public PairsScene {
 public:
  using PairsScene::PairsScene;

 private:
  void Script() override {
    // Set ahead of the covers, so the sound is in place whenever they come to use it.
    cover_look = {.opening_sound = "level1/sfx/aud_ho_slide"};

    AnimatedCover("axe", 1, "bagopen", "bagclosed");
    SlidingCover("axe", 2, {305, 147}, {255, 151});
    SlidingCover("bat", 1, {178, 234}, {110, 233});
    SlidingCover("bat", 2, {898, 144}, {942, 139});
    SlidingCover("fire_extinguisher", 1, {104, 399}, {66, 400});
    SlidingCover("fire_extinguisher", 2, {637, 490}, {591, 503});
    // From y 93 to y -4: the one cover whose second point has a negative coordinate.
    SlidingCover("frog", 1, {685, 93}, {689, -4});
    SlidingCover("frog", 2, {246, 400}, {322, 392});
    SlidingCover("rocks", 1, {895, 512}, {952, 532});
    SlidingCover("rocks", 2, {450, 229}, {404, 229});
    SlidingCover("telephone", 1, {423, 516}, {428, 488});
    SlidingCover("telephone", 2, {581, 320}, {614, 344});
    Prize("seeds_ext");
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeScaryShed(HoFrame& frame) { return std::make_unique<ScaryShed>(frame); }

ModuleRow ScaryShedScene() {
  return HoRoom("ho_scaryshed_ext", MakeScaryShed,
                {.parent = "backyard_ext", .reward = "inv_seeds_ext", .ambience = "levelext/env/aud_ho_backyard_env"});
}

}  // namespace casebook::levelext
