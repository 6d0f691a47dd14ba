// Holds, all through a game that is played, that a frame drawn only where it differs from the one before is the very
// picture that drawing it whole makes, as the window's software renderer takes it to be.
#pragma once

#include <string>

#include "desktop/canvas.h"
#include "desktop/fonts.h"
#include "host/draw_list.h"

namespace playtest {

class Player;

class RedrawCheck {
 public:
  explicit RedrawCheck(const Player& player);

  // In runs of frames, draws each as the window would, where it differs from the last one drawn, and now and then
  // holds it to the whole frame as `AfterLine` does.
  void AfterFrame();
  // Draws the frame so, and throws `Failure` unless that makes the picture of the whole frame.
  void AfterLine();

 private:
  void Draw();
  void Compare(const std::string& which);

  const Player& player_;
  desktop::Fonts fonts_;
  desktop::Canvas canvas_;
  host::DrawList list_;
  long frames_ = 0;
};

}  // namespace playtest
