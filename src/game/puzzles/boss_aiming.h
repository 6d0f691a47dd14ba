// The first two stages of the boss fight: a broken sun, then a broken moon, whose pieces come together only while the
// pointer rests on a hidden point. Nothing is pressed; coming close enough wins.
#pragma once

#include <array>
#include <span>

namespace casebook::puzzles {

struct BossAiming {
  struct Point {
    double x = 0;
    double y = 0;
  };
  struct Figure {
    int stage;                       // 1 the sun, 2 the moon.
    Point target;                    // Where the pointer makes it whole.
    std::span<const Point> stretch;  // For each piece, how far it stretches along x and y as the pointer strays.
  };

  static constexpr double SPREAD = 800;       // The pointer's distance at which a piece of stretch 1 has doubled.
  static constexpr double CLOSE = 20;         // On each axis; exactly this far is not yet close enough.
  static constexpr double HAND_DRIFT = 40;    // The hand of warm light moves this many times less than the pointer.
  static constexpr Point HAND_HOME{-171, 0};  // Where the hand rests with the pointer on the sun's point.

  static constexpr std::array<Point, 9> SUN_STRETCH{
      {{1, 0}, {0, 1}, {-1, 1}, {1.25, 0}, {0, -1.25}, {1.25, 1.25}, {-1, 0}, {0, 1}, {1, -1}}};
  static constexpr std::array<Point, 18> MOON_STRETCH{{{0.8, 0},
                                                       {0, 0.8},
                                                       {-0.8, 0.8},
                                                       {0.5, 0},
                                                       {0, -0.5},
                                                       {0.5, 0.5},
                                                       {-0.4, 0},
                                                       {0, 0.4},
                                                       {0.4, -0.4},
                                                       {-0.8, 0},
                                                       {0, -0.8},
                                                       {0.8, 0.8},
                                                       {-0.5, 0},
                                                       {0, 0.5},
                                                       {-0.5, -0.5},
                                                       {0.4, 0},
                                                       {0, -0.4},
                                                       {-0.4, 0.4}}};
  static constexpr Figure SUN{1, {188, 178}, SUN_STRETCH};
  static constexpr Figure MOON{2, {674, 576}, MOON_STRETCH};

  // The scale of piece `piece` (from 1) with the pointer at `pointer`. It may pass 0: the piece is then mirrored.
  static Point PieceScale(const Figure& figure, int piece, Point pointer);
  // The hand follows the pointer from the sun's point, in both stages.
  static Point Hand(Point pointer);
  static bool IsHit(const Figure& figure, Point pointer);
};

}  // namespace casebook::puzzles
