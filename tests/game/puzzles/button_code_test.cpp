#include "game/puzzles/button_code.h"

#include <gtest/gtest.h>

namespace casebook::puzzles {
namespace {

TEST(ButtonCode, AWrongPressLosesOnlyTheLevelInPlay) {
  ButtonCode code;
  for (const int button : {1, 3, 3, 2, 1, 2, 4, 3}) ASSERT_TRUE(code.Press(button));
  EXPECT_FALSE(code.Press(1));
  EXPECT_EQ(code.PressesMade(), 6);
  EXPECT_EQ(code.curLevel, 3);

  for (const int button : {4, 3, 4, 1, 2}) ASSERT_TRUE(code.Press(button));
  EXPECT_FALSE(code.IsSolved());
  EXPECT_TRUE(code.Press(1));
  EXPECT_TRUE(code.IsSolved());
}

}  // namespace
}  // namespace casebook::puzzles
