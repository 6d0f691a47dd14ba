// The heads-up display leaves free whatever the shade's study, the storage and their close-ups ask the player to press,
// now or later, in a window 1366 and 1024 wide.
#include <string>
#include <vector>

#include "game/levels/heads_up.h"
#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

struct Place {
  std::string room, first_event;
  std::vector<std::string> close_ups;
};

const Place PLACES[]{
    {"rm_shadestudy", "use_passkey", {"fillingcabinet", "stashinwall", "table_lvl3"}},
    {"rm_storage", "get_mitten2", {"globe", "knight"}},
    {"rm_storage", "see_skull_5", {}},
    {"rm_storage", "get_ornamentalvase2", {"stand_lvl3", "arch"}},
};

using StudyAndStorageHeadsUpTest = HeadsUpCheck<Level3Test>;

TEST_F(StudyAndStorageHeadsUpTest, LeavesFreeWhatTheRoomsAndTheirCloseUpsAskFor) {
  for (const int width : HEADS_UP_WIDTHS) {
    for (const Place& place : PLACES) {
      SCOPED_TRACE(place.room + " at " + place.first_event + " at the width " + std::to_string(width));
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
