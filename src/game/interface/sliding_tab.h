// The base of the widgets that slide in from an edge of the screen.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

// Its objects are named after its module: "obj_<module>" slides within "obj_<module>_root". A tab that leaves again by
// itself has "tmr_<module>_hide", and one that can be pressed "obj_<module>_button" with "spr_<module>_button_focus".
class SlidingTab : public Widget {
 public:
  using Widget::Widget;

  void StartCountdown(double time, host::Callback on_end) const;

 protected:
  static constexpr double SLIDE_TIME = 0.6;
  static constexpr double STAY_TIME = 3;
  static constexpr double STAY_AFTER_CLICK = 0.01;

  host::Object Part(const std::string& prefix, const std::string& suffix = {}) const;
  host::Object Frame() const { return Part("obj", "_root"); }
  host::Object Slider() const { return Part("obj"); }
  host::Object Button() const { return Part("obj", "_button"); }

  // The frame keeps to the edge, while "obj_<module>_other" in it stays where it is on the stage.
  void KeepToEdge(Edge edge);

  // A new slide takes the place of the running one, whose end is dropped.
  void SlideIn(double x, host::Callback on_end = {}) const;
  void SlideOut(double x, host::Callback on_end = {}, double time = SLIDE_TIME) const;
  // From wherever it stands back to `rest_x` at its usual speed, and only then in.
  void SlideInAnew(double rest_x, double x, host::Callback on_end = {}) const;

  void StopCountdown() const;
  void SuspendCountdown(bool suspended) const;
  // The button glows under the pointer, which holds the countdown.
  void BindButton(host::Callback on_press);
  // Shows a room of the extras over the level.
  void Visit(const std::string& room) const;
};

}  // namespace casebook
