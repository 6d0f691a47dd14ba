// The collector's toys from when he was a child, in a corner of the hut. Each box of three finds frees a part of a
// tuning fork, which is put together on its stand.
#include "game/kit/boxes_scene.h"
#include "game/kit/ho_room.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

constexpr double TOP_OPENING_TIME = 0.5;

class CollectorChildrenStuff final : public BoxesScene {
 public:
  using BoxesScene::BoxesScene;

 private:
  void Script() override {
    for (const NameView task : {"anchor", "belli", "bike", "candy", "car", "flower", "horse"}) Task(task);
    Task("soldier", {.lead = {{Spr("bag")}, {Obj("clk_big_bag")}}});
    Task("triangle");
    Task("sock");
    Task("bird", {.lead = {{Spr("clew")}}});
    Task("yule", {.lead = {{Spr("slingshot")}}});
    Boxes({.part = "tuningfork",
           .boxes = {{"bird", "anchor", "flower"},
                     {"belli", "sock", "car"},
                     {"soldier", "triangle", "horse"},
                     {"bike", "yule", "candy"}},
           .sound_folder = "level2/sfx"});

    Container("clew", {.holds = {"bird"}});
    Container("slingshot", {.holds = {"yule"}});
    Bag();
    OnPress(
        Obj("clk_clown"),
        {Reaction({.sound = "level2/sfx/aud_hh_string_hand", .action = {Play(Anm("clown_click"), "clown_click")}})});
  }

  // The soldier lies under the satchel's flap, which a press on the opened satchel lifts.
  void Bag() {
    const std::string flap = Obj("clk_big_bag");
    const std::string top = Spr("bag_top");
    Container("bag", {.holds = {"soldier"}});
    // The satchel's line says the flap is buckled down: it goes as the flap is lifted.
    OnPress(flap, {MarkedStep("soldier", {.begin = {Unsay(), Delete(flap)},
                                          .sound = "level2/sfx/aud_use_skin_bag",
                                          .action = {Fade(top, 1, 0, TOP_OPENING_TIME)},
                                          .end = {Delete(top), Uncover(Spr("soldier"))}})});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeCollectorChildrenStuff(HoFrame& frame) {
  return std::make_unique<CollectorChildrenStuff>(frame);
}

ModuleRow CollectorChildrenStuffScene() {
  return HoRoom("ho_collectorchildrenstuff", MakeCollectorChildrenStuff,
                {.parent = "hut2",
                 .reward = "inv_tuningfork",
                 .ambience = "level2/env/aud_ho_hut2_env",
                 .ambient = {"anm_collectorchildrenstuff_all"},
                 .in_parent = {Delete("gfx_collectorchildrenstuff_tuningfork")}});
}

}  // namespace casebook::level2
