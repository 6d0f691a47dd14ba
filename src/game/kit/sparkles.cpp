/*
 * Sets the resource of gates below the given parents by two help settings, and hands child effects
 * to `TurnChildGfx` with the same area resource. The settings are read anew on each call.
 */
#include "game/kit/sparkles.h"

#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/rules/scene_effects.h"

namespace casebook {
namespace {

const std::string SCENE_GATE_RES = "assets/levels/common/fx/ho_effect";

// Recursion stops at a gate: what hangs below a "gzz", "gmg" or "gho" child is not visited, while
// a child with another prefix is searched in turn.
void UpdateGates(host::Scene& scene, const std::string& parent, const std::string& area_res,
                 const std::string& scene_gate_res) {
  for (const std::string& child : scene[parent].Children()) {
    const std::string prefix = GetObjectPrefix(child);
    if (prefix == "gzz" || prefix == "gmg") {
      scene[child].SetRes(area_res);
    } else if (prefix == "gho") {
      scene[child].SetRes(scene_gate_res);
    } else {
      UpdateGates(scene, child, area_res, scene_gate_res);
    }
  }
}

}  // namespace

void UpdateSparkles(Hub& cmn, const std::string& key, const std::vector<std::string>& parents) {
  const std::string area_res = cmn.ox_global.IsOn(Help::SparkleArea) ? SPARKLE_RES : "";
  const std::string scene_gate_res = cmn.ox_global.IsOn(Help::SparkleHo) ? SCENE_GATE_RES : "";
  cmn.effects.TurnChildGfx(parents, key, area_res);
  for (const std::string& parent : parents) UpdateGates(cmn.scene, parent, area_res, scene_gate_res);
}

}  // namespace casebook
