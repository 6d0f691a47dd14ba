// The auto-play bot plays each chapter of the real game, in a cheat build on the virtual clock, up to the point where
// the chapter hands over, and its log names every step that it did not play.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/app/mod_common.h"
#include "game/console/cheater.h"
#include "game/fixture/game_test.h"
#include "game/framework/console_messages.h"
#include "game/framework/event_queue.h"
#include "game/framework/hub.h"
#include "game/framework/level.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_dialog_video.h"
#include "game/levels/levels.h"
#include "game/rules/progress.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/messages.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace casebook {
namespace {

constexpr int BOT_KEY = 192;

struct Chapter {
  std::string level;
  std::string profile;              // Empty for a new game.
  std::vector<std::string> way_in;  // Playtest lines from the launch into the chapter.
  std::string next;                 // The level that it hands over to; empty for the credits.
};

void PrintTo(const Chapter& chapter, std::ostream* out) { *out << chapter.level; }

// Each chapter ends where it hands over: at the next chapter's level, or at the credits.
class BotChaptersTest : public GameTest, public testing::WithParamInterface<Chapter> {
 protected:
  void SetUp() override {
    options.cheats = true;
    levels = Levels();
  }

  void Enter() {
    const Chapter& chapter = GetParam();
    if (!chapter.profile.empty()) {
      std::filesystem::copy("tests/walkthroughs/profiles/" + chapter.profile, options.data_dir,
                            std::filesystem::copy_options::recursive);
    }
    Launch();
    for (const std::string& line : chapter.way_in) {
      if (line.starts_with("include ")) {
        playtest::Script(player()).RunFile(line.substr(std::size("include ") - 1));
      } else {
        Play(line);
      }
    }
    ASSERT_EQ(cmn().level.Name(), chapter.level);
    for (const ModuleRow& row : cmn().game.rooms) {
      const std::string prefix = GetObjectPrefix(row.name);
      if (prefix == "ho" || prefix == "mg") scenes_.push_back(row.name);
    }
  }

  // Plays until the level has changed, or the bot has stopped.
  void PlayThrough() {
    const std::string level = cmn().level.Name();
    Play("key " + std::to_string(BOT_KEY));
    const double patience = player().SetPatience(20000);
    player().WaitFor([&]() -> std::string {
      if (!player().game().hub()) return "switching";
      if (cmn().level.Name() != level) return {};
      return cmn().cheater() && !cmn().cheater()->bot().IsRunning() ? std::string()
                                                                    : "playing in " + cmn().room.GetCurrentRoom();
    });
    player().SetPatience(patience);
    for (const std::string& line : Take(Kind::Debug)) {
      if (line.starts_with("bot: ")) log_.push_back(line);
    }
  }

  // The events that the log says were not played.
  std::set<std::string> NotPlayed() const {
    std::set<std::string> events;
    const std::regex line("bot: not played: .* '(.*)'");
    for (const std::string& entry : log_) {
      if (std::smatch match; std::regex_match(entry, match, line)) events.insert(match[1]);
    }
    return events;
  }

  std::vector<std::string> scenes_;  // The chapter's hidden-object scenes and minigames.
  std::vector<std::string> log_;
};

TEST_P(BotChaptersTest, PlaysTheChapterToItsHandOverAndSaysWhatItDidNotPlay) {
  Enter();
  PlayThrough();
  for (const std::string& line : log_) EXPECT_THAT(line, testing::Not(testing::HasSubstr("is held up at"))) << line;
  const std::string& next = GetParam().next;
  if (next.empty()) {
    EXPECT_THAT(log_, testing::Contains(testing::StartsWith("bot: the game is over")));
  } else {
    EXPECT_EQ(cmn().level.Name(), next);
  }
  // The bot plays no minigame and no search: each one that the story has it win is named as skipped or forced.
  const std::set<std::string> not_played = NotPlayed();
  const ProgressStore& story = ox_global().progress[ox_global().currentprogress];
  for (const std::string& scene : scenes_) {
    const std::string win = "win_" + GetObjectName(scene);
    const auto record = story.events.find(win);
    if (record == story.events.end() || !record->second.done) continue;
    EXPECT_TRUE(not_played.contains(win)) << win;
  }
  for (const std::string& event : not_played) {
    const auto record = story.events.find(event);
    EXPECT_TRUE(record != story.events.end() && record->second.done) << event << " is named but not done";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, BotChaptersTest,
    testing::Values(Chapter{"level1", "", {"include tests/walkthroughs/new_game.play"}, "level2"},
                    Chapter{"level2", "chapter1_won", {"include tests/walkthroughs/continue.play"}, "level3"},
                    Chapter{"level3", "chapter2_won", {"include tests/walkthroughs/continue.play"}},
                    Chapter{"levelext",
                            "main_story_won",
                            {"include tests/walkthroughs/intro.play", "click dialog_common_button_center",
                             "click menu_but_play", "click dialog_playchoice_ext_button_play"}}),
    [](const testing::TestParamInfo<Chapter>& info) { return info.param.level; });

}  // namespace
}  // namespace casebook
