// What it costs to load, to save and to play the whole game.
#include <optional>
#include <string>

#include "bench/benchmarks.h"
#include "bench/playthrough.h"
#include "game/levels/levels.h"
#include "game/shared/level_loader.h"
#include "game/shared/mod_room.h"
#include "host/engine.h"
#include "host/profiles.h"
#include "playtest/script.h"

namespace bench {

// From the menu of a new launch, which has read none of the chapter's files, until the saved room is on screen.
void Load(benchmark::State& state, const std::string& chapter, std::size_t line) {
  Playthrough play;
  play.PlayTo(line);
  const std::string room = play.player().hub().room.GetCurrentRoom();
  play.player().Close();

  std::optional<playtest::Player> player;
  for (auto _ : state) {
    state.PauseTiming();
    player.emplace(play.player().options(), casebook::Levels());
    state.ResumeTiming();
    player->engine().Deliver([&] { player->hub().level.LevelSwitch(chapter); });
    playtest::Script(*player).RunLine("expect room " + room);
  }
}

// The file is written and renamed, but a player's temporary folder is not flushed.
void Save(benchmark::State& state, std::size_t line) {
  Playthrough play;
  play.PlayTo(line);
  for (auto _ : state) {
    if (!play.player().engine().profiles.Save()) state.SkipWithError("the save failed");
  }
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
