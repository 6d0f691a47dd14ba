// The padlock on the inventory bar, which pins the bar open or lets it hide by itself.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class ButtonLock : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::BtnLock;
  using Widget::Widget;

  void Init(double depth) override;
  void SetLock(bool autohide);
  void MouseDown();

 private:
  bool autohide_ = false;
};

}  // namespace casebook
