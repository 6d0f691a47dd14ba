// The base of the tests that play a part of the real chapter 2.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/kit/level_inventory.h"
#include "game/levels/level2/mod_level2.h"
#include "game/levels/levels.h"
#include "game/levels/scenery_test.h"

namespace casebook {

class Level2Test : public SceneryTest {
 protected:
  // Starts in the room, from a save in which every event before this one in the chapter's order is done, but for those
  // that are `left_undone`. The tutorial has been declined.
  void StartAt(const std::string& event, const std::string& room, const std::vector<std::string>& left_undone = {}) {
    ProgressStore& story = profile.progress[ProgressType::Std];
    for (const ProgressRow& row : level2::EventOrder()) {
      if (row.event == event) break;
      if (std::ranges::count(left_undone, row.event) == 0) story.events[row.event].done = true;
    }
    story.common.gamestart = true;
    story.common.currentroom = room;
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;

    levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
    (*levels)["level2"] = Levels().at("level2");
    Start("level2");
  }

  // An item that a room not played here would have given.
  void Hand(const std::string& item) { LevelInventory::Of(cmn()).Give(item, "", ""); }

  // A stretch of the chapter's walkthrough, by its name in the walkthrough's folder.
  void PlayStretch(const std::string& name) {
    Play("include " + std::filesystem::absolute("tests/walkthroughs/level2/" + name + ".play").string());
  }
};

}  // namespace casebook
