// The hiding place behind the family photo: twelve things free the four rings of half a cryptex.
#include <string>

#include "game/kit/boxes_scene.h"
#include "game/kit/ho_room.h"
#include "game/kit/replay.h"
#include "game/levels/level1/modules.h"
#include "game/rules/items.h"

namespace casebook::level1 {
namespace {

constexpr double REVEAL_TIME = 0.5;
constexpr double LAST_RING_FADES_IN = 0.3;

class VillainStash final : public BoxesScene {
 public:
  using BoxesScene::BoxesScene;

 private:
  void Script() override {
    for (const NameView task : {"camera", "compass", "dart", "fish", "loupe", "paper_airplane", "pin"}) Task(task);
    Task("sign", {.lead = {{Spr("folder")}, {Obj("clk_big_folder")}}});
    Task("triangle");
    Task("detal", {.lead = {{Spr("bag")}, {Obj("clk_big_bag")}}});
    Task("glasses", {.lead = {{Spr("folder")}}});
    Task("paw", {.lead = {{Spr("chain")}}});
    Boxes({.part = "cryptex",
           .boxes = {{"pin", "glasses", "paper_airplane"},
                     {"fish", "camera", "paw"},
                     {"detal", "compass", "triangle"},
                     {"sign", "dart", "loupe"}},
           .sound_folder = "level1/sfx"});

    Container("chain", {.holds = {"paw"}});
    Bag();
    Folder();
    Rattles("hh_cap", "level1/sfx/aud_xx_ho_part1");
    Rattles("hh_lamp", "level1/sfx/aud_xx_ho_part2");
    // The replay gives the pointer back once the last ring has faded in, while the win's own effect still runs: on
    // the frame after the one in which the ring's placing ends and the scene takes the lock for its win.
    if (IsReplay(cmn)) {
      OnceFound(Spr("cryptex_win"), {Wait(LAST_RING_FADES_IN), Wait(0), [this] { cmn.items.Lock(false); }});
    }
  }

  void Bag() {
    const std::string clasp = Obj("clk_big_bag");
    const std::string closed = Spr("bag_big_closed");
    const std::string open = Spr("bag_big_open");
    Container("bag", {.holds = {"detal"}});
    OnPress(clasp, {MarkedStep("detal", {.begin = {Delete(clasp)},
                                         .sound = "level1/sfx/aud_xx_ho_part3",
                                         .action = {CrossFade(closed, open, REVEAL_TIME)},
                                         .end = {Delete(closed), Opaque(open), Uncover(Spr("detal"))}})});
  }

  void Folder() {
    const std::string papers = Obj("clk_big_folder");
    constexpr host::Vec2 FIRST_ASIDE{131, 26};
    constexpr host::Vec2 SECOND_ASIDE{314, -182};
    Container("folder", {.holds = {"glasses", "sign"}});
    OnPress(papers,
            {MarkedStep("sign", {.begin = {Delete(papers)},
                                 .sound = "level1/sfx/aud_clk_jamesinfo_3",
                                 .action = {Meanwhile({Glide(Spr("paper_1"), {154, 87}, FIRST_ASIDE, REVEAL_TIME)}),
                                            Glide(Spr("paper_2"), {319, -66}, SECOND_ASIDE, REVEAL_TIME)},
                                 .end = {MoveTo(Spr("paper_1"), FIRST_ASIDE), MoveTo(Spr("paper_2"), SECOND_ASIDE),
                                         Uncover(Spr("sign"))}})});
  }

  // Something that only answers a press.
  void Rattles(NameView name, NameView sound) {
    OnPress(Obj(name), {Reaction({.sound = sound, .action = {Play(Anm(name), name)}})});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeVillainStash(HoFrame& frame) { return std::make_unique<VillainStash>(frame); }

ModuleRow VillainStashScene() { return HoRoom("ho_villainstash", MakeVillainStash, {.parent = "shack"}); }

}  // namespace casebook::level1
