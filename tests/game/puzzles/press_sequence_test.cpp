/*
 * Presses buttons in and out of order on two boards that differ in their code, following Next,
 * Press and IsDown until the lock opens or starts over.
 */
#include "game/puzzles/press_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

TEST(PressSequence, TheRightOrderStaysDownAndOpens) {
  TableButtons table;
  std::vector<int> shown;
  for (const int button : {1, 8, 5, 9}) {
    shown.push_back(table.Next());
    EXPECT_TRUE(table.Press(button));
    EXPECT_TRUE(table.IsDown(button));
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 8, 5, 9}));
  EXPECT_TRUE(table.IsSolved());
  EXPECT_EQ(table.Next(), 0);
  EXPECT_FALSE(table.Press(1));
  EXPECT_TRUE(table.IsSolved());
}

TEST(PressSequence, AWrongPressLetsEveryButtonUpAndStartsOver) {
  // Button 5 is missing because it is the right third press. Buttons 1 and 8 are already down, and
  // 1 is wrong here even though it begins the code: the failed press does not count as a new first
  // one, so Next is 1 and not 8.
  for (const int wrong : {2, 3, 4, 6, 7, 9, 1, 8}) {
    TableButtons table;
    table.Press(1);
    table.Press(8);
    EXPECT_FALSE(table.Press(wrong)) << wrong;
    EXPECT_EQ(table.states, 1) << wrong;
    EXPECT_FALSE(table.IsDown(1));
    EXPECT_EQ(table.Next(), 1);
  }
  ToyBoxButtons box;
  for (const int button : {4, 3}) box.Press(button);
  EXPECT_FALSE(box.Press(2));
  EXPECT_EQ(box.Next(), 4);
  for (const int button : {4, 3, 1, 2}) EXPECT_TRUE(box.Press(button));
  EXPECT_TRUE(box.IsSolved());
}

}  // namespace
}  // namespace casebook::puzzles
