// The heads-up display leaves free whatever the rooms of chapter 3 and their close-ups ask the player to press,
// now or later, in a window 1366 and 1024 wide, and so does the narration's bar.
#include <string>
#include <vector>

#include "game/levels/heads_up.h"
#include "game/levels/level3/level3_test.h"
#include "game/levels/stretch.h"

namespace casebook {
namespace {

const std::vector<HeadsUpPlace> PLACES{
    {"rm_entrancetoheadquarters", "dlg_entrancetoheadquarters_ziva_and_james", {"bush", "emblem", "sewerage", "alarm"}},
    {"rm_entrancetoheadquarters", "use_knightfigurine1", {"pedestal"}},
    {"rm_courtyard", "get_latchpart", {"thirdfloor", "slope", "boxes", "banner"}},
    {"rm_raincliffsquare", "get_tripod", {"flashlight", "keyhole", "brokencar", "fences"}},
    {"rm_drugstore", "get_coins", {"blueroses", "cashregister", "counter", "mixtures"}},
    {"rm_backstreet", "see_backstreet_anim", {"villains", "kiosk", "entrancehall"}},
};

class RoomsHeadsUpTest : public HeadsUpCheck<Level3Test> {
 protected:
  RoomsHeadsUpTest() {
    tallest_line = "bbt_bush_use_spear";  // Two rows.
    resting_over_the_bar = {"zz_entrancehall"};
  }
};

TEST_F(RoomsHeadsUpTest, LeavesFreeWhatTheRoomsAndTheirCloseUpsAskFor) {
  ExpectNothingUnderTheDisplayAt(PLACES, [this](const HeadsUpPlace& place) { StartAt(place.first_event, place.room); });
}

// The portraits' label names all three agents and the one in play, wider than any place's name: it too leaves the
// courtyard's way back free.
TEST_F(RoomsHeadsUpTest, ThePortraitsLabelLeavesTheWayBackFree) {
  StartAt("get_latchpart", "rm_courtyard");
  Play("move obj_int_button_portrait \n wait 1");
  ASSERT_EQ(Object("txt_int_popup").TextId(), "pop_int_button_portrait");
  for (const char* part : {"grd_int_popup", "txt_int_popup"}) {
    EXPECT_FALSE(Object("grm_courtyard_entrancetoheadquarters").Intersects(part)) << part;
  }
}

// Given the bone, the garden's dog carries it off and lies down to chew it where the display leaves it in sight.
TEST_F(RoomsHeadsUpTest, TheGardensDogLiesClearOfTheDisplayOnceMoved) {
  std::string stretch = Stretch("level3", "agencygarden", host::Edition::Standard);  // Its lines, not an include.
  stretch.resize(stretch.find("click spr_agencygarden_item_knight"));
  for (const int width : HEADS_UP_WIDTHS) {
    SCOPED_TRACE(width);
    profile = {};
    options.window_width = width;
    StartAt("win_agencygarden", "rm_entrancetoheadquarters");
    Play(stretch + "\n expect anm_agencygarden_dog_eat.alpha 1 \n wait 2");
    // All through its chewing, which lifts it and lets it down again.
    constexpr double CHEW = 1.4;
    constexpr double STEP = 0.1;
    for (double time = 0; time < CHEW; time += STEP) {
      ExpectDrawnClearOfTheDisplay("anm_agencygarden_dog_eat", width);
      Wait(STEP);
    }
  }
}

}  // namespace
}  // namespace casebook
