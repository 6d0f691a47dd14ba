// The heads-up display leaves free whatever the attic, the backyard and their close-ups ask the player to press, now or
// later, in a window 1366 and 1024 wide.
#include <string>
#include <vector>

#include "game/levels/heads_up.h"
#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

struct Place {
  std::string room, first_event;
  std::vector<std::string> close_ups;
  std::string inner;  // A close-up inside the last one, and the event from which it can be opened.
};

const Place PLACES[]{
    {"rm_attic_ext", "get_musicalnote2_ext", {"pandorabox_ext", "kidsbed_ext", "writingonwall_ext", "hole_lvl4_ext"}},
    {"rm_attic_ext", "win_kidsbed_ext_2", {"kidsbed_ext"}, "kidsbed_ext_2"},
    {"rm_backyard_ext", "see_backyard_ext_anm_1", {"shed_ext", "terrace_ext"}},
    {"rm_backyard_ext", "use_talisman_ext", {}},
};

using AtticAndBackyardHeadsUpTest = HeadsUpCheck<LevelExtTest>;

TEST_F(AtticAndBackyardHeadsUpTest, LeavesFreeWhatTheRoomsAndTheirCloseUpsAskFor) {
  for (const int width : HEADS_UP_WIDTHS) {
    for (const Place& place : PLACES) {
      SCOPED_TRACE(place.room + " from " + place.first_event + " at the width " + std::to_string(width));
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
        ExpectNothingOverTheFrame("zz_" + close_up, width);
        if (!place.inner.empty()) {
          Play("click gzz_" + close_up + "_" + place.inner + " \n wait 1.5");
          ExpectNothingUnderTheDisplay("zz_" + place.inner, width);
          ExpectNothingOverTheFrame("zz_" + place.inner, width);
          Play("click obj_int_frame_subroom_button_zz_" + place.inner + " \n wait 1");
        }
        Play("click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1");
      }
    }
  }
}

}  // namespace
}  // namespace casebook
