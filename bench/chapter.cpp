// What it costs to load, to save and to play a whole chapter.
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
void Load(benchmark::State& state) {
  Playthrough play;
  play.PlayToLastMove();
  const std::string room = play.player().hub().room.GetCurrentRoom();
  play.player().Close();

  std::optional<playtest::Player> player;
  for (auto _ : state) {
    state.PauseTiming();
    player.emplace(play.player().options(), casebook::Levels());
    state.ResumeTiming();
    player->engine().Deliver([&] { player->hub().level.LevelSwitch(LEVEL); });
    playtest::Script(*player).RunLine("expect room " + room);
  }
}

// The file is written and renamed, but a player's temporary folder is not flushed.
void Save(benchmark::State& state) {
  Playthrough play;
  play.PlayToLastMove();
  for (auto _ : state) {
    if (!play.player().engine().profiles.Save()) state.SkipWithError("the save failed");
  }
}

void Walkthrough(benchmark::State& state) {
  for (auto _ : state) Playthrough().PlayToEnd();
}

}  // namespace bench
