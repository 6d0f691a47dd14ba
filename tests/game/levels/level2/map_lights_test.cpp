// The map lights a room of chapter 2 for an event with a hint entry, once all that the event needs is done.
#include "game/levels/map_lights.h"

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

TEST_F(Level2Test, WhateverTheHintLeadsToLightsItsRoomOnTheMap) {
  StartAt("beg_level2", "rm_study2");
  ExpectEachHintedStepToLightItsRoom(cmn(), level2::EventOrder(), {.given_rows = 16});
}

}  // namespace
}  // namespace casebook
