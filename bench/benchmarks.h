// The benchmarks. What each is held to is in docs/architecture.md.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// frames.cpp. Both start ahead of that line of the walkthrough.
void Frame(benchmark::State& state, std::size_t line);
void Draw(benchmark::State& state, std::size_t line);

// chapter.cpp
void Load(benchmark::State& state);
void Save(benchmark::State& state);
void Walkthrough(benchmark::State& state);

// window.cpp. They need a display, and measure the memory of the whole process: run each alone.
void WindowChapter(benchmark::State& state);
void WindowSwitches(benchmark::State& state);

}  // namespace bench
