// Small animations that many scenes share.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

inline const std::string SPARKLE_RES = "assets/levels/common/fx/sparkle_effect";

struct Flight {
  // Where the object comes from: 0 is from above, and it grows clockwise. Without one it appears in place, in 0.3 s.
  std::optional<double> angle{};
  double distance = 150;
  std::optional<double> scale{};  // At the start; by default it follows from the distance.
  double time = 1;
};

struct ParallaxLayer {
  std::string object;
  host::Vec2 rest;
  double strength = 0;
  double narrow_shift = 0;  // Added to x in full at width 1024, and not at all at 1366.
};

class SceneEffects : public Service {
 public:
  using Service::Service;

  // The object sparkles and fades above everything else; after `on_end` it is deleted.
  void PlayEffectHO(const std::string& object, host::Callback on_end = {});

  // Flies an object in to where it stands.
  void ItemFly(const std::string& object, host::Callback on_end = {}, const Flight& flight = {});

  // Gives every "gfx_" object below the parents the resource; "" switches them off. They are looked for only at the
  // first call with that key.
  void TurnChildGfx(const std::vector<std::string>& parents, const std::string& key, const std::string& res);

  // One step of the layers after the cursor. The caller keeps the result for the next step.
  host::Vec2 AnimForCur(const std::vector<ParallaxLayer>& layers, host::Vec2 lean);

  // Flickers for the rest of the level.
  void AnimateAmbientLight(const std::string& light);
  void AnimateFlashLight(const std::string& light);

 private:
  void Flicker(const std::string& light, bool flash, host::Callback on_end);
  void CollectSparkles(const std::string& parent, std::vector<std::string>& sparkles) const;

  std::unordered_map<std::string, std::vector<std::string>> sparkles_;
};

}  // namespace casebook
