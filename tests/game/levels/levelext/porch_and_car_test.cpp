// The porch and the car together: what the hint shows at each of their steps, and what the heads-up display leaves
// free of them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/heads_up.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

constexpr auto PORCH = "rm_porch_ext";
constexpr auto CAR = "rm_jamescar_ext";

// What the living room gives for these rooms' uses.
const std::map<std::string, std::string> LIVING_ROOM_GIFTS = {{"use_signpart_ext", "inv_signpart_ext"},
                                                              {"use_carkey_ext", "inv_carkey_ext"},
                                                              {"use_goldenknob_ext", "inv_goldenknob_ext"},
                                                              {"use_portablebattery_ext", "inv_portablebattery_ext"},
                                                              {"use_acid_lvl4_ext", "inv_acid_lvl4_ext"}};

using PorchAndCarTest = HeadsUpCheck<LevelExtTest>;

// At every step of the porch and the car, from a save that the chapter's order leads to, the hint button leads to that
// step, and what it shows is there: the thing to take or the place to use, the item in the bar, and the gate of the
// close-up around it.
TEST_F(PorchAndCarTest, TheHintLeadsToWhatIsThereAtEveryStep) {
  int steps = 0;
  for (const ProgressRow& row : levelext::EventOrder()) {
    if (row.room != PORCH && row.room != CAR) continue;
    SCOPED_TRACE(row.event);
    ++steps;
    profile = {};
    StartAt(row.event, row.room);
    Play("wait 1");
    if (const auto gift = LIVING_ROOM_GIFTS.find(row.event); gift != LIVING_ROOM_GIFTS.end()) Hand(gift->second);
    const std::optional<NextStep> next = cmn().hints.Next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->event, row.event);
    if (next->event != row.event) continue;
    for (const std::string& object : {next->entry.get_obj, next->entry.use_place, next->entry.zz_gate}) {
      if (!object.empty() && !object.starts_with("int_") && !object.starts_with("obj_int_")) {
        EXPECT_TRUE(Object(object).Exists()) << object;
      }
    }
    if (next->entry.type == HintType::Use) Play("now expect has " + next->entry.inv_obj);
  }
  EXPECT_GE(steps, 40);  // The two rooms have 42 rows in the order.
}

// The heads-up display leaves free whatever the porch, the car and their close-ups ask the player to press, now or
// later, in a window 1366 and 1024 wide.
TEST_F(PorchAndCarTest, TheHeadsUpDisplayLeavesFreeWhatTheyAskFor) {
  const struct {
    std::string room, first_event;
    std::vector<std::string> close_ups;
  } places[] = {
      {PORCH, "see_porch_ext_anm_1", {"entrancedoor_ext", "backdoor_ext", "sign_lvl4_ext", "puddle_ext"}},
      {CAR, "get_luminantliquid_ext", {"elbowpad_ext", "case_lvl4_ext", "pocket_ext", "radio_ext"}},
  };
  for (const int width : HEADS_UP_WIDTHS) {
    for (const auto& place : places) {
      SCOPED_TRACE(place.room + " at the width " + std::to_string(width));
      profile = {};
      options.window_width = width;
      StartAt(place.first_event, place.room);
      Wait(2);
      ExpectNothingUnderTheDisplay(place.room, width);
      const std::string stem = place.room.substr(3);
      for (const std::string& close_up : place.close_ups) {
        SCOPED_TRACE(close_up);
        Play("click gzz_" + stem + "_" + close_up + " \n wait 1.5");
        ExpectNothingUnderTheDisplay("zz_" + close_up, width);
        Play("click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1");
      }
    }
  }
}

}  // namespace
}  // namespace casebook
