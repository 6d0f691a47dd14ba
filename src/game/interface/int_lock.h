// The input lock: a blocker over the whole screen, below the windows.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class InputLock : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Lock;
  using Widget::Widget;

  void Init(double depth) override { Hang(depth); }

  void Show() { Blocker().SetInput(true); }
  void Hide() { Blocker().SetInput(false); }
  bool IsShown() const { return Blocker().Input(); }

 private:
  host::Object Blocker() const { return scene["obj_int_lock"]; }
};

}  // namespace casebook
