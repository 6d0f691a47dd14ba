// The base of the tests that play a part of the real bonus chapter.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/chapter_test.h"
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/levels.h"
#include "game/levels/menu/mod_menu.h"
#include "game/rules/hints.h"

namespace casebook {

class LevelExtTest : public ChapterTest {
 protected:
  // The chapter's rooms. Until a room is there to play, an empty room of its name stands in for it.
  inline static const std::vector<std::string> ROOMS = {"rm_porch_ext",   "rm_jamescar_ext", "rm_livingroom_ext",
                                                        "rm_garden_ext",  "rm_kitchen_ext",  "rm_attic_ext",
                                                        "rm_backyard_ext"};

  LevelExtTest() : ChapterTest({.level = "levelext", .order = levelext::EventOrder, .progress = ProgressType::Ext}) {}

  // The main story is won, and the skull button stands in the bar from the girl's run past the garden's swing on, as
  // in a save that play leaves.
  void BeforeTheStart(ProgressStore& bonus) override {
    profile.progress[ProgressType::Std].common.gamewin = true;
    bonus.common.skull = bonus.events["see_garden_ext_anm_1"].done;
  }

  void StartTheChapter() override {
    levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
    (*levels)["levelext"] = WithStandIns();
    Start("levelext");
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
