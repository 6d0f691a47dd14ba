// The map lights a room of chapter 3 for an event with a hint entry, once all that the event needs is done.
#include "game/levels/map_lights.h"

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

TEST_F(Level3Test, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("beg_level3", "rm_entrancetoheadquarters");
  ExpectEachHintedStepToLightItsRoom(cmn(), level3::EventOrder(), {.given_rows = 16});
}

}  // namespace
}  // namespace casebook
