// The benchmarks. What each is held to is in docs/architecture.md.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace bench {

// Those with a line start ahead of that line of the game's walkthrough.

// frames.cpp
void DrawFloor(benchmark::State& state);
void Place(benchmark::State& state, std::size_t line);

// ticks.cpp
void Tick(benchmark::State& state, std::size_t line);

// chapter.cpp
void Load(benchmark::State& state, const std::string& chapter, std::size_t line);
void Save(benchmark::State& state, std::size_t line);
void Walkthrough(benchmark::State& state);

// window.cpp. They need a display, and measure the memory of the whole process: run each alone.
void WindowGame(benchmark::State& state);
void WindowSwitches(benchmark::State& state);
void WindowIdle(benchmark::State& state, std::size_t line);
// launch.cpp. It needs the file in which the X server keeps its screen, named by BENCH_SCREEN_FILE.
void WindowLaunch(benchmark::State& state);

}  // namespace bench
