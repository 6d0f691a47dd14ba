/*
 * Puts a sparkle on each target of a hint command and deletes it when its timer runs out, after
 * three seconds.
 */
#include "game/interface/int_effects.h"

#include <string>

#include "game/hud/mod_interface.h"

namespace casebook {
namespace {

constexpr auto SPARKLE = "assets/interface/resources/fx/hint/anm_hint_inventory";
constexpr double SPARKLE_SCALE = 1.4;
constexpr host::Color SPARKLE_COLOR{0.8667, 0.2549, 0.4};
constexpr double SPARKLE_TIME = 3;

}  // namespace

void HintSparkles::Init(double depth) {
  Hang(depth);
  Subscribe<Command_Effect_ShowHoHint>([this](const Command_Effect_ShowHoHint& command) {
    for (const auto& target : command.hint) HoHintShowAnim(target);
  });
}

// A target that still sparkles keeps its sparkle, which starts over.
void HintSparkles::HoHintShowAnim(const Command_Effect_ShowHoHint::Target& target) {
  const host::Object sparkle = scene["anm_int_effects_ho_hint_" + target.obj_name];
  const host::Object timer = scene["tmr_int_effects_ho_hint_" + target.obj_name];
  // Both names come from the target's, so an object "key" has the one sparkle
  // "anm_int_effects_ho_hint_key", and a repeated hint finds it here instead of making a second.
  if (!sparkle.Exists()) {
    scene.Create(host::Kind::Animation, sparkle.Name(), "int_effects_impl")
        .SetRes(SPARKLE)
        .SetPosition(target.position)
        .SetScale(SPARKLE_SCALE)
        .SetColor(SPARKLE_COLOR)
        .SetInput(false);
    scene.Create(host::Kind::Timer, timer.Name(), sparkle.Name());
  }
  sparkle.Play("DoAnim");
  if (target.itempanel) {
    cmn.interface.ItemShowObject(target.obj_name);
    // On the item panel the sparkle hangs on the object itself, at its origin, so the position
    // given in the command counts only for the other targets.
    sparkle.AttachTo(target.obj_name).SetPosition({});
  }
  timer.StartTimer(SPARKLE_TIME, [sparkle] { sparkle.Delete(); });
}

}  // namespace casebook
