/*
 * Shows queued notices one at a time, each sliding in, waiting and sliding out. The state runs
 * Hide, Showing, Show, Hiding and back to Hide, and the end of a slide, the timer or a press moves
 * it on. The next notice leaves the queue only when the last one has gone.
 */
#include "game/interface/int_panel_notification.h"

#include <utility>

#include "game/framework/messages.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

const std::string HOLDER = "int_panel_notification_impl_root";
const std::string TIMER = "tmr_int_panel_notification";
constexpr double DELAY_TIME = 4;
constexpr double SHOW_POSITION = 128;
constexpr double HIDE_POSITION = -128;
constexpr double SHOW_TIME = 0.6;
constexpr GlowStyle GLOW{.enter = host::Curve::EaseInOut, .leave = host::Curve::EaseInOut};

}  // namespace

void NotificationPanel::Init(double depth) {
  Hang(depth);
  AnchorToEdge("int_panel_notification_impl", Edge::Left, 0);
  for (const std::string type : {"achievement", "coin"}) {
    const std::string button = "btn_int_panel_notification_" + type + "_goto";
    scene[button].OnPress([this] { MouseDown(); });
    BindGlow(cmn, button, {}, GLOW);
  }
}

void NotificationPanel::Show(const std::string& type, const NotificationData& data) {
  queue_.push_back({type, data});
  // While a notice is up, the new one just waits: Hidden fetches it later.
  if (state_ == State::Hide) ShowNext();
}

void NotificationPanel::ShowNext() {
  // The queue must not be empty here. The notice is moved out first, since the pop destroys the
  // front element.
  const Notice notice = std::move(queue_.front());
  queue_.pop_front();
  state_ = State::Showing;
  current_type_ = notice.type;
  scene["obj_int_panel_notification_" + notice.type].AttachTo(HOLDER);
  scene["txt_int_panel_notification_" + notice.type].SetTextId(notice.data.text_id, notice.data.parameters);
  Root().SetEnabled(true).SetInput(false);
  scene[HOLDER]
      .SetX(HIDE_POSITION)
      .AnimateTo(host::Property::X, SHOW_POSITION, SHOW_TIME, host::Curve::EaseOut, [this] { Shown(); });
}

void NotificationPanel::Shown() {
  state_ = State::Show;
  Root().SetInput(true);
  scene[TIMER].StartTimer(DELAY_TIME, [this] { Hide(); });
}

void NotificationPanel::Hide() {
  // During either slide a call does nothing, so a notice cannot start to leave twice.
  if (state_ != State::Show) return;
  state_ = State::Hiding;
  // After a press the wait may still be running.
  scene[TIMER].SetPlaying(false);
  Root().SetInput(false);
  scene[HOLDER].AnimateTo(host::Property::X, HIDE_POSITION, SHOW_TIME, host::Curve::EaseIn, [this] { Hidden(); });
}

void NotificationPanel::Hidden() {
  state_ = State::Hide;
  Root().SetEnabled(false);
  // The old content goes back to storage before ShowNext overwrites current_type_.
  scene["obj_int_panel_notification_" + current_type_].AttachTo("int_panel_notification_storage");
  if (!queue_.empty()) ShowNext();
}

void NotificationPanel::MouseDown() {
  Hide();
  // Hide has only begun the slide out, so current_type_ still names the pressed notice.
  cmn.engine.bus.Send(Event_PanelNotification_Click{current_type_});
}

}  // namespace casebook
