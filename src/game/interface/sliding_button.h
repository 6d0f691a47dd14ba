// A button that slides in from the left edge for the length of a puzzle.
#pragma once

#include "game/hud/widget.h"

namespace casebook {

class SlidingButton : public Widget {
 public:
  void Init(double depth) override;

  void Show();
  void Hide();

 protected:
  SlidingButton(Hub& hub, double rest_x) : Widget(hub), rest_x_(rest_x) {}

  virtual void MouseDown() = 0;

 private:
  host::Object Body() const { return scene["obj_" + Root().Name() + "_impl_root"]; }
  void Slide(double from, double to, host::Curve curve, host::Callback on_end);

  double rest_x_;
};

}  // namespace casebook
