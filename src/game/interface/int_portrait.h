// The overlay in which the player picks the detective who takes over.
#pragma once

#include "game/shared/interface/widget.h"

namespace casebook {

class PortraitOverlay : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Portrait;
  using Widget::Widget;

  void Init(double depth) override;

  void Show();
  void Hide(bool not_lock = false);        // After a pick, the input lock is the room's.
  bool IsShown() const { return shown_; }  // From the end of the opening to the end of the closing.

 private:
  void Refresh();
  void Pick(int agent);
  void FlyOut(int agent);
  void FlyBack(int agent);
  host::Vec2 PlaceOnButton(int agent) const;
  void SetButtonShown(bool shown);

  bool shown_ = false;
};

}  // namespace casebook
