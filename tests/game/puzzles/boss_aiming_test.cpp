/*
 * Moves a pointer about and checks how the pieces of two figures stretch, where the hand goes and
 * what counts as a hit. The pieces take their scale from the pointer's distance to their own
 * figure's target and are whole upon it. The hand is reckoned from the pointer alone, whichever
 * figure is in play.
 */
#include "game/puzzles/boss_aiming.h"

#include <gtest/gtest.h>

namespace casebook::puzzles {
namespace {

using Point = BossAiming::Point;

TEST(BossAiming, OnTheTargetEveryPieceIsWholeAndTheHandRests) {
  for (const BossAiming::Figure& figure : {BossAiming::SUN, BossAiming::MOON}) {
    for (int piece = 1; piece <= static_cast<int>(figure.stretch.size()); ++piece) {
      const Point scale = BossAiming::PieceScale(figure, piece, figure.target);
      EXPECT_DOUBLE_EQ(scale.x, 1) << figure.stage << " " << piece;
      EXPECT_DOUBLE_EQ(scale.y, 1) << figure.stage << " " << piece;
    }
  }
  const Point hand = BossAiming::Hand(BossAiming::SUN.target);
  EXPECT_DOUBLE_EQ(hand.x, -171);
  EXPECT_DOUBLE_EQ(hand.y, 0);
}

TEST(BossAiming, AwayFromTheTargetPiecesStretchAndMayMirror) {
  // 836 pixels to the right of the sun's target at x 188. Piece 1 gains 1.045, or 0.00125 a pixel;
  // piece 7 loses as much and falls just below zero, which mirrors it.
  const Point far{1024, 178};
  EXPECT_DOUBLE_EQ(BossAiming::PieceScale(BossAiming::SUN, 1, far).x, 2.045);
  EXPECT_NEAR(BossAiming::PieceScale(BossAiming::SUN, 7, far).x, -0.045, 1e-12);
  EXPECT_DOUBLE_EQ(BossAiming::PieceScale(BossAiming::SUN, 1, far).y, 1);  // No stretch along y.
}

// The pointer (674, 576) lies 486 and 398 pixels from (188, 178). A fortieth of that is 12.15 and
// 9.95, the hand's way from its rest at (-171, 0).
TEST(BossAiming, TheHandFollowsTheSunsPointInTheMoonsStageToo) {
  const Point hand = BossAiming::Hand(BossAiming::MOON.target);
  EXPECT_DOUBLE_EQ(hand.x, -158.85);
  EXPECT_DOUBLE_EQ(hand.y, 9.95);
}

// 19 pixels off on both axes still hits, while 20 on a single axis misses. Each figure answers to
// its own target only.
TEST(BossAiming, OnlyStrictlyWithinTwentyPixelsOnBothAxesHits) {
  const struct {
    Point pointer;
    bool hits;
  } cases[] = {
      {{188, 178}, true},  {{207, 197}, true},  {{169, 159}, true},  {{208, 178}, false},
      {{188, 198}, false}, {{168, 178}, false}, {{674, 576}, false},
  };
  for (const auto& [pointer, hits] : cases) {
    EXPECT_EQ(BossAiming::IsHit(BossAiming::SUN, pointer), hits) << pointer.x << "," << pointer.y;
  }
  EXPECT_TRUE(BossAiming::IsHit(BossAiming::MOON, {674, 576}));
  EXPECT_FALSE(BossAiming::IsHit(BossAiming::MOON, {188, 178}));
}

}  // namespace
}  // namespace casebook::puzzles
