// The clock of the secret-room hunt: an odometer of five rolling strips of digits.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class SecretClock : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::TimerSecret;
  using Widget::Widget;

  void Init(double depth) override;
  void SetTimer();  // To the saved time, without rolling.
  void StartTimer();
  void PauseTimer();  // The step under way still ends, and stores the time.

 private:
  void Step();
  void EndStep();
};

}  // namespace casebook
