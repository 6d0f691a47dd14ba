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

// After a longer hitch, such as the loading of a level, the game goes on where it stood.
constexpr Seconds LONGEST_FRAME{0.1};
constexpr int PAUSED_FRAME_MS = 250;
constexpr double FRAME_TIME_SMOOTHING = 0.05;

}  // namespace

GameLoop::GameLoop(host::Engine& engine, Fonts& fonts, const host::Options& options)
    : engine_(engine),
      window_({options.window_width, options.window_height}, options.window_fits_screen, fonts),
      cursor_(engine, fonts),
      mixer_(engine.sound.HasDevice() ? Mixer::Open() : nullptr),
      screenshots_(engine, fonts, options.data_dir + "/screenshots"),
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
    RunFrames();
  } catch (...) {
    engine_.Exit();  // A failing display must not cost the player's progress.
    throw;
  }
  engine_.Exit();
}

void GameLoop::RunFrames() {
  Seconds usual_frame = window_.FrameTime();
  auto last = Clock::now();
  while (!closed_ && !engine_.QuitRequested()) {
    const auto now = Clock::now();
    const Seconds elapsed = std::min<Seconds>(now - last, LONGEST_FRAME);
    last = now;
    if (!paused_) {
      usual_frame += (elapsed - usual_frame) * FRAME_TIME_SMOOTHING;
      engine_.display.SetFrameRate(1 / usual_frame.count());
      engine_.Advance(elapsed.count());
    }
    HandleEvents();
    Show();
    if (paused_) SDL_WaitEventTimeout(nullptr, PAUSED_FRAME_MS);
    std::this_thread::sleep_until(now + window_.FrameTime());
  }
}

void GameLoop::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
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
