// What it costs to load, to save and to play the whole game.
#include <optional>
#include <string>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"
#include "bench/runs.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/levels/levels.h"
#include "host/engine.h"
#include "host/profiles.h"
#include "playtest/script.h"

namespace bench {
namespace {

constexpr int LOADS = 15;
constexpr int SAVE_RUNS = 10;
constexpr int SAVES_A_RUN = 20;  // A single save is too short for the clocks to tell apart from their own cost.

}  // namespace

// From the menu of a new launch, which has read none of the chapter's files, until the saved room is on screen.
void Load(benchmark::State& state, const std::string& chapter, std::size_t line) {
  Playthrough play;
  play.PlayTo(line);
  const std::string room = play.player().hub().room.GetCurrentRoom();
  play.player().Close();

  std::vector<Lap> laps;
  for (auto _ : state) {
    for (int run = 0; run < LOADS; ++run) {
      std::optional<playtest::Player> player(std::in_place, play.player().options(), casebook::Levels());
      const Stopwatch stopwatch;
      player->engine().Deliver([&] { player->hub().level.LevelSwitch(chapter); });
      playtest::Script(*player).RunLine("expect room " + room);
      laps.push_back(stopwatch.Read());
    }
  }
  Report(state, laps);
}

// The file is written and renamed, but a player's temporary folder is not flushed.
void Save(benchmark::State& state, std::size_t line) {
  Playthrough play;
  play.PlayTo(line);
  host::Profiles& profiles = play.player().engine().profiles;
  std::vector<Lap> laps;
  for (auto _ : state) {
    for (int run = 0; run < SAVE_RUNS; ++run) {
      const Stopwatch stopwatch;
      for (int save = 0; save < SAVES_A_RUN; ++save) {
        if (!profiles.Save()) return state.SkipWithError("the save failed");
      }
      const Lap lap = stopwatch.Read();
      laps.push_back({lap.wall_ms / SAVES_A_RUN, lap.thread_ms / SAVES_A_RUN});
    }
  }
  Report(state, laps);
}

// Against the game's own clock: how many times faster than a player it goes.
void Walkthrough(benchmark::State& state) {
  double game_seconds = 0;
  for (auto _ : state) {
    Playthrough play;
    play.PlayToEnd();
    game_seconds = play.player().Time();
  }
  state.counters["game_s"] = game_seconds;
}

}  // namespace bench
