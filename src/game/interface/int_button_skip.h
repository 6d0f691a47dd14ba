// The skip button, which stands in the hint button's place during a puzzle.
#pragma once

#include "game/interface/recharging_button.h"

namespace casebook {

class SkipButton : public RechargingButton {
 public:
  static constexpr auto ID = InterfaceWidget::BtnSkip;
  explicit SkipButton(Hub& hub);

 private:
  void MouseDown(bool ready) override;
  void OnReady() override;
};

}  // namespace casebook
