// Behind the monster bed of the terrible room: six pairs of lost toys under the rubbish, and a lamp.
#include "game/kit/ho_room.h"
#include "game/kit/pairs_scene.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

class BehindMonsterBed final : public PairsScene {
 public:
  using PairsScene::PairsScene;

 private:
  void Script() override {
    music = {.starts_on_leaving = true, .stops_all = false};

    SlidingCover("bell", 1, {557, 456}, {626, 456});
    SlidingCover("bell", 2, {237, 538}, {135, 591});
    SlidingCover("binoculars", 1, {810, 562}, {846, 627});
    SlidingCover("binoculars", 2, {600, 369}, {542, 380});
    AnimatedCover("bow", 1, "open_board", "close_board");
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

ModuleRow BehindMonsterBedScene() {
  return HoRoom("ho_behindmonsterbed", MakeBehindMonsterBed, {.parent = "terribleroom", .reward = "inv_headlight"});
}

}  // namespace casebook::level2
