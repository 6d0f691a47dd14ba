// The overlay in which the player picks the detective who takes over.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class PortraitOverlay : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Portrait;
  using Widget::Widget;

  void Init(double depth) override;

  void Show();
  void Hide(bool not_lock = false);        // After a pick, the input lock is the room's.
  void PutAway();                          // At once, as the heads-up display leaves for a room without it.
  bool IsShown() const { return shown_; }  // From the end of the opening to the end of the closing.

 private:
  void Refresh();
  void Lock(bool locked);
  void Pick(int agent);
  void FlyOut(int agent);
  void FlyBack(int agent);
  host::Vec2 PlaceOnButton(int agent) const;
  void SetButtonShown(bool shown);

  bool shown_ = false;
  bool locked_ = false;  // It holds the input lock while it opens, and while it closes unless a pick closed it.
};

}  // namespace casebook
