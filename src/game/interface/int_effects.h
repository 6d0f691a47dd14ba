// The sparkles with which a hint points at objects of a hidden-object scene.
#pragma once

#include "game/hud/panel_messages.h"
#include "game/hud/widget.h"

namespace casebook {

class HintSparkles : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Effects;
  using Widget::Widget;

  void Init(double depth) override;

 private:
  void HoHintShowAnim(const Command_Effect_ShowHoHint::Target& target);
};

}  // namespace casebook
