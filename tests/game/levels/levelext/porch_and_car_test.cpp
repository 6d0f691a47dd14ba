// The porch and the car together: what the hint shows at each of their steps, and what the heads-up display leaves
// free of them.
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/heads_up.h"
#include "game/levels/insets.h"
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

// A room's small copy of a thing in a close-up, seen from the room at a save that holds every event ahead of `at`: in
// sight or not, and what covers it while the close-up keeps it shut.
struct RoomCopyCase {
  std::string at;
  std::string room;
  std::string copy;
  std::string cover;
  bool in_sight;
};

std::ostream& operator<<(std::ostream& out, const RoomCopyCase& c) { return out << c.copy << " before " << c.at; }

class RoomCopiesTest : public LevelExtTest, public testing::WithParamInterface<RoomCopyCase> {
 protected:
  // Drawn, and not under the cover: the cover lies over it when it is drawn, above it and over its middle.
  bool InSight(const std::string& copy, const std::string& cover) {
    const host::Object& thing = Object(copy);
    if (!thing.Exists() || !thing.Visible() || thing.Alpha() == 0) return false;
    const host::Object& over = Object(cover);
    if (!over.Exists() || !over.Visible() || over.Alpha() == 0 || over.Depth() <= thing.Depth()) return true;
    const StageBox box(over);
    const host::Vec2 middle = thing.StagePosition();
    return middle.x < box.left || middle.x > box.right || middle.y < box.top || middle.y > box.bottom;
  }
};

// What the room shows of a close-up is what the close-up shows: a thing that lies shut away there is not seen from the
// room until it is opened, and then it is.
TEST_P(RoomCopiesTest, TheRoomShowsWhatItsCloseUpShows) {
  const RoomCopyCase& c = GetParam();
  StartAt(c.at, c.room);
  Play("wait 1");
  EXPECT_EQ(InSight(c.copy, c.cover), c.in_sight);
}

INSTANTIATE_TEST_SUITE_P(
    PorchAndCar, RoomCopiesTest,
    testing::Values(
        // The sign's box, shut until the sign part opens it, and its little door, shut until the battery.
        RoomCopyCase{"use_signpart_ext", PORCH, "spr_porch_ext_zz_sign_lvl4_ext_mechanism",
                     "spr_porch_ext_zz_sign_lvl4_ext_lid", false},
        RoomCopyCase{"use_signpart_ext", PORCH, "spr_porch_ext_zz_sign_lvl4_ext_lever",
                     "spr_porch_ext_zz_sign_lvl4_ext_lid", false},
        RoomCopyCase{"get_gear1_ext", PORCH, "spr_porch_ext_zz_sign_lvl4_ext_mechanism",
                     "spr_porch_ext_zz_sign_lvl4_ext_lid", true},
        RoomCopyCase{"get_gear1_ext", PORCH, "spr_porch_ext_zz_sign_lvl4_ext_lever",
                     "spr_porch_ext_zz_sign_lvl4_ext_lid", true},
        RoomCopyCase{"use_chargedbattery_ext", PORCH, "spr_porch_ext_zz_sign_lvl4_ext_cassete",
                     "spr_porch_ext_zz_sign_lvl4_ext_doorclosed", false},
        RoomCopyCase{"get_tape_ext", PORCH, "spr_porch_ext_zz_sign_lvl4_ext_cassete",
                     "spr_porch_ext_zz_sign_lvl4_ext_doorclosed", true},
        // The radio's dial over the wires, until the knob turns it.
        RoomCopyCase{"use_goldenknob_ext", CAR, "spr_jamescar_ext_zz_radio_ext_wires",
                     "spr_jamescar_ext_zz_radio_ext_radio1", false},
        RoomCopyCase{"get_wires_ext", CAR, "spr_jamescar_ext_zz_radio_ext_wires",
                     "spr_jamescar_ext_zz_radio_ext_radio1", true},
        // The armrest's cover over the monogram, until the button opens it.
        RoomCopyCase{"clk_wires_ext_2", CAR, "spr_jamescar_ext_zz_elbowpad_ext_james_monogram",
                     "spr_jamescar_ext_zz_elbowpad_ext_cover", false},
        RoomCopyCase{"get_jamessmonogram_ext", CAR, "spr_jamescar_ext_zz_elbowpad_ext_james_monogram",
                     "spr_jamescar_ext_zz_elbowpad_ext_cover", true},
        // The door pocket's rusted little door over the figurine and the puzzle piece, until the acid.
        RoomCopyCase{"use_acid_lvl4_ext", CAR, "spr_jamescar_ext_zz_pocket_ext_elephant",
                     "spr_jamescar_ext_zz_pocket_ext_capclose", false},
        RoomCopyCase{"use_acid_lvl4_ext", CAR, "spr_jamescar_ext_zz_pocket_ext_puzzle",
                     "spr_jamescar_ext_zz_pocket_ext_capclose", false},
        RoomCopyCase{"get_decorativefigurine_ext", CAR, "spr_jamescar_ext_zz_pocket_ext_elephant",
                     "spr_jamescar_ext_zz_pocket_ext_capclose", true}));

}  // namespace
}  // namespace casebook
