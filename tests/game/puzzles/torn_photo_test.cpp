/*
 * Checks that a piece is accepted once, only at its own place and with each coordinate less than
 * 15 off; index 3 of the places belongs to piece 4.
 */
#include "game/puzzles/torn_photo.h"

#include <gtest/gtest.h>

namespace casebook::puzzles {
namespace {

TEST(TornPhoto, APieceIsPlacedOnceAndOnlyWithinTheTolerance) {
  TornPhoto photo;
  const auto [x, y] = TornPhoto::PIECE_POS[3];
  EXPECT_FALSE(photo.Drop(4, {x + 15, y}));
  EXPECT_FALSE(photo.Drop(4, {x, y - 15}));
  EXPECT_FALSE(photo.Drop(5, {x, y}));
  EXPECT_TRUE(photo.Drop(4, {x - 14, y + 14}));
  EXPECT_FALSE(photo.Drop(4, {x, y}));
  EXPECT_EQ(photo.states, std::vector{4});
}

}  // namespace
}  // namespace casebook::puzzles
