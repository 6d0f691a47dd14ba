// The panel of a pairs scene: it counts the couples, and shows the shadows of the one that is being formed.
#include <string>

#include "game/kit/pairs_scene.h"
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

void SlideToMiddle(const host::Object& shadow, host::Vec2 slot) {
  shadow.Animate(Pair::Position, {{0, Curve::EaseInOut, slot},
                                  {FADE_TIME, Curve::EaseInOut, slot},
                                  {MEETING_TIME, Curve::EaseInOut, MIDDLE_SLOT}});
}

}  // namespace

host::Object PairsScene::Counter() const { return scene[Part("txt", "taskpanel")]; }

host::Object PairsScene::Shadow(const std::string& kind, int number) const {
  return scene[Spr(kind + "_shadow_" + std::to_string(number))];
}

host::Object PairsScene::PrizeShadow() const { return scene[Spr(prize_ + "_shadow")]; }

void PairsScene::DrawPanel(const std::string& open_kind) {
  WriteCounter();
  Counter().SetScale(open_kind.empty() ? 1 : 0);
  if (!open_kind.empty()) Shadow(open_kind, 1).SetPosition(LEFT_SLOT).SetAlpha(1);
  PrizeShadow().SetPosition(MIDDLE_SLOT).SetAlpha(CouplesLeft() == 0 ? 1 : 0);
}

void PairsScene::ShowHalf(const std::string& kind) {
  FadeTo(Shadow(kind, 1).SetPosition(LEFT_SLOT), 1);
  ScaleTo(Counter(), 0);
}

void PairsScene::DropHalf(const std::string& kind) {
  FadeTo(Shadow(kind, 1), 0);
  GrowCounter();
}

void PairsScene::JoinHalves(const std::string& kind) {
  FadeTo(Shadow(kind, 2), 1);
  SlideToMiddle(Shadow(kind, 1), LEFT_SLOT);
  SlideToMiddle(Shadow(kind, 2), RIGHT_SLOT);
  Run({Wait(MEETING_TIME), [this, kind] {
         FadeTo(Shadow(kind, 1), 0);
         FadeTo(Shadow(kind, 2), 0);
         Burst(kind);
         // The lock has lifted before they meet, so the player may be a move ahead by now.
         if (Record().choose.empty()) GrowCounter();
         if (CouplesLeft() == 0 && !IsFound(prize_)) ShowPrize(true);
       }});
}

void PairsScene::Burst(const std::string& kind) {
  const host::Object burst = scene.Create(host::Kind::Particles, Part("fx", kind), panel_);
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

void PairsScene::ShowPrize(bool shown) { FadeTo(PrizeShadow(), shown ? 1 : 0); }

void PairsScene::WriteCounter() {
  const int left = CouplesLeft();
  Counter()
      .SetTextId("str_int_taskpanel_pattern_couples",
                 {"1", "1", "1", cmn.engine.texts.Get("str_taskpanel_couple_ho"), std::to_string(left)})
      .SetAlpha(left > 0 ? 1 : 0);
}

void PairsScene::GrowCounter() {
  WriteCounter();
  ScaleTo(Counter(), 1);
}

}  // namespace casebook
