/*
 * Records a piece once when it is released near its own place; a full list is the solved photo.
 */
#include "game/puzzles/torn_photo.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace casebook::puzzles {

bool TornPhoto::IsPlaced(int piece) const { return std::ranges::find(states, piece) != states.end(); }

bool TornPhoto::Drop(int piece, Point at) {
  const Point place = PIECE_POS.at(piece - 1);
  // Piece 1 belongs at x -92: released at -78 it is 14 off and can hit, at -77 it is 15 off and
  // misses.
  const bool hit = !IsPlaced(piece) && std::abs(at.x - place.x) < TOLERANCE && std::abs(at.y - place.y) < TOLERANCE;
  if (hit) states.push_back(piece);
  return hit;
}

void TornPhoto::Solve() {
  states.resize(PIECE_COUNT);
  std::iota(states.begin(), states.end(), 1);
}

}  // namespace casebook::puzzles
