// The button that opens the map: a compass with a restless needle.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class MapButton : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::BtnMap;
  using Widget::Widget;

  void Init(double depth) override;
};

}  // namespace casebook
