// The base of the dialog windows that have sliders.
#pragma once

#include <string>

#include "game/dialogs/dialog_window.h"

namespace casebook {

// The player drags an unseen knob, which may stray anywhere; the knob's picture follows it along the track.
class SliderWindow : public DialogWindow {
 public:
  SliderWindow(Hub& hub, std::string name, double slider_width)
      : DialogWindow(hub, std::move(name)), slider_width_(slider_width) {}

  virtual void ScrollDown(const std::string& slider);  // A press on the track.
  void ScrollGrab(const std::string& slider);          // A press on the knob.
  virtual void ScrollDrag(const std::string& slider);
  virtual void ScrollDrop(const std::string& slider);
  void ScrollRelease(const std::string& slider);  // A release of the knob where it was pressed.

 protected:
  ~SliderWindow() = default;

  // A share is the part of the track to the left of the knob, from 0 to 1.
  void ShowSlider(const std::string& slider, double share);
  virtual void WriteValue(const host::Object& label, double share) const = 0;
  virtual void SliderMoved(const std::string& slider, double share) = 0;

 private:
  void ScrollSet(const std::string& slider, double x);
  double CursorOnTrack(const std::string& slider) const;
  host::Object Knob(const std::string& slider) const { return scene[Stem(slider + "_scroll_slider")]; }
  host::Object KnobPicture(const std::string& slider) const { return Picture(slider + "_scroll_slider"); }

  double slider_width_;
  double slider_offx_ = 0;  // From the knob to the cursor, when it was grabbed.
};

}  // namespace casebook
