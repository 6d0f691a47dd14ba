/*
 * Swaps pieces along links and keeps two arrays, places in `states` and angles by piece, so an
 * angle follows its piece wherever it goes.
 */
#include "game/puzzles/emblem_links.h"

namespace casebook::puzzles {

const std::array<RingBoard::Ring, EmblemLinks::LINKS> EmblemLinks::RINGS{{
    {1, 2},   {2, 4},   {4, 5},   {3, 4},  {5, 12},  {3, 9},  {9, 13}, {12, 13}, {12, 18}, {10, 13}, {18, 19},
    {18, 14}, {10, 15}, {14, 15}, {6, 14}, {11, 15}, {6, 16}, {8, 11}, {8, 16},  {7, 16},  {7, 17},
}};

std::vector<int> EmblemLinks::Turn(int link) {
  const std::vector<int> moved = RingBoard::Turn(states, RINGS[link - 1]);
  // A half turn more; the angle stays 0 or pi, as it is saved.
  for (const int piece : moved) angles[piece - 1] = IsUpsideDown(piece) ? UPRIGHT : UPSIDE_DOWN;
  return moved;
}

void EmblemLinks::Solve() {
  for (int place = 1; place <= PIECES; ++place) states[place - 1] = place;
  angles.fill(UPRIGHT);
}

bool EmblemLinks::IsWhole() const {
  std::array<bool, PIECES> seen{};
  for (const int piece : states) {
    // Nineteen places without a repeat or a stray number must hold all nineteen pieces. The range
    // test comes first because it guards the index.
    if (piece < 1 || piece > PIECES || seen[piece - 1]) return false;
    seen[piece - 1] = true;
  }
  return true;
}

bool EmblemLinks::IsSolved() const {
  for (int place = 1; place <= PIECES; ++place) {
    if (At(place) != place) return false;
  }
  return true;
}

}  // namespace casebook::puzzles
