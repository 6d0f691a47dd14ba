// The task header: two tabs with which the inventory bar and the task panel share the bottom of the stage.
#pragma once

#include <optional>

#include "game/hud/widget.h"

namespace casebook {

// A level adds it before the bar and the panel, which then take layouts that move with it.
class TaskHeader : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::TaskHeader;
  static constexpr double MOVE_ANIM_TIME_BEG = 0.6;  // It waits this long, while the bar sinks...
  static constexpr double MOVE_ANIM_TIME_END = 1.2;  // ...and has risen by this time.
  static constexpr double MOVE_ANIM_POS_Y_TOP = 676;
  static constexpr double MOVE_ANIM_POS_Y_BOT = 854;

  enum class Tab { Inventory, TaskPanel };

  using Widget::Widget;
  void Init(double depth) override;

  void Show();
  void Hide();
  void MouseDown(Tab tab);

  // The header's two slides, for an object that keeps `offset` to it.
  static void Rise(const host::Object& object, double offset, host::Callback on_end);
  static void Sink(const host::Object& object, double offset, host::Callback on_end);

 private:
  enum class State { Hidden, Shown, Hiding };

  void BringToFront(Tab tab);
  void Highlight(Tab tab);

  State state_ = State::Hidden;
  Tab in_front_ = Tab::TaskPanel;
  std::optional<Tab> highlighted_;
};

}  // namespace casebook
