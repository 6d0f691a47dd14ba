// The real window over a long time: its slowest frames and its memory, with frames that are not paced; and the game's
// own loop left alone.
#include "desktop/window.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"
#include "desktop/fonts.h"
#include "desktop/game_loop.h"
#include "desktop/mixer.h"
#include "desktop/mouse_cursor.h"
#include "game/app/mod_common.h"
#include "game/framework/level_loader.h"
#include "game/levels/levels.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/graph/node_store.h"

namespace bench {
namespace {

constexpr double MEGABYTE = 1e6;
constexpr double HITCH_MS = 50;
constexpr int WARM_UP_SWITCHES = 20;
constexpr int SWITCHES = 100;
constexpr int FRAMES_PER_LEVEL = 20;
constexpr double LONG_FRAME = 0.1;  // So that a level gets past its opening in few frames.

// What the game's loop holds, and what it does to show a frame.
class Screen {
 public:
  explicit Screen(host::Engine& engine) : engine_(engine), cursor_(engine, fonts_) {}

  void Show() {
    cursor_.Update();
    engine_.Draw(frame_);
    window_.Show(frame_, engine_.display.Gamma());
    SDL_PumpEvents();
  }

  // Shows nothing until the sprites have been forgotten. Which of them are there at a given moment is a matter of luck.
  void Rest() {
    while (window_.CachedBytes() > 0) window_.Show({}, 1);
  }

 private:
  host::Engine& engine_;
  desktop::Fonts fonts_;
  desktop::Window window_{{1366, 768}, false, fonts_};
  desktop::MouseCursor cursor_;
  std::unique_ptr<desktop::Mixer> mixer_ = desktop::Mixer::Open();
  host::DrawList frame_;
};

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return 1024.0 * static_cast<double>(usage.ru_maxrss);
}

// The tree's objects lie in blocks of their own, outside the heap's count.
double AllocatedBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd + host::node_store::BytesInUse());
}

}  // namespace

// Every frame of the game's walkthrough is shown.
void WindowGame(benchmark::State& state) {
  Playthrough play;
  Screen screen(play.player().engine());
  // By the clock of this thread, on which the frames are drawn, and by the wall clock, which also counts the waiting
  // for other threads.
  std::vector<double> times, wall_times;
  play.player().AfterEachFrame([&] {
    const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID), wall_start = Milliseconds(CLOCK_MONOTONIC);
    screen.Show();
    times.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
    wall_times.push_back(Milliseconds(CLOCK_MONOTONIC) - wall_start);
  });
  for (auto _ : state) play.PlayToEnd();

  std::ranges::sort(times);
  std::ranges::sort(wall_times);
  const auto frames = static_cast<double>(times.size());
  state.counters["frames"] = frames;
  state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / frames;
  state.counters["mean_wall_ms"] = std::reduce(wall_times.begin(), wall_times.end()) / frames;
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["p99_wall_ms"] = wall_times[wall_times.size() * 99 / 100];
  state.counters["worst_ms"] = wall_times.back();
  state.counters["hitches"] = static_cast<double>(wall_times.end() - std::ranges::upper_bound(wall_times, HITCH_MS));
  state.counters["peak_MB"] = PeakResidentBytes() / MEGABYTE;
}

// Left alone in a place, in the game's own loop, which paces its frames as it does for a player: how much of a core the
// whole process takes, against the wall clock.
void WindowIdle(benchmark::State& state, std::size_t line) {
  constexpr std::chrono::duration<double> SETTLING{1};  // For what the last move set going to end.
  constexpr std::chrono::duration<double> IDLE{4};
  Playthrough play;
  play.PlayTo(line);
  desktop::Fonts fonts;
  desktop::GameLoop loop(play.player().engine(), fonts, play.player().options());
  loop.RunFor(SETTLING);
  double processor_ms = 0, wall_ms = 0;
  for (auto _ : state) {
    const double start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), wall_start = Milliseconds(CLOCK_MONOTONIC);
    loop.RunFor(IDLE);
    processor_ms += Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start;
    wall_ms += Milliseconds(CLOCK_MONOTONIC) - wall_start;
  }
  state.counters["core_share"] = processor_ms / wall_ms;
}

// From the end of the game, round the menu and every chapter, each with its saved state. Without a `Player`, whose
// log grows.
void WindowSwitches(benchmark::State& state) {
  Playthrough play;
  play.PlayToEnd();
  play.player().Close();

  desktop::Fonts fonts;
  host::Engine engine(play.player().options(), &fonts);
  engine.diagnostics.Listen([](const auto&) {});  // Or it would keep its lines for a listener to come.
  casebook::Game game(engine, casebook::Levels());
  Screen screen(engine);
  engine.Launch(game);
  std::vector<std::string> round(CHAPTERS.begin(), CHAPTERS.end());
  round.push_back(casebook::MENU_LEVEL);
  std::size_t next = 0;
  const auto switch_levels = [&](int count) {
    for (int i = 0; i < count; ++i, next = (next + 1) % round.size()) {
      engine.Deliver([&] {
        const std::string& level = round[next];
        level == casebook::MENU_LEVEL ? game.hub()->level.LevelSwitch(level, casebook::FROM_GAME)
                                      : game.hub()->level.LevelSwitch(level);
      });
      for (int frame = 0; frame < FRAMES_PER_LEVEL; ++frame) {
        engine.Advance(LONG_FRAME);
        screen.Show();
      }
    }
    screen.Rest();
  };

  switch_levels(WARM_UP_SWITCHES);
  const double allocated = AllocatedBytes();
  const double peak = PeakResidentBytes();
  for (auto _ : state) switch_levels(SWITCHES);
  state.counters["heap_growth_kB"] = (AllocatedBytes() - allocated) / 1e3;
  state.counters["peak_growth_kB"] = (PeakResidentBytes() - peak) / 1e3;
  state.counters["levels"] = static_cast<double>(round.size());
}

}  // namespace bench
