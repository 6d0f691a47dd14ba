// Runs a game in a window, on the wall clock.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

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

// The time that the loop keeps pace with, and the waiting for it. A test may let it pass as it likes.
class WallClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~WallClock() = default;
  virtual TimePoint Now() { return std::chrono::steady_clock::now(); }
  virtual void SleepUntil(TimePoint time);
  // Until then, or until an event is there to be handled, whichever comes first.
  virtual void WaitForEvent(TimePoint until);
};

class GameLoop {
 public:
  // Throws when there is no display. The clock must outlive the loop.
  GameLoop(host::Engine& engine, Fonts& fonts, const host::Options& options, WallClock& clock = RealClock());
  ~GameLoop();

  // From the launch to the exit: until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(host::Logic& logic);
  // Shows a game that is already launched for so long, or until it quits, as `Run` would. For measurements.
  void RunFor(std::chrono::duration<double> time);

 private:
  static WallClock& RealClock();

  void RunFrames(std::optional<WallClock::TimePoint> end);
  // Until the next frame is due: a frame's time after this one began while something changes, and otherwise when the
  // game says that the next change is, or at the first event. Returns how long it meant to wait.
  std::chrono::duration<double> WaitForNextFrame(WallClock::TimePoint frame_start, std::chrono::duration<double> frame,
                                                 std::optional<WallClock::TimePoint> end);
  void HandleEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void TellWindowSize();
  void SetPaused(bool paused);
  void Show();

  host::Engine& engine_;
  WallClock& clock_;
  Window window_;
  MouseCursor cursor_;
  std::unique_ptr<Mixer> mixer_;
  ScreenshotRequests screenshots_;
  PointerTrace trace_;
  host::DrawList frame_;
  bool paused_ = false;
  bool closed_ = false;
  std::chrono::duration<double> still_{0};  // How long the frame on screen stands as it is, as the game said.
};

}  // namespace desktop
