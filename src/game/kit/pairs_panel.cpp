/*
 * Shows how far the couples have got, with a counter, the shadows of the couple being formed and
 * the shadow of the prize. Draw sets a whole state at once, and the other methods animate from
 * wherever the panel stands. The panel keeps nothing but its names and looks its objects up on
 * each call, so the caller has to pass in the kinds and counts.
 */
#include "game/kit/pairs_panel.h"

#include <utility>

#include "game/kit/steps.h"
#include "host/engine.h"
#include "host/texts.h"

namespace casebook {
namespace {

using host::Curve;
using host::Pair;
using host::Property;

constexpr host::Vec2 LEFT_SLOT{-170, 10};
constexpr host::Vec2 MIDDLE_SLOT{0, 10};
constexpr host::Vec2 RIGHT_SLOT{170, 10};

constexpr double FADE_TIME = 0.3;
constexpr double MEETING_TIME = 0.7;
constexpr double BURST_HOLD_TIME = 0.4;
constexpr double BURST_TIME = 0.7;
constexpr host::Color BURST_COLOR{0.8, 0.4, 1};

void FadeTo(const host::Object& shadow, double alpha) {
  shadow.AnimateTo(Property::Alpha, alpha, FADE_TIME, Curve::EaseInOut);
}

void ScaleTo(const host::Object& counter, double scale) {
  counter.AnimateTo(Pair::Scale, {scale, scale}, FADE_TIME, Curve::EaseInOut);
}

// The shadow rests in its slot until 0.3 s, while it fades in, and then travels for 0.4 s to
// arrive at 0.7 s. The key at time 0 also places it, so the second shadow needs no position
// beforehand.
void SlideToMiddle(const host::Object& shadow, host::Vec2 slot) {
  shadow.Animate(Pair::Position, {{0, Curve::EaseInOut, slot},
                                  {FADE_TIME, Curve::EaseInOut, slot},
                                  {MEETING_TIME, Curve::EaseInOut, MIDDLE_SLOT}});
}

}  // namespace

void PairsPanel::Draw(int couples_left, const std::string& open_kind, const std::string& prize) {
  WriteCounter(couples_left);
  // Scale and alpha hide the counter independently: scale 0 makes room for a shadow, while
  // WriteCounter uses alpha for the case that no couples are left.
  Counter().SetScale(open_kind.empty() ? 1 : 0);
  if (!open_kind.empty()) Shadow(open_kind, 1).SetPosition(LEFT_SLOT).SetAlpha(1);
  PrizeShadow(prize).SetPosition(MIDDLE_SLOT).SetAlpha(couples_left == 0 ? 1 : 0);
}

void PairsPanel::ShowHalf(const std::string& kind) {
  FadeTo(Shadow(kind, 1).SetPosition(LEFT_SLOT), 1);
  ScaleTo(Counter(), 0);
}

void PairsPanel::DropHalf(const std::string& kind) { FadeTo(Shadow(kind, 1), 0); }

void PairsPanel::JoinHalves(const std::string& kind, host::Callback on_meeting) {
  FadeTo(Shadow(kind, 2), 1);
  SlideToMiddle(Shadow(kind, 1), LEFT_SLOT);
  SlideToMiddle(Shadow(kind, 2), RIGHT_SLOT);
  // Runs at 0.7 s, just as the slides end. It only starts the fades and the burst, so `on_meeting`
  // does not wait for them. `kind` is captured by value because the caller's string may be gone by
  // then.
  const Step merge = [this, kind] {
    FadeTo(Shadow(kind, 1), 0);
    FadeTo(Shadow(kind, 2), 0);
    Burst(kind);
  };
  Steps{Wait(MEETING_TIME), merge}.Run(cmn, std::move(on_meeting));
}

void PairsPanel::ShowCounter(int couples_left) {
  WriteCounter(couples_left);
  ScaleTo(Counter(), 1);
}

void PairsPanel::ShowPrize(const std::string& prize, bool shown) { FadeTo(PrizeShadow(prize), shown ? 1 : 0); }

void PairsPanel::ShowTab(Tab tab, bool at_once) {
  const bool shown = tab != Tab::None;
  // Going, it keeps its words to the end of the fade.
  if (tab == Tab::Rules) scene[Part("txt", "rules")].SetTextId("str_pairs_rules_" + key_);
  if (tab == Tab::FindMatch) scene[Part("txt", "rules")].SetTextId("str_pairs_find_match");
  if (tab == Tab::TakePrize) scene[Part("txt", "rules")].SetTextId("str_pairs_take_" + key_);
  const host::Object line = scene[Obj("rules")];
  if (at_once) {
    line.SetAlpha(shown ? 1 : 0);
  } else {
    FadeTo(line, shown ? 1 : 0);
  }
}

void PairsPanel::WriteCounter(int couples_left) {
  const std::string label = cmn.engine.texts.Get("str_taskpanel_couple_ho");
  // At 0 the counter turns transparent, so ShowCounter(0) scales up something unseen and the
  // middle stays free for the prize's shadow.
  Counter()
      .SetTextId("str_int_taskpanel_pattern_couples", {"1", "1", "1", label, std::to_string(couples_left)})
      .SetAlpha(couples_left > 0 ? 1 : 0);
}

// The particles stay at full strength until 0.4 s, fade out by 0.7 s and then delete themselves
// through the handle copied into the callback.
void PairsPanel::Burst(const std::string& kind) {
  const host::Object burst = scene.Create(host::Kind::Particles, Part("fx", kind), name_);
  burst.SetRes("assets/interface/resources/ho_collect_effect")
      .SetPosition(MIDDLE_SLOT)
      .SetAdditive(true)
      .SetColor(BURST_COLOR)
      .SetDepth(1)
      .SetInput(false)
      .Animate(Property::Alpha,
               {{0, Curve::Linear, 1}, {BURST_HOLD_TIME, Curve::Linear, 1}, {BURST_TIME, Curve::Linear, 0}},
               [burst] { burst.Delete(); });
}

}  // namespace casebook
