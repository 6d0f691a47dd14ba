// The tab on the inventory bar that shows the story's current task again.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

class TaskButton : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::ButtonTask;
  using Widget::Widget;

  void Init(double depth) override;
  void Update(bool has_task, const std::string& task);

 private:
  void MouseDown();

  std::string task_;
};

}  // namespace casebook
