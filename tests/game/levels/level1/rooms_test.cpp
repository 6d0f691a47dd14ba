// What must hold in every room of the chapter.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level1/level1_test.h"
#include "game/levels/map_lights.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The uses whose place answers with words alone, and the one that does not answer.
const std::set<std::string> STILL{"use_cipherworkpiece", "use_flask1", "use_button"};
const std::string SILENT = "use_carabine";

class RoomsTest : public Level1Test {
 protected:
  // The animations below an object that are running and can be seen.
  std::set<std::string> Moving(const std::string& name) {
    const host::Object object = Object(name);
    if (!object.Visible() || object.Alpha() == 0) return {};
    std::set<std::string> moving;
    if (object.Playing() && (!object.Res().empty() || !object.Children().empty())) moving.insert(name);
    for (const std::string& child : object.Children()) moving.merge(Moving(child));
    return moving;
  }

  void ExpectFeedback(const std::string& event, const HintEntry& use) {
    std::string view = use.room;
    for (const auto& [gate, close_up] : {std::pair{use.zz_gate, use.zz}, {use.subzz_gate, use.subzz}}) {
      if (gate.empty()) continue;
      Play("click " + gate);
      view = close_up;
    }
    Play("move " + use.use_place);
    const std::set<std::string> at_rest = Moving(view);
    Take(Kind::Narration);
    Take(Kind::Sound);

    Play("click " + use.use_place);
    EXPECT_THAT(Take(Kind::Narration), ElementsAre(HasSubstr("_use_")));
    if (!STILL.contains(event)) {
      EXPECT_THAT(Take(Kind::Sound), Contains(StartsWith("assets/audio/level1/")));
      EXPECT_NE(Moving(view), at_rest);
    }
    Play("use " + use.inv_obj + " " + use.use_place + "\n expect done " + event);
  }
};

TEST_F(RoomsTest, EveryUsePlaceAnswersAPressAndTakesItsItemAfterwards) {
  StartAt("see_palacehall_1", "rm_palacehall");
  std::map<std::string, HintEntry> uses;
  for (const ProgressRow& row : level1::EventOrder()) {
    if (row.event.starts_with("use_") && !row.room.empty()) uses[row.event] = *cmn().hints.Find(row.event);
  }
  ASSERT_EQ(uses.erase(SILENT), 1);

  for (const auto& [event, use] : uses) {
    SCOPED_TRACE(event);
    profile = {};
    StartAt(event, use.room);
    ExpectFeedback(event, use);
  }
}

// The map lights a room for an event with a hint entry, once all that the event needs is done. The map is of no use
// for the very first press.
TEST_F(RoomsTest, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("see_palacehall_1", "rm_palacehall");
  ExpectEachHintedStepToLightItsRoom(cmn(), level1::EventOrder(), {.given_rows = 3});
}

// The task note, called up from its tab, leaves the people standing in the room in view: Brown on the island's pier,
// and Brown beside James in the queen's chambers.
TEST_F(RoomsTest, TheTaskNoteLeavesThePeopleInTheRoomInView) {
  const struct {
    std::string first, room, person;
  } cases[] = {{"dlg_pier_brown_1", "rm_pier", "anm_pier_brown_static"},
               {"see_james_memories", "rm_chambers", "anm_chambers_brown_static"}};
  for (const auto& [first, room, person] : cases) {
    SCOPED_TRACE(room);
    StartAt(first, room);
    cmn().interface.KeyTaskAdd("lvl1_1_after_intro");
    Play(
        "wait 1 \n click obj_int_dialog_task \n expect obj_int_dialog_task.alpha 0 \n click obj_int_button_task \n "
        "expect obj_int_dialog_task.alpha 1");
    ASSERT_GT(Object(person).Alpha(), 0);
    EXPECT_FALSE(Object(person).Intersects("obj_int_dialog_task"));
  }
}

}  // namespace
}  // namespace casebook
