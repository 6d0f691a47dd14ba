// The notification panel: slides short notices in from the left edge, one after the other.
#pragma once

#include <deque>
#include <string>

#include "game/hud/widget.h"
#include "game/hud/window_operations.h"

namespace casebook {

class NotificationPanel final : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::PanelNotification;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(const std::string& type, const NotificationData& data);
  void Hide();  // Only a notice that is fully shown.
  void MouseDown();
  bool IsOnScreen() const { return state_ != State::Hide || !queue_.empty(); }  // Or waiting to be.

 private:
  enum class State { Hide, Showing, Show, Hiding };
  struct Notice {
    std::string type;
    NotificationData data;
  };

  void ShowNext();
  void Shown();
  void Hidden();

  State state_ = State::Hide;
  std::string current_type_;
  std::deque<Notice> queue_;
};

}  // namespace casebook
