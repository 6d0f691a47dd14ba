// Behind the monster bed of the terrible room: six pairs of lost toys under the rubbish, and a lamp.
#include "game/kit/ho_room.h"
#include "game/kit/pairs_scene.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr double WRONG_PAIR_SHOWN = 0.4;
// For the first bow's cover, the only one here that turns in place instead of sliding away.
constexpr double BOARD_OPEN_ANGLE = -0.4;

class BehindMonsterBed final : public PairsScene {
 public:
  using PairsScene::PairsScene;

 private:
  // Six toys with two covers each, numbered 1 and 2, make twelve covers. A toy needs both numbers
  // to form a pair.
  void Script() override {
    music = {.starts_on_leaving = true, .stops_all = false};
    cover_look = {.opening_sound = "level1/sfx/aud_ho_slide", .wrong_pair_shown = WRONG_PAIR_SHOWN};

    // The two points are where the cover lies and where it slides to. This one moves 69 along x,
    // from 557 to 626, and keeps its y of 456.
    SlidingCover("bell", 1, {557, 456}, {626, 456});
    SlidingCover("bell", 2, {237, 538}, {135, 591});
    SlidingCover("binoculars", 1, {810, 562}, {846, 627});
    SlidingCover("binoculars", 2, {600, 369}, {542, 380});
    TurningCover("bow", 1, BOARD_OPEN_ANGLE);
    SlidingCover("bow", 2, {209, 282}, {289, 238});
    SlidingCover("cone", 1, {285, 385}, {282, 413});
    SlidingCover("cone", 2, {938, 419}, {929, 479});
    SlidingCover("magnifier", 1, {454, 426}, {437, 477});
    SlidingCover("magnifier", 2, {649, 515}, {645, 559});
    SlidingCover("shell", 1, {737, 322}, {787, 352});
    SlidingCover("shell", 2, {598, 246}, {536, 218});
    Prize("lamp");
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeBehindMonsterBed(HoFrame& frame) { return std::make_unique<BehindMonsterBed>(frame); }

// The reward is named inv_headlight here but the prize in Script() is lamp, so renaming one does
// not carry over to the other.
ModuleRow BehindMonsterBedScene() {
  return HoRoom("ho_behindmonsterbed", MakeBehindMonsterBed,
                {.parent = "terribleroom",
                 .reward = "inv_headlight",
                 .ambience = "level2/env/aud_ho_terribleroom_env",
                 .ambient = {"anm_behindmonsterbed_add_light", "anm_behindmonsterbed_rope"}});
}

}  // namespace casebook::level2
