/*
 * Slides a button between its resting place and a point beyond the left edge. `Show` makes it
 * visible first and lets it take presses only once it has arrived; `Hide` takes the input away
 * before it moves and disables it at the end.
 */
#include "game/interface/sliding_button.h"

#include <string>
#include <utility>

#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

constexpr double HIDDEN_X = -80;
constexpr double MOVE_ANIM_TIME = 0.6;

}  // namespace

void SlidingButton::Init(double depth) {
  Hang(depth);
  AnchorToEdge(Root().Name() + "_impl", Edge::Left, rest_x_);
  const std::string button = "obj_" + Root().Name();
  scene[button].OnPress([this] { MouseDown(); });
  BindGlow(cmn, button, {}, EASED_GLOW);
}

void SlidingButton::Show() {
  Body().SetActive(true).SetVisible(true);
  Slide(HIDDEN_X, rest_x_, host::Curve::EaseOut, [this] { Body().SetInput(true); });
}

void SlidingButton::Hide() {
  Body().SetInput(false);
  Slide(rest_x_, HIDDEN_X, host::Curve::EaseIn, [this] { Body().SetEnabled(false); });
}

void SlidingButton::Slide(double from, double to, host::Curve curve, host::Callback on_end) {
  scene[Root().Name() + "_impl"]
      .SetX(from - WideOffset())
      .AnimateTo(host::Property::X, to - WideOffset(), MOVE_ANIM_TIME, curve, std::move(on_end));
}

}  // namespace casebook
