// The base of the tests that play the real replay level, entered as the extras room enters it.
#pragma once

#include <string>

#include "game/fixture/game_test.h"
#include "game/levels/levels.h"
#include "host/engine.h"

namespace casebook {

class ReplayTest : public GameTest {
 protected:
  ReplayTest() {
    profile.progress[ProgressType::Std].common.gamewin = true;
    profile.progress[ProgressType::Ext].common.gamewin = true;
  }

  void StartTheMenu() {
    levels = FixtureLevels(plan);  // Its menu has no intro to sit through.
    (*levels)["levelscr"] = Levels().at("levelscr");
    StartMenu();
  }

  // The copy of a story's scene or minigame, as the extras room's play button starts it.
  void Replay(const std::string& story) {
    engine().Run([&] {
      ox_global().currentprogress = ProgressType::Scr;
      CommonRecord& common = ox_global().progress[ProgressType::Scr].common;
      common.gamestart = true;
      common.currentroom = story + "_scr";
      common.chapter = "levelscr";
    });
    Enter("levelscr");
  }

  ProgressRecord& Record(const std::string& event) { return ox_global().progress[ProgressType::Scr].events[event]; }
};

}  // namespace casebook
