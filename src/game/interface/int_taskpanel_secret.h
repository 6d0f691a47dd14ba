// The panel that shows how far the secret-room hunt has come, and which badges it can still earn.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class SecretPanel : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::TaskpanelSecret;
  using Widget::Widget;

  void Init(double depth) override;
  void UpdateProgressPanel();
  void UpdateAchievpanel();
  void ShowAnim();
  void HideAnim();

 private:
  // What a press on a task's cell says: done, under way or still to come.
  void SayTask(int cell);
};

}  // namespace casebook
