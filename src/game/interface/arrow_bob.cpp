/*
 * Loops an arrow from its rest position to a tip 20 units along its angle and back, ending where
 * it began so that the loop has no jump.
 */
#include "game/interface/arrow_bob.h"

#include <cmath>

namespace casebook {
namespace {

constexpr double BOB_TIME = 1.4;
constexpr double BOB_DISTANCE = 20;

}  // namespace

void StartArrowBob(const host::Object& arrow) {
  constexpr auto CURVE = host::Curve::EaseInOut;
  const host::Vec2 rest = arrow.Position();
  // At angle 0 the sine is 0 and the cosine 1, so the tip lies along +y.
  const host::Vec2 tip = rest + host::Vec2{std::sin(arrow.Angle()), std::cos(arrow.Angle())} * BOB_DISTANCE;
  arrow.Animate(host::Pair::Position, {{0, CURVE, rest}, {BOB_TIME / 2, CURVE, tip}, {BOB_TIME, CURVE, rest}}, {},
                {.loop = true});
}

}  // namespace casebook
