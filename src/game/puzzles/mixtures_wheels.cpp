#include "game/puzzles/mixtures_wheels.h"

namespace casebook::puzzles {

int MixturesWheels::Position(int wheel) const {
  const int saved = state.at(wheel - 1);
  // A turn from 9 that a save caught halfway stands at 1; anything else outside the wheel reads as its nearest digit.
  if (saved == PAST_LAST) return 1;
  if (saved < 1) return 1;
  if (saved > POSITIONS) return POSITIONS;
  return saved;
}

int MixturesWheels::Turn(int wheel) {
  const int to = Position(wheel) + 1;
  state.at(wheel - 1) = to == PAST_LAST ? 1 : to;
  return to;
}

int MixturesWheels::FirstWrong() const {
  for (int wheel = 1; wheel <= WHEELS; ++wheel) {
    if (Position(wheel) != CODE.at(wheel - 1)) return wheel;
  }
  return 0;
}

}  // namespace casebook::puzzles
