/*
 * Plays shared animations on scene objects that are given by name. A pick-up and a flight run once
 * and then call back, while a flicker starts its next round from its own ending. The parallax
 * keeps nothing here: its lean comes in and goes back to the caller at each step. The one thing
 * remembered is the list of sparkle objects found for each key.
 */
#include "game/rules/scene_effects.h"

#include <cmath>
#include <utility>

#include "game/framework/names.h"
#include "game/hud/widget.h"
#include "game/rules/audio.h"
#include "host/display.h"
#include "host/pointer.h"
#include "host/random.h"

namespace casebook {
namespace {

using enum host::Curve;
using host::Property;

const std::string PICK_UP_PARTICLES = "assets/interface/resources/effects_ho";
constexpr double PICK_UP_DEPTH = 10;
constexpr double PICK_UP_FADE_TIME = 0.3;
constexpr double PICK_UP_TIME = 0.4;

constexpr double APPEAR_TIME = 0.3;
constexpr double FLIGHT_FADE_SHARE = 0.3;

constexpr double PARALLAX_LAG = 16;  // A step covers this part of the way to the cursor.
constexpr double PARALLAX_SIDEWAYS = 3;

constexpr double FLASH_CHANCE = 0.3;
constexpr double FLASH_STEP = 0.1;
constexpr double FLICKER_STEP = 1;
constexpr double DIMMEST_ALPHA = 0.2;

// A shorter flight starts nearer the eye.
double StartScale(double distance) { return 2 - distance / 200; }

}  // namespace

void SceneEffects::PlayEffectHO(const std::string& object, host::Callback on_end) {
  const host::Object found = scene[object];
  // Read before the object changes parents, so that it stays in the same spot on the screen.
  const host::Vec2 position = found.PositionIn(TOP_LAYER);
  found.SetInput(false).AttachTo(TOP_LAYER).SetPosition(position);

  const host::Object particles = scene.Create(host::Kind::Particles, "pfx_effect_ho_" + object, TOP_LAYER);
  particles.SetRes(PICK_UP_PARTICLES).SetPosition(found.Offset()).SetInput(false).SetDepth(PICK_UP_DEPTH);
  particles.SetAdditive(true).SetMask(object);
  cmn.audio.PlaySfx("aud_clk_ho_sfx2");

  // The object is invisible from 0.3 s on, but the end comes at 0.4 s, which gives the particles
  // another 0.1 s.
  found.Animate(Property::Alpha, {{0, Linear, 1}, {PICK_UP_FADE_TIME, Linear, 0}, {PICK_UP_TIME, Linear, 0}},
                [found, particles, on_end = std::move(on_end)] {
                  // Runs before the deletions, so the callback still finds the object.
                  if (on_end) on_end();
                  particles.Delete();
                  found.Delete();
                });
}

void SceneEffects::ItemFly(const std::string& object, host::Callback on_end, const Flight& flight) {
  // The default distance of 150 gives 2 - 150 / 200 = 1.25, so the object shrinks to its normal
  // size as it arrives.
  const double scale = flight.scale.value_or(StartScale(flight.distance));
  // Without an angle the flight's own time is ignored; its distance still sets the starting scale.
  const double time = flight.angle ? flight.time : APPEAR_TIME;
  const host::Object item = scene[object];
  // Where the object stands now is where it will land, so a call in the middle of a flight would
  // make it land short.
  const host::Vec2 end = item.Position();
  host::Vec2 start = end;
  // y grows downwards: at distance 150, angle 0 starts 150 above the end, and a quarter turn (pi /
  // 2) starts 150 to its right.
  if (flight.angle) start = end + host::Vec2{std::sin(*flight.angle), -std::cos(*flight.angle)} * flight.distance;

  item.SetAlpha(0).SetPosition(start).SetVisible(true).SetActive(true).SetScale(scale);
  // The fade takes the first 0.3 of the time, so the object is opaque well before it lands.
  item.AnimateTo(Property::Alpha, 1, FLIGHT_FADE_SHARE * time)
      .AnimateTo(host::Pair::Scale, {1, 1}, time, EaseOut)
      .AnimateTo(host::Pair::Position, end, time, EaseOut, std::move(on_end));
}

void SceneEffects::TurnChildGfx(const std::vector<std::string>& parents, const std::string& key,
                                const std::string& res) {
  const auto [entry, is_new] = sparkles_.try_emplace(key);
  // An empty list is kept too, so parents that are filled after the first call are not searched
  // again under this key.
  if (is_new) {
    for (const std::string& parent : parents) CollectSparkles(parent, entry->second);
  }
  for (const std::string& sparkle : entry->second) scene[sparkle].SetRes(res);
}

host::Vec2 SceneEffects::AnimForCur(const std::vector<ParallaxLayer>& layers, host::Vec2 lean) {
  const double width = cmn.engine.display.StageWidth();
  // Width 1195, for example, gives 171 / 342 = 0.5, so half of a layer's `narrow_shift` is added.
  const double narrowness = (host::WIDE_STAGE_WIDTH - width) / (host::WIDE_STAGE_WIDTH - host::STAGE_WIDTH);
  const host::Vec2 cursor = cmn.engine.pointer.Position() - host::STAGE_CENTRE;
  // Nears the cursor ever more slowly: from 0 towards 0.5, the first step gives 0.03125 and the
  // second about 0.0605.
  lean = lean + (host::Vec2{cursor.x / width, cursor.y / host::STAGE_HEIGHT} - lean) * (1 / PARALLAX_LAG);
  for (const ParallaxLayer& layer : layers) {
    const host::Vec2 shift = host::Vec2{PARALLAX_SIDEWAYS * lean.x, lean.y} * layer.strength;
    // Counted from the layer's rest and not from where it is now, so the shifts do not add up over
    // the steps.
    scene[layer.object].SetPosition(layer.rest + shift + host::Vec2{narrowness * layer.narrow_shift, 0});
  }
  return lean;
}

void SceneEffects::AnimateAmbientLight(const std::string& light) {
  Flicker(light, false, [this, light] { AnimateAmbientLight(light); });
}

void SceneEffects::AnimateFlashLight(const std::string& light) {
  // Drawn anew for each round, so quick flashes and slow flickers mix at about 3 to 7.
  Flicker(light, cmn.engine.random.Fraction() < FLASH_CHANCE, [this, light] { AnimateFlashLight(light); });
}

// One round dims the light and brings it back. Each half lasts between one and two steps, so a
// slow round takes 2 to 4 s and a flash 0.2 to 0.4 s. The dimmest alpha is between 0.2 and 0.4.
// Starting and ending at 1 lets the rounds join without a jump.
void SceneEffects::Flicker(const std::string& light, bool flash, host::Callback on_end) {
  const auto up_to_double = [this](double least) { return least * (1 + cmn.engine.random.Fraction()); };
  const double step = flash ? FLASH_STEP : FLICKER_STEP;
  const host::Curve curve = flash ? Linear : EaseInOut;
  const double dimmed_at = up_to_double(step);
  const double back_at = dimmed_at + up_to_double(step);
  const double alpha = up_to_double(DIMMEST_ALPHA);
  scene[light].Animate(Property::Alpha, {{0, curve, 1}, {dimmed_at, curve, alpha}, {back_at, curve, 1}},
                       std::move(on_end));
}

void SceneEffects::CollectSparkles(const std::string& parent, std::vector<std::string>& sparkles) const {
  for (const std::string& child : scene[parent].Children()) {
    if (GetObjectPrefix(child) == "gfx") sparkles.push_back(child);
    // Goes down into each child, whatever its prefix, as sparkles may lie below other objects. The
    // parent itself is not tested.
    CollectSparkles(child, sparkles);
  }
}

}  // namespace casebook
