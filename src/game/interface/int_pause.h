// The overlay that covers the game while the host has paused it.
#pragma once

#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

class PauseOverlay final : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Pause;
  using Widget::Widget;

  void Init(double depth) override;

  // On a phone or a tablet these also stop and resume the game itself.
  void Show();
  void Hide();

 private:
  void PauseGame(bool paused);

  std::vector<std::string> frozen_dialogs_;
};

}  // namespace casebook
