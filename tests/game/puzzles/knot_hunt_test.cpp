/*
 * Finds knots out of order and 3 twice, so eight calls count seven and the missing 5 wins.
 */
#include "game/puzzles/knot_hunt.h"

#include <gtest/gtest.h>

namespace casebook::puzzles {
namespace {

TEST(KnotHunt, IsWonByEightDifferentKnotsInAnyOrder) {
  KnotHunt hunt;
  for (const int knot : {8, 3, 3, 1, 7, 2, 6, 4}) hunt.Find(knot);
  EXPECT_EQ(hunt.Count(), 7);
  EXPECT_FALSE(hunt.win);
  hunt.Find(5);
  EXPECT_TRUE(hunt.win);
}

}  // namespace
}  // namespace casebook::puzzles
