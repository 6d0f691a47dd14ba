// The button that asks for the rules of the puzzle on screen.
#pragma once

#include <string>

#include "game/framework/messages.h"
#include "game/interface/sliding_button.h"

namespace casebook {

class InfoButton : public SlidingButton {
 public:
  static constexpr auto ID = InterfaceWidget::BtnInfo;
  explicit InfoButton(Hub& hub) : SlidingButton(hub, REST_X) {}

  // Without a name, the rules find the puzzle themselves.
  void Show(const std::string& minigame = {}) {
    minigame_ = minigame;
    SlidingButton::Show();
  }

 private:
  static constexpr double REST_X = 58;

  void MouseDown() override { cmn.engine.bus.Send(Event_ButtonInfo_Click{minigame_}); }

  std::string minigame_;
};

}  // namespace casebook
