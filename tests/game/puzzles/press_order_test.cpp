#include "game/puzzles/press_order.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace casebook::puzzles {
namespace {

TEST(PressInOrder, AWrongPressLosesTheStageInPlayOrTheWholeTry) {
  constexpr std::array CODE{1, 2, 1, 3, 3};
  const struct {
    int made;
    int pressed;
    int stage;
    int standing;
  } cases[] = {
      {0, 1, 0, 1}, {3, 3, 0, 4},    // Right.
      {3, 1, 0, 0}, {1, 1, 0, 0},    // Wrong, and no new first press although the code begins with it.
      {4, 1, 2, 4}, {3, 2, 2, 2},    // Back to the last stage that was completed.
      {5, 3, 0, 5}, {-1, 1, 0, -1},  // Nothing more to press.
  };
  for (const auto& [made, pressed, stage, standing] : cases) {
    EXPECT_EQ(PressInOrder(CODE, made, pressed, stage), standing) << made << " then " << pressed << " by " << stage;
  }
}

TEST(PressInOrder, TakesAnyButtonThatCompares) {
  constexpr std::array CODE{"x", "d"};
  EXPECT_EQ(PressInOrder(CODE, 0, std::string("x")), 1);
  EXPECT_EQ(PressInOrder(CODE, 1, std::string("x")), 0);
}

}  // namespace
}  // namespace casebook::puzzles
