// The base of the tests that play a part of the real bonus chapter.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/kit/level_inventory.h"
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/levels.h"
#include "game/levels/menu/mod_menu.h"
#include "game/levels/scenery_test.h"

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

  // A stretch of the chapter's walkthrough, by its name in the walkthrough's folder.
  void PlayStretch(const std::string& name) {
    Play("include " + std::filesystem::absolute("tests/walkthroughs/levelext/" + name + ".play").string());
  }

  // What of a room a relaunch has to bring back: the room and its close-ups, less what changes of itself.
  struct Scenery {
    std::vector<std::string> roots;
    std::function<bool(const host::Object&)> restless;  // Left out with what it holds: it blinks, or comes and goes.
  };

  // Looks at the room, relaunches, and looks again: `into_the_room` brings the player there and lets it settle, both
  // times. Each object must be seen, pressed and opaque as it was; a passage's light pulses, so its alpha is not
  // looked at.
  void ExpectTheSameAfterARelaunch(const Scenery& scenery, const std::function<void()>& into_the_room) {
    into_the_room();
    const std::map<std::string, std::string> before = Looks(scenery);
    Restart();
    into_the_room();
    const std::map<std::string, std::string> after = Looks(scenery);
    for (const auto& [name, look] : before) {
      const auto found = after.find(name);
      EXPECT_EQ(found == after.end() ? "gone" : found->second, look) << name;
    }
    for (const auto& [name, look] : after) EXPECT_TRUE(before.contains(name)) << name << " came back";
  }

 private:
  std::map<std::string, std::string> Looks(const Scenery& scenery) {
    std::map<std::string, std::string> looks;
    for (const std::string& root : scenery.roots) Gather(scenery, Object(root), looks);
    return looks;
  }

  void Gather(const Scenery& scenery, const host::Object& object, std::map<std::string, std::string>& looks) {
    if (!object.Exists() || (scenery.restless && scenery.restless(object))) return;
    // A close-up that has been opened keeps the alpha and input of its zoom; it is not looked at.
    if (!object.Name().starts_with("zz_")) {
      const bool pulses = object.Name().starts_with("grm_") && object.Name().ends_with("_focus");
      looks[object.Name()] = std::to_string(object.Visible()) + " " + std::to_string(object.Input()) + " " +
                             (pulses ? "" : std::to_string(object.Alpha() > 0));
    }
    for (const std::string& child : object.Children()) Gather(scenery, Object(child), looks);
  }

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
