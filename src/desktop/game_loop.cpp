#include "desktop/game_loop.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "desktop/input.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// After a longer hitch than this beyond the time that the loop meant to wait, such as the loading of a level, the game
// goes on where it stood.
constexpr Seconds LONGEST_HITCH{0.1};
constexpr Seconds PAUSED_FRAME{0.25};
// The longest wait that SDL is asked for at once, while nothing is due. Nothing is lost by looking up after it.
constexpr Seconds LONGEST_WAIT{60};
constexpr double FRAME_TIME_SMOOTHING = 0.05;

}  // namespace

void WallClock::SleepUntil(TimePoint time) { std::this_thread::sleep_until(time); }

// SDL counts in whole milliseconds: it is asked for the whole ones, and the rest is slept.
void WallClock::WaitForEvent(TimePoint until) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Now());
  if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1) return;
  if (SDL_PollEvent(nullptr) == 0) SleepUntil(until);
}

WallClock& GameLoop::RealClock() {
  static WallClock clock;
  return clock;
}

GameLoop::GameLoop(host::Engine& engine, Fonts& fonts, const host::Options& options, WallClock& clock)
    : engine_(engine),
      clock_(clock),
      window_({options.window_width, options.window_height}, options.window_fits_screen, fonts),
      cursor_(engine, fonts),
      mixer_(engine.sound.HasDevice() ? Mixer::Open() : nullptr),
      screenshots_(engine, fonts, options),
      trace_(engine) {
  engine_.platform.SetClock([] { return std::time(nullptr); });
  engine_.sound.SetOutput(mixer_.get());
  engine_.display.SetOutput(&window_);
  TellWindowSize();
}

GameLoop::~GameLoop() {
  engine_.sound.SetOutput(nullptr);
  engine_.display.SetOutput(nullptr);
}

void GameLoop::Run(host::Logic& logic) {
  engine_.Launch(logic);
  try {
    RunFrames(std::nullopt);
  } catch (...) {
    // A failing display must not cost the player's progress, nor leave a small frame being written once the next
    // game may take the data folder.
    engine_.Exit([this] { screenshots_.Finish(); });
    throw;
  }
  engine_.Exit([this] {
    screenshots_.Serve();
    screenshots_.Finish();
  });
}

void GameLoop::RunFor(std::chrono::duration<double> time) {
  RunFrames(clock_.Now() + std::chrono::duration_cast<Clock::duration>(time));
}

// The game's clock keeps to the wall clock, through waits of any length.
void GameLoop::RunFrames(std::optional<WallClock::TimePoint> end) {
  Seconds usual_frame = window_.FrameTime();
  Seconds meant_to_wait = usual_frame;
  auto last = clock_.Now();
  while (!closed_ && !engine_.QuitRequested() && (!end || last < *end)) {
    const auto now = clock_.Now();
    const Seconds elapsed = std::min<Seconds>(now - last, meant_to_wait + LONGEST_HITCH);
    last = now;
    const Seconds frame = window_.FrameTime();
    // A frame after a wait for the next change tells nothing of the pace that the machine can keep.
    if (!paused_ && meant_to_wait <= frame) {
      usual_frame += (elapsed - usual_frame) * FRAME_TIME_SMOOTHING;
      engine_.display.SetFrameRate(1 / usual_frame.count());
    }
    PlayFrame(
        paused_ ? 0 : elapsed.count(), still_.count(), [this] { HandleEvents(); },
        [this](double seconds) {
          if (!paused_) engine_.Advance(seconds);
        });
    Show();
    meant_to_wait = WaitForNextFrame(now, frame, end);
  }
}

std::chrono::duration<double> GameLoop::WaitForNextFrame(WallClock::TimePoint frame_start,
                                                         std::chrono::duration<double> frame,
                                                         std::optional<WallClock::TimePoint> end) {
  const auto at = [&](Seconds wait) {
    const auto time = frame_start + std::chrono::duration_cast<Clock::duration>(wait);
    return end ? std::min(time, *end) : time;
  };
  if (closed_ || engine_.QuitRequested()) return frame;
  clock_.SleepUntil(at(frame));
  const Seconds due = paused_                 ? PAUSED_FRAME
                      : screenshots_.IsBusy() ? frame
                                              : std::min(Seconds(engine_.TimeToNextChange()), LONGEST_WAIT);
  still_ = paused_ || screenshots_.IsBusy() ? Seconds(0) : due;
  if (due <= frame) return frame;
  clock_.WaitForEvent(at(due));
  return due;
}

void GameLoop::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    trace_.Event(event);
    if (event.type == SDL_QUIT) {
      closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window);
    } else if (!paused_) {
      FeedInput(event, Viewport(window_.size(), engine_.display.StageWidth()), engine_);
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
      SetPaused(false);  // Not every desktop gives a clicked window the focus.
    }
  }
}

void GameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return TellWindowSize();
    case SDL_WINDOWEVENT_EXPOSED: return window_.Invalidate();
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetPaused(false);
    default: return;
  }
}

void GameLoop::TellWindowSize() {
  const Size size = window_.size();
  engine_.Run([&] { engine_.display.SetWindowSize(size.width, size.height); });
}

// While the player is in another window, the clock and the sounds stand still.
void GameLoop::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (mixer_) mixer_->SetSuspended(paused);
  // The button's release will go to the other window.
  if (paused && engine_.pointer.IsDown()) engine_.pointer.Release();
  engine_.Run([&] {
    host::Bus& bus = engine_.bus;
    paused ? bus.Send(host::ApplicationPaused{}) : bus.Send(host::ApplicationResumed{});
    paused ? bus.Send(host::PauseOverlayShow{}) : bus.Send(host::PauseOverlayHide{});
  });
}

void GameLoop::Show() {
  screenshots_.Serve();
  cursor_.Update();
  engine_.Draw(frame_);
  window_.Show(frame_, engine_.display.Gamma());
  trace_.Update();
}

}  // namespace desktop
