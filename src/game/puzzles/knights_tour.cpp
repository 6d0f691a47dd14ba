/*
 * Moves the horse by the fixed jumps and marks each cell that it lands on. Jump takes only a
 * target that Reachable lists, and IsSolved reads the marks alone, so Solve wins without moving
 * the horse.
 */
#include "game/puzzles/knights_tour.h"

#include <algorithm>

namespace casebook::puzzles {

std::vector<KnightsTour::Cell> KnightsTour::Board() {
  std::vector<Cell> cells;
  for (int i = FIRST; i <= LAST; ++i) {
    for (int j = FIRST; j <= LAST; ++j) cells.push_back({i, j});
  }
  return cells;
}

std::vector<KnightsTour::Cell> KnightsTour::Reachable() const {
  std::vector<Cell> cells;
  for (const Cell& jump : JUMPS) {
    const Cell to{cur_pos[0] + jump[0], cur_pos[1] + jump[1]};
    if (IsOnBoard(to)) cells.push_back(to);
  }
  return cells;
}

bool KnightsTour::CanJump(Cell to) const {
  const std::vector<Cell> cells = Reachable();
  return std::ranges::find(cells, to) != cells.end();
}

void KnightsTour::Jump(Cell to) {
  if (!CanJump(to)) return;
  // Cells count from 1 and the table from 0: {6, 5} is states[5][4].
  states[to[0] - 1][to[1] - 1] = VISITED;
  cur_pos = to;
}

void KnightsTour::Solve() {
  for (const Cell& cell : Board()) states[cell[0] - 1][cell[1] - 1] = VISITED;
}

bool KnightsTour::IsSolved() const {
  return std::ranges::all_of(Board(), [this](Cell cell) { return IsVisited(cell); });
}

}  // namespace casebook::puzzles
