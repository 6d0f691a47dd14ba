// Holds, all through a game that is played, that a frame drawn only where it differs from the one before is the very
// picture that drawing it whole makes, as the window's software renderer takes it to be.
#pragma once

#include <string>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/fonts.h"
#include "host/draw_list.h"

namespace playtest {

class Player;

class RedrawCheck {
 public:
  // Runs of frames between the lines, or every frame.
  enum class Frames { Sampled, Every };

  RedrawCheck(const Player& player, Frames frames);

  // Draws the frame as the window would, where it differs from the last one drawn, and holds it to the whole frame as
  // `AfterLine` does: every frame, or in runs of frames, now and then.
  void AfterFrame();
  // Draws the frame so, and throws `Failure` unless that makes the picture of the whole frame.
  void AfterLine();

 private:
  void Draw();
  void Compare(const std::string& which);

  const Player& player_;
  Frames frames_;
  desktop::Fonts fonts_;
  desktop::Canvas canvas_;
  host::DrawList list_;
  std::vector<desktop::Pixel> changed_;  // The frame as it was drawn, kept from one comparison to the next.
  long frames_seen_ = 0;
};

}  // namespace playtest
