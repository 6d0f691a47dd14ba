/*
 * Presses buttons against the code 4, 2, 6 and checks the place reached, which `states` counts
 * from 1. A right press moves it on by one, and a wrong one sends it back to 1.
 */
#include "game/puzzles/arch_code.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

TEST(ArchCode, FourTwoSixOpensTheCap) {
  ArchCode code;
  EXPECT_EQ(code.Next(), 4);
  for (const int button : {4, 2, 6}) ASSERT_TRUE(code.Press(button));
  EXPECT_TRUE(code.IsSolved());
  EXPECT_EQ(code.states, ArchCode::SOLVED);
  EXPECT_EQ(code.Next(), 0);
}

TEST(ArchCode, AWrongPressStartsTheCodeAgain) {
  struct Case {
    std::vector<int> presses;
    int states;
  };
  // 4, 2 reaches 3, the wrong 5 falls back to 1, and the next 4 makes it 2. In 4, 4 the second 4
  // is only a wrong press, not the start of a new try, so the place is 1.
  for (const auto& [presses, states] :
       std::vector<Case>{{{2}, 1}, {{6}, 1}, {{4, 2, 5}, 1}, {{4, 4}, 1}, {{4, 2}, 3}, {{4, 2, 5, 4}, 2}}) {
    ArchCode code;
    for (const int button : presses) code.Press(button);
    EXPECT_EQ(code.states, states) << presses.size() << " presses, the last " << presses.back();
  }
}

TEST(ArchCode, TheRightPressesOfThisTryStayIn) {
  ArchCode code;
  code.Press(4);
  code.Press(2);
  EXPECT_TRUE(code.IsIn(4));
  EXPECT_TRUE(code.IsIn(2));
  EXPECT_FALSE(code.IsIn(6));
  EXPECT_EQ(code.Next(), 6);
  code.Press(1);
  EXPECT_FALSE(code.IsIn(4));
  EXPECT_EQ(code.Next(), 4);
}

TEST(ArchCode, ASaveOutsideTheCodeReadsAsItsNearestPlace) {
  ArchCode code{.states = 11};
  EXPECT_TRUE(code.IsSolved());
  code.states = -3;
  EXPECT_EQ(code.Next(), 4);
  EXPECT_FALSE(code.IsIn(4));
}

}  // namespace
}  // namespace casebook::puzzles
