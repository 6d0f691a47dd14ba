/*
 * Turns four gears by small steps and checks their angles, as the arrow of one gear may move
 * others at rates of their own. Angles are kept between minus pi and pi, while a step also reports
 * each turn's start and end for the picture. The checks for lined-up gears and for a common angle
 * work on the kept angles.
 */
#include "game/puzzles/coupled_gears.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace casebook::puzzles {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double ALIGN = 0.20;  // The chapter's rule: gears 1 to 3 this close to gear 4.

// Stands for an arrow held down: each call of `Step` turns by 0.01 times the factor of each gear.
void Hold(CoupledGears& gears, int gear, int sign, int steps) {
  for (int i = 0; i < steps; ++i) gears.Step(gear, sign);
}

TEST(CoupledGears, EachArrowTurnsTheGearsByItsRowOfFactors) {
  CoupledGears gears;
  Hold(gears, 1, +1, 10);
  // Ten steps of arrow 1 give 0.1 for gear 1, half of that for gear 2, nothing for gear 3 and half
  // the other way for gear 4.
  EXPECT_NEAR(gears.AngleOf(1), -0.48 + 0.1, 1e-9);
  EXPECT_NEAR(gears.AngleOf(2), 1.86 + 0.05, 1e-9);
  EXPECT_NEAR(gears.AngleOf(3), 0.3, 1e-9);
  EXPECT_NEAR(gears.AngleOf(4), -2.83 - 0.05, 1e-9);
  Hold(gears, 1, -1, 10);
  for (int g = 1; g <= CoupledGears::GEARS; ++g) EXPECT_NEAR(gears.AngleOf(g), CoupledGears::START[g - 1], 1e-9) << g;

  Hold(gears, 4, +1, 5);  // Gear 4 turns alone.
  EXPECT_NEAR(gears.AngleOf(4), -2.83 + 0.05, 1e-9);
  EXPECT_NEAR(gears.AngleOf(1), -0.48, 1e-9);
  Hold(gears, 2, +1, 5);  // Gears 2 and 3 turn against each other at the same rate.
  EXPECT_NEAR(gears.AngleOf(2), 1.86 + 0.05, 1e-9);
  EXPECT_NEAR(gears.AngleOf(3), 0.3 - 0.05, 1e-9);
}

// The kept angle jumps from pi to minus pi, but the reported turn ends at pi + 0.005; given the
// kept angle, the picture would swing back almost a whole round.
TEST(CoupledGears, AGearPastPiGoesOnFromMinusPiWhileItsTurnEndsUnwrapped) {
  CoupledGears gears{.states = {0, 0, 0, PI - 0.005}};
  const auto turns = gears.Step(4, +1);
  EXPECT_NEAR(turns[3].from, PI - 0.005, 1e-12);
  EXPECT_NEAR(turns[3].to, PI + 0.005, 1e-12);  // The picture turns on.
  EXPECT_NEAR(gears.AngleOf(4), -PI + 0.005, 1e-12);
  Hold(gears, 4, -1, 1);
  EXPECT_NEAR(gears.AngleOf(4), PI - 0.005, 1e-12);
  // A long mix of all four arrows in both directions, to see that no gear leaves the range however
  // the steps fall.
  for (int i = 0; i < 2000; ++i) {
    gears.Step(1 + i % 4, i % 3 == 0 ? -1 : 1);
    for (double a : gears.states) ASSERT_LE(std::abs(a), PI);
  }
}

// -3.10 and 3.10 differ by 6.20, but a full round is about 6.28, so the short way is 0.08. Gears
// 1, 2 and 3 must all be close: in the last case gear 1 matches gear 4 exactly and the others fail
// it.
TEST(CoupledGears, LiningUpMeasuresTheShorterWayRound) {
  const struct {
    std::array<double, 4> states;
    bool lined_up;
  } cases[] = {
      {CoupledGears::START, false},      {{0.5, 0.5, 0.5, 0.5}, true},
      {{0.7, 0.3, 0.5, 0.5}, true},       // Exactly on both bounds.
      {{0.71, 0.5, 0.5, 0.5}, false},     // Just past one.
      {{-3.10, 3.05, 3.14, 3.10}, true},  // Across pi: 0.08, 0.05 and 0.04 apart.
      {{-2.9, 3.10, 3.10, 3.10}, false},  // 0.28 apart the short way.
      {{3.10, 0, 0, 3.10}, false},
  };
  for (const auto& [states, lined_up] : cases) {
    const CoupledGears gears{.states = states};
    EXPECT_EQ(gears.LinedUpWith(4, ALIGN), lined_up) << states[0] << " " << states[3];
  }
}

TEST(CoupledGears, SettingEveryGearReachesTheAngleWhateverTheyStoodAt) {
  CoupledGears gears;
  const auto turns = gears.SetAll(0);
  EXPECT_DOUBLE_EQ(turns[3].from, -2.83);
  EXPECT_TRUE(gears.AllAt(0, 0.15));
  EXPECT_TRUE(gears.LinedUpWith(4, ALIGN));
  EXPECT_FALSE((CoupledGears{.states = {0.1, 0.1, 0.1, -0.16}}).AllAt(0, 0.15));
  EXPECT_TRUE((CoupledGears{.states = {0.15, -0.15, 0, 0}}).AllAt(0, 0.15));
  gears.Default();
  EXPECT_EQ(gears.states, CoupledGears::START);
}

}  // namespace
}  // namespace casebook::puzzles
