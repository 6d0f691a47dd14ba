// The input lock: a blocker over the whole screen, below the windows.
#pragma once

#include <cstdint>

#include "game/hud/widget.h"

namespace casebook {

class InputLock : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Lock;
  using Widget::Widget;

  void Init(double depth) override { Hang(depth); }

  void Show() {
    ++takes_;
    Blocker().SetInput(true);
  }
  void Hide() { Blocker().SetInput(false); }
  bool IsShown() const { return Blocker().Input(); }
  std::uint64_t Takes() const { return takes_; }  // How often it has been shown, lifted or not.

 private:
  host::Object Blocker() const { return scene["obj_int_lock"]; }

  std::uint64_t takes_ = 0;
};

}  // namespace casebook
