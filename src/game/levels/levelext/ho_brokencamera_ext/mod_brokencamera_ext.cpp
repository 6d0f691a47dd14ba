// The broken camera, on the porch. The lighter brings the candle out, the button brings out the elephant, and the
// sheet lies in the envelope; the rest lies in the open.
#include <array>
#include <string>

#include "game/kit/ho_room.h"
#include "game/kit/ho_scene.h"
#include "game/kit/replay.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

constexpr std::array IN_THE_OPEN{"boot", "hammer", "nail", "cassete", "film", "micro"};

class BrokenCamera final : public HoScene {
 public:
  using HoScene::HoScene;

 private:
  void Script() override {
    Task("candle", {.marked = true, .lead = {{Spr("lighter"), Obj("use_lighter")}}});
    Task("slon", {.marked = true, .lead = {{Spr("button"), Obj("use_button")}}});
    Task("smile", {.objects = {Spr("smile1"), Spr("smile2"), Spr("smile3")}});
    Task("card", {.objects = {Spr("card1"), Spr("card2"), Spr("card3")}});
    for (const char* task : IN_THE_OPEN) Task(task);
    // The copy marks the sheet as well, but its line starts in the normal colour.
    Task("sheet", {.marked = !IsReplay(cmn), .lead = {{Spr("envelope")}}});
    if (IsReplay(cmn)) MarkedStep("sheet", {});
    Task("camera_part");

    Lighter();
    Button();
    // Opening it lets the sheet be taken; shutting it without the sheet, however it is shut, marks the line again.
    Container("envelope", {.holds = {"sheet"}, .marks = true});
    Note("duck");
  }

  // A line of the scene's own, under the replay's names in the replay.
  std::string Line(const std::string& name) const {
    return (IsReplay(cmn) ? "bbt_brokencamera_scr_" : "bbt_brokencamera_ext_") + name;
  }

  // Each tool says what it did as its animation ends; at a later entry the result is only shown.
  void Lighter() {
    const std::string lighting = Anm("lighter_using");
    const std::string flame = Anm("candle_all");
    Tool("lighter",
         {.reveals = "candle",
          .use = {.begin = {Delete(Spr("lighter")), Opaque(lighting)},
                  .sound = IsReplay(cmn) ? "levelext/sfx/aud_use_lighter" : "levelext/sfx/aud_use_lighter_ho_porch",
                  .action = {Play(lighting, "lighter_using"), Say(Line("use_lighter_done"))},
                  .end = {If(!Found("candle"), {Uncover(Spr("candle")), Restore(flame)}), Delete(lighting)}}});
    OnPress(Obj("use_lighter"),
            {Say(IsReplay(cmn) ? "bbt_brokencamera_scr_use_lighter" : "bbt_brokecamera_use_lighter")});
    // The flame goes with the candle.
    OnceFound(Spr("candle"), {Delete(flame)});
  }

  void Button() {
    const std::string pressing = Anm("button_using");
    Tool("button",
         {.reveals = "slon",
          .use = {
              .begin = {Delete(Spr("button")), Opaque(pressing)},
              .sound = IsReplay(cmn) ? "levelext/sfx/aud_use_button" : "levelext/sfx/aud_use_button_ho_porch",
              .action = {Play(pressing, "button_using"), Say(Line("use_button_done"))},
              .end = {If(!Found("slon"), {Uncover(Spr("slon")), Opaque(Anm("button_lf")), Rewind(Anm("button_all"))}),
                      Delete(pressing)}}});
    OnPress(Obj("use_button"), {Say(IsReplay(cmn) ? "bbt_brokencamera_scr_use_button" : "bbt_brokecamera_use_button")});
  }
};

}  // namespace

std::unique_ptr<HoScene> MakeBrokenCamera(HoFrame& frame) { return std::make_unique<BrokenCamera>(frame); }

ModuleRow BrokenCameraScene() {
  return HoRoom("ho_brokencamera_ext", MakeBrokenCamera,
                {.parent = "porch_ext",
                 .reward = "inv_numberset_ext",
                 .ambience = "levelext/env/aud_porch_env_2",
                 .in_parent = {Delete("spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_garbage",
                                      "spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_ho2",
                                      "spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_ho1")}});
}

}  // namespace casebook::levelext
