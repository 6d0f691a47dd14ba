// The card that announces each task of the secret-room hunt while the clock stands still.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

class SecretTaskCard : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::DialogSecret;
  using Widget::Widget;

  void Init(double depth) override;
  void ShowAnim(const std::string& task);
  void HideAnim();  // Starts the task.

 private:
  void StandHint(bool standing);

  std::string task_;  // Empty unless the card waits for its press.
};

}  // namespace casebook
