// Several runs of one measurement, each timed by the wall clock and by the clock of the thread that does the work.
// Their median and spread hold on a busy machine, where a single run or a mean may be taken by a moment of load;
// the two clocks apart show work that went to other threads, and waiting.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

double ThreadMilliseconds();
// How many times the kernel has taken the processor away from this thread, to give it to another, as yet.
long Preemptions();

// What one run took, in milliseconds.
struct Lap {
  double wall_ms = 0;
  double thread_ms = 0;
};

class Stopwatch {
 public:
  Stopwatch() { Restart(); }
  void Restart();
  Lap Read() const;

 private:
  std::chrono::steady_clock::time_point wall_;
  double thread_ms_ = 0;
};

// The median and the least and most of each clock, as counters: `wall_ms`, `wall_low_ms`, `wall_high_ms`, and the same
// for `thread`, with the number of `runs`; each name after the prefix, if one is given.
void Report(benchmark::State& state, const std::vector<Lap>& laps, const std::string& prefix = {});

}  // namespace bench
