// The card that introduces the detective in play.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class PortraitDialog : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::DialogPortrait;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(host::Callback on_closed);  // Without a follow-up, one that is still waiting is kept.
  void HideAnim();
  bool IsUp() const { return up_; }

 private:
  host::Object Card() const { return scene["obj_int_dialog_portrait_root"]; }
  host::Object ClickCatcher() const { return scene["obj_int_dialog_portrait_impl_root"]; }

  void HoldFlights(bool held);

  host::Callback on_closed_;
  bool up_ = false;  // From its show until it has gone.
};

}  // namespace casebook
