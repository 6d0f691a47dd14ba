/*
 * Plays the effects of a found object and reports their end through a callback. DissolveFind fades
 * the object on the top layer, while FlyFindToLine sends it to a target and ends in a burst. Both
 * delete the object before they call on_end, and both take their timing from timers or the
 * transporter rather than from the end of a fade.
 */
#include "game/interface/find_effects.h"

#include <utility>

#include "game/hud/widget.h"
#include "host/transporter.h"

namespace casebook {
namespace {

using host::Curve;
using host::Kind;
using host::Property;

constexpr double SPARKLES_DEPTH = 10;
constexpr double HOLD_TIME = 0.5;
constexpr double DISSOLVE_TIME = 1;
constexpr double HEAD_START = 0.2;  // Of the object on its trail.
constexpr double BURST_PEAK_TIME = 0.3;

constexpr auto SPARKLES = "assets/interface/resources/effects_ho";
constexpr auto TRAIL = "assets/interface/resources/fx/p_hint_selection";
constexpr auto BURST = "assets/interface/resources/fx/tasks";

// The alpha climbs to 1 at 0.3 and is back at 0 at 0.6, but at_peak runs from a separate timer at
// 0.3, while the burst is still at its brightest.
void Burst(host::Scene& scene, const std::string& name, const std::string& target, host::Callback at_peak) {
  const host::Object burst = scene.Create(Kind::Particles, name, target);
  burst.SetRes(BURST).Animate(
      Property::Alpha,
      {{0, Curve::Linear, 0}, {BURST_PEAK_TIME, Curve::Linear, 1}, {2 * BURST_PEAK_TIME, Curve::Linear, 0}},
      [burst] { burst.Delete(); });

  const host::Object timer = scene.Create(Kind::Timer, "tmr_" + name, "int_taskpanel");
  timer.StartTimer(BURST_PEAK_TIME, [timer, at_peak = std::move(at_peak)] {
    timer.Delete();
    at_peak();
  });
}

}  // namespace

void CreateFindSparkles(Hub& cmn, const std::string& name, const std::string& object, const std::string& parent) {
  const host::Object found = cmn.scene[object];
  cmn.scene.Create(Kind::Particles, name, parent)
      .SetRes(SPARKLES)
      .SetPosition(found.PositionIn(parent) + found.Offset())
      .SetDepth(SPARKLES_DEPTH)
      .SetInput(false)
      .SetAdditive(true)
      .SetMask(object);
}

void DissolveFind(Hub& cmn, const std::string& object, host::Callback on_end) {
  const host::Object found = cmn.scene[object];
  // The position is converted to the top layer's coordinates before the object is attached there,
  // so that it does not jump on screen.
  found.SetPosition(found.PositionIn(TOP_LAYER)).AttachTo(TOP_LAYER);
  const host::Object sparkles = cmn.scene["pfx_int_taskpanel_collect_" + object];
  CreateFindSparkles(cmn, sparkles.Name(), object, TOP_LAYER);
  // The object stays opaque until 0.5 and fades from there to 1, so the fade itself takes 0.5.
  found.Animate(Property::Alpha,
                {{0, Curve::Linear, 1}, {HOLD_TIME, Curve::Linear, 1}, {DISSOLVE_TIME, Curve::Linear, 0}});

  // Not the end of the object's fade: a scene that deletes or animates its find must not keep the win from coming.
  const host::Object timer = cmn.scene.Create(Kind::Timer, "tmr_int_taskpanel_collect_" + object, sparkles.Name());
  timer.StartTimer(DISSOLVE_TIME, [found, sparkles, on_end = std::move(on_end)] {
    found.Delete();
    sparkles.Delete();
    on_end();
  });
}

void FlyFindToLine(Hub& cmn, const std::string& object, const std::string& target, int remaining,
                   host::Callback on_end) {
  // Object and scene names are built from this: with 2 remaining, the trail of "a" is
  // "a_effect_2". Two finds flying to one target thus get bursts and timers of different names.
  const std::string suffix = "_effect_" + std::to_string(remaining);
  const host::Object trail = cmn.scene.Create(Kind::Particles, object + suffix, object).SetRes(TRAIL);
  cmn.engine.transporter.SceneToTaskPanel(trail.Name(), target, [trail] { trail.Delete(); });

  // The callback holds names and a reference to the scene, so the scene must outlive the flight.
  // on_end comes at the burst's peak, 0.3 after the landing.
  const auto arrive = [&scene = cmn.scene, object, target, suffix, on_end = std::move(on_end)] {
    scene[object].Delete();
    Burst(scene, target + suffix, target, on_end);
  };
  cmn.engine.transporter.SceneToTaskPanel(object, target, arrive, HEAD_START);
}

}  // namespace casebook
