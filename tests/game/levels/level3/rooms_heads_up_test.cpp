// The heads-up display leaves free whatever the rooms of chapter 3 and their close-ups ask the player to press,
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
    {"rm_entrancetoheadquarters", "dlg_entrancetoheadquarters_ziva_and_james", {"bush", "emblem", "sewerage", "alarm"}},
    {"rm_entrancetoheadquarters", "use_knightfigurine1", {"pedestal"}},
    {"rm_courtyard", "get_latchpart", {"thirdfloor", "slope", "boxes", "banner"}},
    {"rm_raincliffsquare", "get_tripod", {"flashlight", "keyhole", "brokencar", "fences"}},
    {"rm_drugstore", "get_coins", {"blueroses", "cashregister", "counter", "mixtures"}},
    {"rm_backstreet", "see_backstreet_anim", {"villains", "kiosk", "entrancehall"}},
};

using RoomsHeadsUpTest = HeadsUpCheck<Level3Test>;

TEST_F(RoomsHeadsUpTest, LeavesFreeWhatTheRoomsAndTheirCloseUpsAskFor) {
  for (const int width : HEADS_UP_WIDTHS) {
    for (const Place& place : PLACES) {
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
