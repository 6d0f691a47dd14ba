// The button that opens the strategy guide.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class GuideButton : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::BtnGuide;
  using Widget::Widget;

  void Init(double depth) override;
};

}  // namespace casebook
