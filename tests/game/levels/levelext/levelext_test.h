// The base of the tests that play a part of the real bonus chapter.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/kit/level_inventory.h"
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/levels.h"
#include "game/levels/menu/mod_menu.h"
#include "game/levels/scenery_test.h"
#include "game/rules/hints.h"

namespace casebook {

class LevelExtTest : public SceneryTest {
 protected:
  // The chapter's rooms. Until a room is there to play, an empty room of its name stands in for it.
  inline static const std::vector<std::string> ROOMS = {"rm_porch_ext",   "rm_jamescar_ext", "rm_livingroom_ext",
                                                        "rm_garden_ext",  "rm_kitchen_ext",  "rm_attic_ext",
                                                        "rm_backyard_ext"};

  // Starts in the room, from a save in which every event before this one in the chapter's order is done, but for those
  // that are `left_undone`, and so are those `also_done`. The main story is won and its tutorial declined.
  void StartAt(const std::string& event, const std::string& room, const std::vector<std::string>& left_undone = {},
               const std::vector<std::string>& also_done = {}) {
    ProgressStore& bonus = profile.progress[ProgressType::Ext];
    for (const ProgressRow& row : levelext::EventOrder()) {
      if (row.event == event) break;
      if (std::ranges::count(left_undone, row.event) == 0) bonus.events[row.event].done = true;
    }
    for (const std::string& done : also_done) bonus.events[done].done = true;
    bonus.common.gamestart = true;
    bonus.common.chapter = "levelext";
    bonus.common.currentroom = room;
    profile.progress[ProgressType::Std].common.gamewin = true;
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;
    StartTheChapter();
  }

  // A fresh start, as the menu makes it.
  void StartTheChapter() {
    levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
    (*levels)["levelext"] = WithStandIns();
    Start("levelext");
  }

  // An item that a room not played here would have given.
  void Hand(const std::string& item) { LevelInventory::Of(cmn()).Give(item, "", ""); }

  // A stretch of the chapter's walkthrough, by its name in the walkthrough's folder, as the edition in play plays it:
  // the standard one leaves out the lines for the collector's edition.
  void PlayStretch(const std::string& name) {
    const std::string folder = std::filesystem::absolute("tests/walkthroughs/levelext").string() + "/";
    if (options.edition != host::Edition::Standard) return Play("include " + folder + name + ".play");
    std::ifstream file(folder + name + ".play");
    ASSERT_TRUE(file) << name;
    std::string script;
    for (std::string line; std::getline(file, line);) {
      if (line.find("# collectors") != std::string::npos) continue;
      if (line.starts_with("include ")) line = "include " + folder + line.substr(8);
      script += line + "\n";
    }
    Play(script);
  }

  // At every step of these rooms, from a save that the chapter's order leads to, the hint button leads to that step,
  // and what it shows is there: the thing to take or the place to use, the item in the bar, and the gates of the
  // close-ups around it. `handed` are the other rooms' gifts, by the event that uses them. Answers with the number of
  // steps looked at.
  int ExpectTheHintToLeadToEachStepOf(const std::vector<std::string>& rooms,
                                      const std::map<std::string, std::string>& handed = {}) {
    int steps = 0;
    for (const ProgressRow& row : levelext::EventOrder()) {
      if (std::ranges::count(rooms, row.room) == 0) continue;
      SCOPED_TRACE(row.event);
      ++steps;
      profile = {};
      StartAt(row.event, row.room);
      Play("wait 1");
      if (const auto gift = handed.find(row.event); gift != handed.end()) Hand(gift->second);
      const std::optional<NextStep> next = cmn().hints.Next();
      if (!next) {
        ADD_FAILURE() << "the hint leads nowhere";
        continue;
      }
      EXPECT_EQ(next->event, row.event);
      if (next->event != row.event) continue;
      for (const std::string& object :
           {next->entry.get_obj, next->entry.use_place, next->entry.zz_gate, next->entry.subzz_gate}) {
        if (!object.empty() && !object.starts_with("int_") && !object.starts_with("obj_int_")) {
          EXPECT_TRUE(Object(object).Exists()) << object;
        }
      }
      if (next->entry.type == HintType::Use) Play("now expect has " + next->entry.inv_obj);
    }
    return steps;
  }

 private:
  LevelFactory WithStandIns() {
    return [this](Hub& cmn) {
      Chapter chapter = levelext::Describe();
      for (const std::string& room : ROOMS) {
        const bool there = std::ranges::any_of(chapter.rooms, [&](const ModuleRow& row) { return row.name == room; });
        if (!there)
          chapter.rooms.push_back(
              {room, PlainFixtureRoom(plan, room).make, "assets/fixture/rm_empty", {"rm_empty", room}});
      }
      return std::make_unique<ChapterLevel>(cmn, std::move(chapter), menu::RoomsOverAGame(cmn));
    };
  }
};

}  // namespace casebook
