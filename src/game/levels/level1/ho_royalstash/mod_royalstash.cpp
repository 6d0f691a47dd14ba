// The Queen's secret cabinet, behind the lion-head lock of her chambers.
#include "game/kit/ho_room.h"
#include "game/kit/strip_scene.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class RoyalStash final : public StripScene {
 public:
  using StripScene::StripScene;

 private:
  void Script() override {
    Task("bird");
    Task("crown");
    Task("cup");
    TaskInside("heart", "braslet");
    Task("mirror");
    Task("moon");
    Task("music_key");
    TaskInside("pearl", "chain");
    TaskInside("stone", "amulet");
    Task("sun");
    TaskInside("sword", "animal");
    Task("vase");
    Strip({.left = -245});

    // These three can be seen on their shut containers too.
    for (const std::string task : {"heart", "pearl", "sword"}) OnceFound(Spr(task), {Delete(Spr(task + "m"))});
    Note("paper");
  }

  void TaskInside(NameView task, NameView container) {
    Task(task, {.lead = {{Spr(container)}}});
    Container(container, {.holds = {task}});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeRoyalStash(HoFrame& frame) { return std::make_unique<RoyalStash>(frame); }

ModuleRow RoyalStashScene() {
  return HoRoom("ho_royalstash", MakeRoyalStash, {.parent = "chambers", .reward = "inv_crumpledphoto", .tutorial = 17});
}

}  // namespace casebook::level1
