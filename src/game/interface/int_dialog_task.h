// The note that tells the player the story's current task. A press puts it away.
#pragma once

#include <string>

#include "game/hud/button_operations.h"
#include "game/hud/widget.h"

namespace casebook {

class TaskDialog : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::DialogTask;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(const std::string& task, TaskState state, host::Callback on_closed);
  void Hide();
  // Closes the note, and once it is gone, after its own end action, runs `then`.
  void Hide(host::Callback then);
  bool IsShown() const { return shown_; }  // From the end of the opening to the end of the closing.
  bool IsOnScreen() const;                 // From the start of the opening to the end of the closing.

 private:
  // Lays the body where it leaves the room on screen its ways and places of use.
  void Place();
  void FadeTo(bool shown);

  bool shown_ = false;
  host::Callback on_closed_;
  host::Callback then_;
};

}  // namespace casebook
