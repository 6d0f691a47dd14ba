#include <cstdlib>
#include <exception>
#include <iostream>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"

namespace {

constexpr int FRAMES = 120;

void Register() {
  using benchmark::kMillisecond;
  using benchmark::RegisterBenchmark;
  for (const auto& [place, line] : bench::Playthrough().FindBusiestLines()) {
    RegisterBenchmark(("Frame/" + place).c_str(), bench::Frame, line)->Iterations(FRAMES)->Unit(kMillisecond);
    RegisterBenchmark(("Draw/" + place).c_str(), bench::Draw, line)->Iterations(FRAMES)->Unit(kMillisecond);
  }
  RegisterBenchmark("Load", bench::Load)->Iterations(20)->Unit(kMillisecond);
  RegisterBenchmark("Save", bench::Save)->Iterations(200)->Unit(kMillisecond);
  RegisterBenchmark("Walkthrough", bench::Walkthrough)->Iterations(3)->Unit(kMillisecond);
  // They open a window and take minutes, so they run only when they are asked for by name.
  if (!benchmark::GetBenchmarkFilter().starts_with("Window")) return;
  RegisterBenchmark("WindowChapter", bench::WindowChapter)->Iterations(1)->Unit(kMillisecond);
  RegisterBenchmark("WindowSwitches", bench::WindowSwitches)->Iterations(1)->Unit(kMillisecond);
}

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  Register();
  return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
