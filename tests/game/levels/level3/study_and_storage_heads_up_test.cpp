// The heads-up display leaves free whatever the shade's study, the storage and their close-ups ask the player to press,
// now or later, in a window 1366 and 1024 wide.
#include <string>
#include <vector>

#include "game/levels/heads_up.h"
#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

const std::vector<HeadsUpPlace> PLACES{
    {"rm_shadestudy", "use_passkey", {"fillingcabinet", "stashinwall", "table_lvl3"}},
    {"rm_storage", "get_mitten2", {"globe", "knight"}},
    {"rm_storage", "see_skull_5", {}},
    {"rm_storage", "get_ornamentalvase2", {"stand_lvl3", "arch"}},
};

using StudyAndStorageHeadsUpTest = HeadsUpCheck<Level3Test>;

TEST_F(StudyAndStorageHeadsUpTest, LeavesFreeWhatTheRoomsAndTheirCloseUpsAskFor) {
  ExpectNothingUnderTheDisplayAt(PLACES, [this](const HeadsUpPlace& place) { StartAt(place.first_event, place.room); });
}

}  // namespace
}  // namespace casebook
