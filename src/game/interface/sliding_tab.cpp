#include "game/interface/sliding_tab.h"

#include <cmath>
#include <utility>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/rules/hover_glow.h"
#include "game/rules/hud_rules.h"

namespace casebook {

using host::Curve;

void SlidingTab::StartCountdown(double time, host::Callback on_end) const {
  Part("tmr", "_hide").StartTimer(time, std::move(on_end));
}

host::Object SlidingTab::Part(const std::string& prefix, const std::string& suffix) const {
  return scene[prefix + "_" + Root().Name() + suffix];
}

void SlidingTab::KeepToEdge(Edge edge) {
  const host::Object other = Part("obj", "_other");
  AnchorToEdge(Frame().Name(), edge, 0);
  AnchorToEdge(other.Name(), edge == Edge::Left ? Edge::Right : Edge::Left, other.Position().x);
}

void SlidingTab::SlideIn(double x, host::Callback on_end) const {
  Slider().AnimateTo(host::Property::X, x, SLIDE_TIME, Curve::EaseOut, std::move(on_end));
}

void SlidingTab::SlideOut(double x, host::Callback on_end, double time) const {
  Slider().AnimateTo(host::Property::X, x, time, Curve::EaseIn, std::move(on_end));
}

void SlidingTab::SlideInAnew(double rest_x, double x, host::Callback on_end) const {
  const double from = Slider().Position().x;
  const double back_time = SLIDE_TIME * std::abs((from - rest_x) / (x - rest_x));
  std::vector<host::Key> keys{{0, Curve::EaseOut, from}};
  if (from != rest_x) keys.push_back({back_time, Curve::EaseOut, rest_x});
  keys.push_back({back_time + SLIDE_TIME, Curve::EaseOut, x});
  Slider().Animate(host::Property::X, std::move(keys), std::move(on_end));
}

// Its action goes too, or the pointer's leaving would bring it back.
void SlidingTab::StopCountdown() const { Part("tmr", "_hide").StartTimer(STAY_TIME, {}).SetPlaying(false); }

void SlidingTab::SuspendCountdown(bool suspended) const { Part("tmr", "_hide").SetPlaying(!suspended); }

void SlidingTab::BindButton(host::Callback on_press) {
  const std::string glow = Part("spr", "_button_focus").Name();
  Button().OnPress(std::move(on_press));
  Button().On(host::Event::Enter, [this, glow] {
    GlowEnter(cmn, glow, EASED_GLOW);
    SuspendCountdown(true);
  });
  Button().On(host::Event::Leave, [this, glow] {
    GlowLeave(cmn, glow, EASED_GLOW);
    SuspendCountdown(false);
  });
}

void SlidingTab::Visit(const std::string& room) const {
  // Between two rooms the press takes nothing: the room being entered is about to open, perhaps under the lock of its
  // opening, which a second switch would cut off with the lock still held.
  if (cmn.room.IsSwitching()) return;
  cmn.hud.EnterRmWithoutInterface(room);
  if (cmn.subroom.IsInSubRoom()) cmn.subroom.CloseSubRoomAll();
}

}  // namespace casebook
