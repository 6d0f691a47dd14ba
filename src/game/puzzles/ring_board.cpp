/*
 * Copies a ring's pieces before writing any back, so none is overwritten unread: 5, 6, 7 become 6,
 * 7, 5, and the answer is 5, 6, 7.
 */
#include "game/puzzles/ring_board.h"

#include <algorithm>

namespace casebook::puzzles {

std::vector<int> RingBoard::Turn(std::span<int> states, const Ring& ring) {
  std::vector<int> moved;
  moved.reserve(ring.size());
  for (const int place : ring) moved.push_back(states[place - 1]);
  std::vector<int> turned = moved;
  std::ranges::rotate(turned, turned.begin() + 1);
  for (std::size_t i = 0; i < ring.size(); ++i) states[ring[i] - 1] = turned[i];
  return moved;
}

}  // namespace casebook::puzzles
