// Answers the game's requests for a screenshot, with numbered files in a folder.
#pragma once

#include <string>

#include "host/bus.h"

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
  bool IsRequested() const { return requested_; }

 private:
  host::Engine& engine_;
  Fonts& fonts_;
  std::string folder_;
  bool requested_ = false;
  host::Subscription subscription_;
};

}  // namespace desktop
