// The map lights a room of the bonus chapter for an event with a hint entry, once all that the event needs is done.
#include "game/levels/map_lights.h"

#include <string>

#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

TEST_F(LevelExtTest, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("beg_levelext", "rm_porch_ext");
  // Films are hinted but light nothing, and so are the first hat amulet and the note on the box.
  ExpectEachHintedStepToLightItsRoom(cmn(), levelext::EventOrder(), {.unlit = [](const std::string& event) {
                                       return event.starts_with("see_") || event == "get_hatamulet1_ext" ||
                                              event == "clk_pandorabox_note_ext";
                                     }});
}

}  // namespace
}  // namespace casebook
