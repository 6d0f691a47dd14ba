/*
 * Checks which parts of the lock can slide into a hole, and that solving needs both the right
 * places and upright parts.
 */
#include "game/puzzles/sliding_lock.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

using enum SlidingLock::Direction;
using Moves = std::vector<SlidingLock::Move>;

Moves Possible(const SlidingLock& lock) {
  Moves moves = SlidingLock::Moves();
  // Filtering the full list keeps its order, and the expected lists must follow that order to
  // compare equal.
  std::erase_if(moves, [&](SlidingLock::Move move) { return !lock.CanSlide(move); });
  return moves;
}

TEST(SlidingLock, OnlyAPartBesideAHoleSlides) {
  SlidingLock lock;
  EXPECT_EQ(Possible(lock), (Moves{{{2, 3}, Left}, {{4, 5}, Right}}));
  lock.Slide({{2, 3}, Left});
  EXPECT_EQ(lock.At({2, 2}), 3);
  EXPECT_EQ(Possible(lock), (Moves{{{2, 2}, Right}, {{2, 4}, Left}, {{3, 3}, Up}, {{4, 5}, Right}}));
}

TEST(SlidingLock, EveryPartMustBeInPlaceAndUpright) {
  SlidingLock lock;
  lock.Solve();
  lock.Slide({{2, 3}, Left});
  EXPECT_FALSE(lock.IsSolved());
  lock.Slide({{2, 2}, Right});
  for (int turn = 1; turn <= 4; ++turn) {
    lock.Turn(1);
    // Part 1 is back in its place here, so only its angle matters, and just the fourth turn makes
    // it upright again.
    EXPECT_EQ(lock.IsSolved(), turn == 4);
  }
}

}  // namespace
}  // namespace casebook::puzzles
