// What a frame costs the game without drawing, in the busiest moment of each place, while the pointer sweeps over the
// stage: each run in a copy of the process forked at that moment, so that every run starts from the same state.
// Before its frames, such a copy makes every page of its memory its own, as the running game's are; each run is also
// timed in a copy that does not, whose first writes to a page each cost a fault, and reported beside as "cold".
//
// A frame that the kernel breaks off to run another program waits for a processor meanwhile, for as long as the
// machine's load has it wait: the wall clock then times the machine, not the game. Such a frame is timed by its
// thread's clock alone, which counts what the game did in it, the kernel's work for it included; every other frame by
// the wall clock, which shows whatever the game waited for itself. The frames so timed are counted.
#include <cstddef>
#include <cstring>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/in_copy.h"
#include "bench/pages.h"
#include "bench/playthrough.h"
#include "bench/runs.h"
#include "host/engine.h"

namespace bench {
namespace {

constexpr int RUNS = 5;
constexpr int WARM_UP_FRAMES = 45;  // As the frames that are drawn are measured: a close-up has opened by then.
constexpr int FRAMES = 60;

// Between two frames the game draws one, which takes much of its own data out of the processor's caches: at the
// least, a backdrop as large as the stage is copied onto the picture of the frame. So it is here, so that the frames
// meet the caches as play leaves them.
constexpr std::size_t STAGE_BYTES = std::size_t{1366} * 768 * 4;

void DrawInBetween() {
  static const std::vector<std::byte> backdrop(STAGE_BYTES, std::byte{0x40});
  static std::vector<std::byte> picture(STAGE_BYTES);
  std::memcpy(picture.data(), backdrop.data(), STAGE_BYTES);
  benchmark::DoNotOptimize(picture.data());
  benchmark::ClobberMemory();
}

// One run: the mean of its frames.
struct Run {
  Lap mean;
  int broken_off = 0;  // Frames.
  long faults = 0;     // In the frames that are timed, all told.
};

Run Measure(Playthrough& play, bool own_pages) {
  return InCopy<Run>([&] {
    if (own_pages) OwnEveryPage();
    host::Engine& engine = play.player().engine();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) AdvanceSweeping(engine);
    Run sum;
    for (int frame = 0; frame < FRAMES; ++frame) {
      DrawInBetween();
      const long preemptions = Preemptions();
      const long faults = MinorFaults();
      const Stopwatch stopwatch;
      AdvanceSweeping(engine);
      const Lap lap = stopwatch.Read();
      sum.faults += MinorFaults() - faults;
      const bool broken_off = Preemptions() != preemptions;
      sum.broken_off += broken_off ? 1 : 0;
      sum.mean.wall_ms += (broken_off ? lap.thread_ms : lap.wall_ms) / FRAMES;
      sum.mean.thread_ms += lap.thread_ms / FRAMES;
    }
    return sum;
  });
}

// Played once, forwards: the places are measured in the order in which it reaches them.
Playthrough& SharedPlaythrough() {
  static Playthrough play;
  return play;
}

}  // namespace

void Tick(benchmark::State& state, std::size_t line) {
  Playthrough& play = SharedPlaythrough();
  play.PlayTo(line);
  std::vector<Lap> laps, cold_laps;
  int broken_off = 0;
  long faults = 0, cold_faults = 0;
  for (auto _ : state) {
    for (int run = 0; run < RUNS; ++run) {
      const Run measured = Measure(play, true);
      laps.push_back(measured.mean);
      broken_off += measured.broken_off;
      faults += measured.faults;
      const Run cold = Measure(play, false);
      cold_laps.push_back(cold.mean);
      cold_faults += cold.faults;
    }
  }
  Report(state, laps);
  Report(state, cold_laps, "cold_");
  state.counters["frames"] = RUNS * FRAMES;
  state.counters["broken_off"] = broken_off;
  state.counters["faults"] = static_cast<double>(faults) / RUNS;  // In a run's frames.
  state.counters["cold_faults"] = static_cast<double>(cold_faults) / RUNS;
}

}  // namespace bench
