#include "bench/runs.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <string>

namespace bench {
namespace {

// The middle one, or the mean of the middle two.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void ReportClock(benchmark::State& state, const std::string& clock, std::vector<double> values) {
  const auto [low, high] = std::ranges::minmax(values);
  state.counters[clock + "_low_ms"] = low;
  state.counters[clock + "_high_ms"] = high;
  state.counters[clock + "_ms"] = Median(std::move(values));
}

}  // namespace

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
}

long Preemptions() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw;
}

// The thread's clock takes a call into the kernel to read, which the wall clock does not: so the wall clock is read
// last when the stopwatch starts and first when it is read, and does not time the other clock's reading.
void Stopwatch::Restart() {
  thread_ms_ = ThreadMilliseconds();
  wall_ = std::chrono::steady_clock::now();
}

Lap Stopwatch::Read() const {
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wall_;
  return {wall.count(), ThreadMilliseconds() - thread_ms_};
}

void Report(benchmark::State& state, const std::vector<Lap>& laps, const std::string& prefix) {
  if (laps.empty()) return state.SkipWithError("nothing was measured");
  std::vector<double> wall, thread;
  for (const Lap& lap : laps) {
    wall.push_back(lap.wall_ms);
    thread.push_back(lap.thread_ms);
  }
  ReportClock(state, prefix + "wall", std::move(wall));
  ReportClock(state, prefix + "thread", std::move(thread));
  state.counters[prefix + "runs"] = static_cast<double>(laps.size());
}

}  // namespace bench
