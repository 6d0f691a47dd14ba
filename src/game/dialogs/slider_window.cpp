#include "game/dialogs/slider_window.h"

#include <algorithm>

#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook {

void SliderWindow::ScrollDown(const std::string& slider) {
  ScrollSet(slider, CursorOnTrack(slider));
  Knob(slider).SetPosition(KnobPicture(slider).Position());
}

void SliderWindow::ScrollGrab(const std::string& slider) {
  slider_offx_ = CursorOnTrack(slider) - KnobPicture(slider).Position().x;
}

void SliderWindow::ScrollDrag(const std::string& slider) {
  cmn.cursors.ShowCursor(CURSOR_HAND);
  ScrollSet(slider, CursorOnTrack(slider) - slider_offx_);
}

void SliderWindow::ScrollDrop(const std::string& slider) { Knob(slider).SetPosition(KnobPicture(slider).Position()); }

// The pointer would carry a thing that is clicked without being moved until the next press, as it does an item of the
// bar; a knob that went along with the pointer after its button was let go would set its slider unasked.
void SliderWindow::ScrollRelease(const std::string& slider) {
  cmn.engine.pointer.CancelDrag();
  ScrollDrop(slider);
}

void SliderWindow::ShowSlider(const std::string& slider, double share) {
  Knob(slider).SetX(share * slider_width_);
  KnobPicture(slider).SetX(share * slider_width_);
  WriteValue(Label(slider + "_percent"), share);
}

void SliderWindow::ScrollSet(const std::string& slider, double x) {
  x = std::clamp(x, 0.0, slider_width_);
  KnobPicture(slider).SetX(x);
  WriteValue(Label(slider + "_percent"), x / slider_width_);
  SliderMoved(slider, x / slider_width_);
}

double SliderWindow::CursorOnTrack(const std::string& slider) const {
  const host::Object picture = KnobPicture(slider);
  return picture.Position().x + cmn.engine.pointer.Position().x - picture.StagePosition().x;
}

}  // namespace casebook
