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

// Whether all of it was pressed or it was skipped with a level half done, a press after changes nothing.
TEST(ButtonCode, ASolvedCodeTakesNoPress) {
  ButtonCode pressed;
  for (const int button : ButtonCode::SOLUTION) pressed.Press(button);
  ButtonCode skipped;
  skipped.Press(1);
  skipped.Solve();
  for (ButtonCode* code : {&pressed, &skipped}) {
    const ButtonCode before = *code;
    for (const int button : {1, 2, 3, 4}) EXPECT_FALSE(code->Press(button));
    EXPECT_EQ(code->states, before.states);
    EXPECT_TRUE(code->IsSolved());
  }
}

}  // namespace
}  // namespace casebook::puzzles
