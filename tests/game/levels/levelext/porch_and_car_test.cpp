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
  EXPECT_EQ(ExpectTheHintToLeadToEachStepOf({PORCH, CAR}, LIVING_ROOM_GIFTS), 42);  // Their rows in the order.
}

// The heads-up display leaves free whatever the porch, the car and their close-ups ask the player to press, now or
// later, in a window 1366 and 1024 wide.
TEST_F(PorchAndCarTest, TheHeadsUpDisplayLeavesFreeWhatTheyAskFor) {
  ExpectNothingUnderTheDisplayAt(
      {{PORCH, "see_porch_ext_anm_1", {"entrancedoor_ext", "backdoor_ext", "sign_lvl4_ext", "puddle_ext"}},
       {CAR, "get_luminantliquid_ext", {"elbowpad_ext", "case_lvl4_ext", "pocket_ext", "radio_ext"}}},
      [this](const HeadsUpPlace& place) { StartAt(place.first_event, place.room); });
}

}  // namespace
}  // namespace casebook
