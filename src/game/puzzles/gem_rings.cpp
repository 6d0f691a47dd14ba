/*
 * Finds the cells around a centre and shifts their contents one place along that ring.
 */
#include "game/puzzles/gem_rings.h"

#include <utility>

namespace casebook::puzzles {
namespace {

// Asks a fresh board, so the walls do not depend on what `field` holds now.
bool IsWall(GemRings::Cell cell) { return GemRings{}.At(cell) == GemRings::WALL; }

}  // namespace

std::vector<GemRings::Cell> GemRings::Board() {
  std::vector<Cell> board;
  for (int x = 1; x <= SIZE; ++x) {
    for (int y = 1; y <= SIZE; ++y) board.push_back({x, y});
  }
  std::erase_if(board, IsWall);
  return board;
}

std::vector<GemRings::Cell> GemRings::Ring(Cell centre) {
  const auto [x, y] = centre;
  // Around {2, 5} the side columns give rows 4 and 5; column 1 is wall, which leaves four cells.
  // The centre must not lie on the rim, or a neighbour would index outside the field.
  const int upper = x % 2 == 0 ? y - 1 : y;  // The row of the upper neighbour in the columns to either side.
  std::vector<Cell> ring{{x - 1, upper},     {x, y - 1}, {x + 1, upper},
                         {x + 1, upper + 1}, {x, y + 1}, {x - 1, upper + 1}};
  std::erase_if(ring, IsWall);
  return ring;
}

void GemRings::Turn(Cell centre) {
  const std::vector<Cell> ring = Ring(centre);
  // The swaps carry the first content to the end: A B C D becomes B C D A.
  for (std::size_t i = 1; i < ring.size(); ++i) std::swap(Content(ring[i - 1]), Content(ring[i]));
}

void GemRings::Solve() {
  for (const Cell cell : Board()) Content(cell) = 0;
  for (int gem = 0; const Cell target : TARGETS) Content(target) = ++gem;
}

bool GemRings::IsSolved() const {
  for (int index = 0; const Cell target : TARGETS) {
    const bool wants_blue = ++index <= BLUE_GEMS;
    const int gem = At(target);
    // Gems of one colour are interchangeable, so gem 3 on the first target counts as well as gem
    // 1.
    if (gem <= 0 || (gem <= BLUE_GEMS) != wants_blue) return false;
  }
  return true;
}

}  // namespace casebook::puzzles
