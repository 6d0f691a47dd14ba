/*
 * Presses the statue's buttons in and out of order. The whole progress is the one number states,
 * which is 1 with nothing pressed and rises by one with each right press up to 6, the solved
 * state. Next and Down must agree with it: the one names the button due, the other lists those
 * already pressed.
 */
#include "game/puzzles/horse_statue.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

using Press = HorseStatue::Press;

TEST(HorseStatue, TheOrderOpensTheBoxAndEachRightPressStaysDown) {
  HorseStatue statue;
  EXPECT_EQ(statue.Next(), 6);
  // Entry k is the button due after press k + 1; the closing 0 means that none is left.
  const std::vector<int> hints{3, 1, 5, 4, 0};
  for (std::size_t step = 0; step < HorseStatue::ORDER.size(); ++step) {
    EXPECT_FALSE(statue.IsSolved());
    EXPECT_EQ(statue.Click(HorseStatue::ORDER[step]), Press::Right);
    EXPECT_TRUE(statue.IsDown(HorseStatue::ORDER[step]));
    EXPECT_EQ(statue.Next(), hints[step]);
  }
  EXPECT_EQ(statue.states, 6);
  EXPECT_TRUE(statue.IsSolved());
  EXPECT_EQ(statue.Down(), (std::vector<int>{6, 3, 1, 5, 4}));
}

TEST(HorseStatue, AWrongPressLetsEveryButtonUpAndStartsAgain) {
  const struct {
    std::vector<int> before;
    int pressed;
  } cases[] = {
      {{}, 2},            // The very first press.
      {{}, 3},            // A button of a later step.
      {{6, 3, 1}, 2},     // Button 2 belongs to no step.
      {{6, 3, 1, 5}, 2},  // One step short of the end.
  };
  for (const auto& [before, pressed] : cases) {
    HorseStatue statue;
    for (int b : before) ASSERT_EQ(statue.Click(b), Press::Right);
    EXPECT_EQ(statue.Click(pressed), Press::Wrong) << pressed << " after " << before.size();
    // No partial progress survives: after 6, 3, 1, 5 states was 5, and the wrong press still drops
    // it to 1.
    EXPECT_EQ(statue.states, 1);
    EXPECT_TRUE(statue.Down().empty());
    EXPECT_EQ(statue.Next(), 6);
  }
}

TEST(HorseStatue, ADownButtonAWonStatueOrNoButtonTakesNoPress) {
  HorseStatue statue;
  statue.Click(6);
  // Pressing a button that is down is no mistake, so states keeps the 2 it got from the first
  // press.
  EXPECT_EQ(statue.Click(6), Press::Ignored);
  EXPECT_EQ(statue.Click(0), Press::Ignored);
  EXPECT_EQ(statue.Click(7), Press::Ignored);
  EXPECT_EQ(statue.states, 2);

  HorseStatue won{.states = 6};
  for (int b = 1; b <= HorseStatue::BUTTONS; ++b) EXPECT_EQ(won.Click(b), Press::Ignored) << b;
  EXPECT_EQ(won.states, 6);
  EXPECT_EQ(won.Next(), 0);
}

}  // namespace
}  // namespace casebook::puzzles
