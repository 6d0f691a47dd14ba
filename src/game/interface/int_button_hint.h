// The hint button. It reports every press, and the rules decide what follows.
#pragma once

#include "game/interface/recharging_button.h"

namespace casebook {

class HintButton : public RechargingButton {
 public:
  static constexpr auto ID = InterfaceWidget::BtnHint;
  explicit HintButton(Hub& hub);

 private:
  void MouseDown(bool ready) override;
  void OnRecharged() override;
};

}  // namespace casebook
