// The button that starts the puzzle on screen afresh.
#pragma once

#include "game/framework/messages.h"
#include "game/interface/sliding_button.h"

namespace casebook {

class ResetButton : public SlidingButton {
 public:
  static constexpr auto ID = InterfaceWidget::BtnReset;
  explicit ResetButton(Hub& hub) : SlidingButton(hub, REST_X) {}

 private:
  static constexpr double REST_X = 57;

  void MouseDown() override { cmn.engine.bus.Send(Event_ButtonReset_Click{}); }
};

}  // namespace casebook
