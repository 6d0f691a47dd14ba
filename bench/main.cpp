/*
 * Reads the command line, registers the benchmarks that the filter calls for, and runs them. Where
 * a benchmark starts at a line of the walkthrough, a playthrough made beforehand surveys the game
 * to find that line. Registration must follow the parsing, which sets the filter, and an exception
 * on the way ends the program with a failure.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"

namespace {

constexpr int FLOOR_FRAMES = 60;
// Where the window is left alone: two rooms where little moves, and one in the rain.
const std::vector<std::string> IDLE_PLACES{"level1/rm_palacehall", "level1/rm_study",
                                           "level3/rm_entrancetoheadquarters"};

void Register() {
  using benchmark::kMillisecond;
  using benchmark::RegisterBenchmark;
  // They open a window and take minutes, so they run only when they are asked for by name.
  const std::string filter = benchmark::GetBenchmarkFilter();
  // Tested before the shorter prefix, which would match this name too and return without
  // registering the idle places.
  if (filter.starts_with("WindowIdle")) {
    const bench::Survey survey = bench::Playthrough().PlayToEndSurveying();
    for (const std::string& place : IDLE_PLACES) {
      // A place that the survey did not record makes `at` throw, which ends the program before
      // anything is measured.
      RegisterBenchmark(("WindowIdle/" + place).c_str(), bench::WindowIdle, survey.busiest.at(place))
          ->Iterations(1)
          ->Unit(kMillisecond);
    }
    return;
  }
  if (filter.starts_with("Window")) {
    RegisterBenchmark("WindowGame", bench::WindowGame)->Iterations(1)->Unit(kMillisecond);
    RegisterBenchmark("WindowSwitches", bench::WindowSwitches)->Iterations(1)->Unit(kMillisecond);
    RegisterBenchmark("WindowLaunch", bench::WindowLaunch)->Iterations(1)->Unit(kMillisecond);
    return;
  }
  const bench::Survey survey = bench::Playthrough().PlayToEndSurveying();
  RegisterBenchmark("Floor", bench::DrawFloor)->Iterations(FLOOR_FRAMES)->Unit(kMillisecond);
  // In the order of the walkthrough, which they play forwards.
  std::vector<std::pair<std::size_t, std::string>> places;
  for (const auto& [place, line] : survey.busiest) places.emplace_back(line, place);
  std::ranges::sort(places);
  for (const auto& [line, place] : places) {
    RegisterBenchmark(("Place/" + place).c_str(), bench::Place, line)->Iterations(1)->Unit(kMillisecond);
  }
  for (const auto& [line, place] : places) {
    RegisterBenchmark(("Tick/" + place).c_str(), bench::Tick, line)->Iterations(1)->Unit(kMillisecond);
  }
  for (const auto& [chapter, line] : survey.last_moves) {
    RegisterBenchmark(("Load/" + chapter).c_str(), bench::Load, chapter, line)->Iterations(1)->Unit(kMillisecond);
    RegisterBenchmark(("Save/" + chapter).c_str(), bench::Save, line)->Iterations(1)->Unit(kMillisecond);
  }
  RegisterBenchmark("Walkthrough", bench::Walkthrough)->Iterations(2)->Unit(kMillisecond);
}

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  Register();
  // A filter that matches nothing counts as a failure.
  return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
