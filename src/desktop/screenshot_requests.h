// Answers the game's requests for a screenshot, with numbered files in a folder, and for small frames.
#pragma once

#include <optional>
#include <string>

#include "host/bus.h"
#include "host/messages.h"

namespace host {
class Engine;
}

namespace desktop {

class Fonts;

class ScreenshotRequests {
 public:
  ScreenshotRequests(host::Engine& engine, Fonts& fonts, std::string folder);

  // Between frames. A failure goes to the debug output, and the game hears nothing.
  void Serve();
  bool IsRequested() const { return requested_ || small_frame_; }

 private:
  void SaveSmallFrame(const host::SmallFrameRequest& request);

  host::Engine& engine_;
  Fonts& fonts_;
  std::string folder_;
  bool requested_ = false;
  std::optional<host::SmallFrameRequest> small_frame_;  // The last one asked for.
  host::Subscription subscription_;
  host::Subscription small_frames_;
};

}  // namespace desktop
