/*
 * Turns a ring by moving the triangles on it to the neighbouring cell, and judges the board by its
 * cells alone. A turn permutes the ring's cells, so a valid board stays valid.
 */
#include "game/puzzles/triangle_ring.h"

#include <algorithm>
#include <set>

namespace casebook::puzzles {

void TriangleRing::Turn(int ring) {
  if (ring < 1 || ring > RINGS || !IsValid()) return;
  const Ring& places = RING_CELLS[static_cast<std::size_t>(ring - 1)];
  std::vector<int> moved = cells;  // Written only once the whole ring has been looked at, so that each moves once.
  for (std::size_t t = 0; t < cells.size(); ++t) {
    const auto place = std::ranges::find(places, cells[t]);
    if (place == places.end()) continue;
    // One index back, the first wrapping to the last: in ring 4 a triangle on cell 5 goes to 1,
    // one on 1 to 6.
    moved[t] = place == places.begin() ? places.back() : *(place - 1);
    angles[t] = angles[t] == UPRIGHT ? TURNED : UPRIGHT;
  }
  cells = std::move(moved);
}

bool TriangleRing::IsSolved() const {
  return IsValid() && std::ranges::all_of(cells, [](int cell) { return cell <= TRIANGLES; });
}

bool TriangleRing::IsValid() const {
  const std::set<int> distinct(cells.begin(), cells.end());
  // The size tests run first, so the set is not empty when its ends are read.
  return cells.size() == TRIANGLES && angles.size() == TRIANGLES && distinct.size() == TRIANGLES &&
         *distinct.begin() >= 1 && *distinct.rbegin() <= CELLS;
}

}  // namespace casebook::puzzles
