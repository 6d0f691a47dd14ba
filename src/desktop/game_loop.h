// Runs a game in a window, on the wall clock.
#pragma once

#include <memory>

#include "desktop/mixer.h"
#include "desktop/mouse_cursor.h"
#include "desktop/pointer_trace.h"
#include "desktop/screenshot_requests.h"
#include "desktop/window.h"

namespace host {
class Logic;
struct Options;
}  // namespace host

namespace desktop {

class GameLoop {
 public:
  GameLoop(host::Engine& engine, Fonts& fonts, const host::Options& options);  // Throws when there is no display.
  ~GameLoop();

  // From the launch to the exit: until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(host::Logic& logic);

 private:
  void RunFrames();
  void HandleEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void TellWindowSize();
  void SetPaused(bool paused);
  void Show();

  host::Engine& engine_;
  Window window_;
  MouseCursor cursor_;
  std::unique_ptr<Mixer> mixer_;
  ScreenshotRequests screenshots_;
  PointerTrace trace_;
  host::DrawList frame_;
  bool paused_ = false;
  bool closed_ = false;
};

}  // namespace desktop
