// The base of the tests that play a part of the real chapter 3.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/kit/level_inventory.h"
#include "game/levels/level3/mod_level3.h"
#include "game/levels/levels.h"
#include "game/levels/scenery_test.h"

namespace casebook {

class Level3Test : public SceneryTest {
 protected:
  // Starts in the room, from a save in which every event before this one in the chapter's order is done, but for those
  // that are `left_undone`, and so are those `also_done`. The tutorial has been declined.
  void StartAt(const std::string& event, const std::string& room, const std::vector<std::string>& left_undone = {},
               const std::vector<std::string>& also_done = {}) {
    ProgressStore& story = profile.progress[ProgressType::Std];
    for (const ProgressRow& row : level3::EventOrder()) {
      if (row.event == event) break;
      if (std::ranges::count(left_undone, row.event) == 0) story.events[row.event].done = true;
    }
    for (const std::string& done : also_done) story.events[done].done = true;
    story.common.gamestart = true;
    story.common.chapter = "level3";
    story.common.currentroom = room;
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;

    levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
    (*levels)["level3"] = Levels().at("level3");
    Start("level3");
  }

  // An item that a room not played here would have given.
  void Hand(const std::string& item) { LevelInventory::Of(cmn()).Give(item, "", ""); }

  // A stretch of the chapter's walkthrough, by its name in the walkthrough's folder.
  void PlayStretch(const std::string& name) {
    Play("include " + std::filesystem::absolute("tests/walkthroughs/level3/" + name + ".play").string());
  }
};

}  // namespace casebook
