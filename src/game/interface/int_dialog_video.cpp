/*
 * Opens a video with a subtitle line over it and keeps a device awake from Show until Hide has
 * finished closing. Subtitle messages drive the line while the video runs. A skip only runs the
 * caller's callback, and that callback is dropped as soon as it is used or Hide begins.
 */
#include "game/interface/int_dialog_video.h"

#include <utility>

#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "host/bridge.h"
#include "host/messages.h"

namespace casebook {
namespace {

constexpr double SKIP_X = 465;
constexpr double SUBTITLE_FADE_TIME = 0.3;
constexpr host::Vec2 SUBTITLE_MARGIN{18, 6};

}  // namespace

VideoDialog::VideoDialog(Hub& hub) : SkippableDialog(hub, "int_dialog_video", SKIP_X) {}

void VideoDialog::Init(double depth) {
  SkippableDialog::Init(depth);
  Subscribe<host::Subtitle>([this](const host::Subtitle& line) { SetSubtitle(line.text_id); });
}

void VideoDialog::Show(const std::string& video, bool block_input, host::Callback on_skip, double skip_delay) {
  if (!Current().empty()) return;
  KeepAwake(true);
  on_skip_ = std::move(on_skip);
  Part("obj", "input").SetInput(block_input);
  // A skipped video leaves its line behind.
  for (const host::Object& line : {Part("txt", "subtitle"), Part("spr", "subtitle_back")}) {
    // The fade is stopped first, or one still running would go on changing the alpha set here.
    line.StopAnimation(host::Property::Alpha).SetAlpha(0);
  }
  OpenWithSkipDelay(video, skip_delay);
}

void VideoDialog::Hide() {
  on_skip_ = {};
  Close([this] { KeepAwake(false); });
}

void VideoDialog::SetSubtitle(const std::string& text_id) {
  const host::Object subtitle = Part("txt", "subtitle");
  const host::Object back = Part("spr", "subtitle_back");
  if (!text_id.empty()) {
    // The band fits the line, which stands on its lower edge.
    const host::Vec2 size = subtitle.SetTextId(text_id).DrawnSize() + SUBTITLE_MARGIN * 2;
    // Text of 200 by 30 gives a band of 236 by 42, whose middle lies 15 above the line's position:
    // it reaches from 36 above to 6 below.
    back.SetSize(size).SetPosition(subtitle.Position() + host::Vec2{0, SUBTITLE_MARGIN.y - size.y / 2});
  }
  for (const host::Object& line : {subtitle, back}) {
    FadeByDistance(line, text_id.empty() ? 0 : 1, SUBTITLE_FADE_TIME, {}, host::Curve::EaseInOut);
  }
}

void VideoDialog::Skip() {
  // The field is emptied before the call, so a second skip does nothing and a callback set
  // meanwhile is not wiped.
  if (const auto on_skip = std::exchange(on_skip_, {})) on_skip();
}

void VideoDialog::CountSkip() { ++cmn.ox_global.achievements.custom.no_skip_vid; }

void VideoDialog::KeepAwake(bool awake) {
  if (cmn.port.inDevices()) cmn.engine.bridge.KeepAwake(awake);
}

}  // namespace casebook
