// The heads-up display leaves free whatever a search or a minigame of chapter 1 asks the player to press.
#include "game/levels/heads_up.h"

#include <string>

#include "game/levels/level1/level1_test.h"

namespace casebook {
namespace {

struct Place {
  std::string name;
  std::string first_event;
};

const Place PLACES[]{{"ho_hermajestydesk", "opn_hermajestydesk"},
                     {"ho_royalstash", "opn_royalstash"},
                     {"ho_blackislandmysteries", "opn_blackislandmysteries"},
                     {"ho_villainstash", "opn_villainstash"},
                     {"mg_cryptex", "win_cryptex"},
                     {"mg_shacksearch", "win_shacksearch"},
                     {"mg_trapdeactivation", "win_trapdeactivation"}};

using HeadsUpTest = HeadsUpCheck<Level1Test>;

TEST_F(HeadsUpTest, LeavesFreeWhatEverySceneAndMinigameAsksFor) {
  for (const int width : HEADS_UP_WIDTHS) {
    for (const Place& place : PLACES) {
      SCOPED_TRACE(place.name + " at the width " + std::to_string(width));
      profile = {};
      options.window_width = width;
      StartAt(place.first_event, place.name);
      Wait(2);
      ExpectNothingUnderTheDisplay(place.name, width);
    }
  }
}

}  // namespace
}  // namespace casebook
