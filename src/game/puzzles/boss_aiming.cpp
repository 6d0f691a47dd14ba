/*
 * Works out the picture and the hit from the pointer's offset to the figure's target, and keeps no
 * state.
 */
#include "game/puzzles/boss_aiming.h"

#include <cmath>

namespace casebook::puzzles {

BossAiming::Point BossAiming::PieceScale(const Figure& figure, int piece, Point pointer) {
  const Point stretch = figure.stretch[static_cast<std::size_t>(piece - 1)];
  // With the pointer 400 to the right of the target, a stretch of -1 gives 1 + 0.5 * -1 = 0.5.
  return {1 + (pointer.x - figure.target.x) / SPREAD * stretch.x,
          1 + (pointer.y - figure.target.y) / SPREAD * stretch.y};
}

BossAiming::Point BossAiming::Hand(Point pointer) {
  return {HAND_HOME.x + (pointer.x - SUN.target.x) / HAND_DRIFT, HAND_HOME.y + (pointer.y - SUN.target.y) / HAND_DRIFT};
}

bool BossAiming::IsHit(const Figure& figure, Point pointer) {
  return std::abs(pointer.x - figure.target.x) < CLOSE && std::abs(pointer.y - figure.target.y) < CLOSE;
}

}  // namespace casebook::puzzles
