// The button that opens the options window, or leaves the replay mode.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class MenuButton : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::BtnMenu;
  using Widget::Widget;

  void Init(double depth) override;
};

}  // namespace casebook
