/*
 * Shows one object at a time under a root that fades in and out, with a label to skip it. `Close`
 * only starts the fade; `EndClosing` does the rest, whether the fade has run out or `Open` cuts it
 * short for the next object. The skip travels in `cmn.port.skip_click` from `SkipClick` to the
 * closing report.
 */
#include "game/interface/skippable_dialog.h"

#include <utility>

#include "game/framework/port.h"
#include "game/hud/fades.h"
#include "game/rules/hover_glow.h"
#include "host/bridge.h"

namespace casebook {
namespace {

constexpr double FADE_TIME = 0.6;
constexpr double SKIP_FADE_TIME = 0.3;
constexpr double OBJECT_DEPTH = -1000;
constexpr double LABEL_MARGIN = 10;
constexpr int ANALYTICS_OPENED = 11;
constexpr int ANALYTICS_CLOSED = 12;

}  // namespace

SkippableDialog::SkippableDialog(Hub& hub, std::string root, double skip_x)
    : Widget(hub), root_(std::move(root)), skip_x_(skip_x) {}

void SkippableDialog::Init(double depth) {
  Hang(depth);
  cmn.port.skip_click = false;
  const host::Object skip = Part("obj", "skip");
  skip.OnPress([this] {
    CountSkip();
    SkipClick();
  });
  BindGlow(cmn, skip.Name(), Part("txt", "skip_focus").Name(), EASED_GLOW);
  FollowScreen([this] { WideScreenUpdate(); });
}

void SkippableDialog::SkipClick() {
  cmn.port.skip_click = true;
  Skip();
}

void SkippableDialog::EndClosing() {
  // Clearing the flag here lets each close finish once; a call with no close running does nothing.
  if (!std::exchange(closing_, false)) return;
  Root().StopAnimation(host::Property::Alpha).SetAlpha(0).SetEnabled(false);
  const std::string object = std::exchange(current_, {});
  if (scene[object].Exists()) scene[object].Detach();
  if (cmn.port.inDevices()) {
    cmn.engine.bridge.Analytics(ANALYTICS_CLOSED, object, std::exchange(cmn.port.skip_click, false) ? "yes" : "no");
    if (scene[object].Exists()) scene.ReleaseGraphics(object);
    scene.ReleaseUnusedResources();
  }
  // Comes last, with the members already emptied, so that the callback can open the next dialog.
  if (const auto on_closed = std::exchange(on_closed_, {})) on_closed();
}

void SkippableDialog::WideScreenUpdate() { PlaceLabel("skip", skip_x_); }

void SkippableDialog::Open(const std::string& object, host::Callback on_shown) {
  // Must precede the new name: a dialog still fading out detaches and reports the object in
  // `current_`.
  EndClosing();
  current_ = object;
  if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_OPENED, object);
  // A speaker's key need not name an object.
  if (scene[object].Exists()) scene[object].SetDepth(OBJECT_DEPTH).AttachTo(root_);
  FitLabel("skip");
  Fade(Root().SetEnabled(true).SetAlpha(0), 1, FADE_TIME, std::move(on_shown), host::Curve::EaseInOut);
}

// With a delay of 5 the label starts to appear 5.6 s after opening and takes presses at 5.9 s.
// With 0 it is visible at once and takes presses when the dialog's fade ends, at 0.6 s.
void SkippableDialog::OpenWithSkipDelay(const std::string& object, double skip_delay, host::Callback on_shown) {
  Open(object, [this, skip_delay, on_shown = std::move(on_shown)] {
    if (skip_delay > 0) {
      Part("tmr", "skip").StartTimer(skip_delay, [this] { OfferSkip(); });
    } else {
      Part("obj", "skip").SetInput(true);
    }
    if (on_shown) on_shown();
  });
  WithdrawSkip();
  Part("obj", "skip").SetVisible(skip_delay <= 0).SetAlpha(1);
}

void SkippableDialog::Close(host::Callback on_closed) {
  // A call turned away here drops its `on_closed` without running it.
  if (current_.empty() || closing_) return;
  closing_ = true;
  on_closed_ = std::move(on_closed);
  // The label goes at once: the buttons that the dialog covered come back while it fades, and one lies beneath it.
  WithdrawSkip();
  Part("obj", "skip").SetVisible(false);
  Fade(
      Root(), 0, FADE_TIME, [this] { EndClosing(); }, host::Curve::EaseInOut);
}

host::Object SkippableDialog::Part(const std::string& prefix, const std::string& name) const {
  return scene[prefix + "_" + root_ + (name.empty() ? "" : "_" + name)];
}

void SkippableDialog::FitLabel(const std::string& name) const {
  // A text of 100 by 20 gives an area 120 wide and 30 high, from x -110 to 10, around the label's
  // right-hand anchor.
  const host::Vec2 size = Part("txt", name).DrawnSize() + host::Vec2{LABEL_MARGIN, LABEL_MARGIN};
  Part("obj", name).SetInputRect({-size.x, -size.y / 2, size.x + LABEL_MARGIN, size.y});
}

void SkippableDialog::PlaceLabel(const std::string& name, double x) const { Part("obj", name).SetX(x + WideOffset()); }

void SkippableDialog::OfferSkip() {
  const host::Object skip = Part("obj", "skip");
  Fade(
      skip.SetVisible(true).SetAlpha(0), 1, SKIP_FADE_TIME, [skip] { skip.SetInput(true); }, host::Curve::EaseInOut);
}

// Covers whatever stage the offer has reached: waiting on the timer, fading in or taking presses.
void SkippableDialog::WithdrawSkip() {
  Part("obj", "skip").SetInput(false).StopAnimation(host::Property::Alpha);
  Part("tmr", "skip").SetPlaying(false);
}

}  // namespace casebook
