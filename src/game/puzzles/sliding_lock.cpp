/*
 * Slides swap two cells of the board, while an angle is stored by part number and so travels with
 * its part. The solved board doubles as the map of walls, from which Cells and Moves are worked
 * out wherever the parts stand. CanSlide must hold for a move before Slide makes it.
 */
#include "game/puzzles/sliding_lock.h"

#include <algorithm>
#include <utility>

namespace casebook::puzzles {
namespace {

constexpr SlidingLock::Board SOLVED{{{-1, -1, -1, -1, -1, -1, -1},
                                     {-1, 0, 1, 2, 3, -1, -1},
                                     {-1, -1, 4, 5, 6, -1, -1},
                                     {-1, -1, 7, 8, 9, 0, -1},
                                     {-1, -1, -1, -1, -1, -1, -1}}};

// A neighbour of an open cell needs no bounds test, as walls fill the whole edge of the board.
bool IsWall(SlidingLock::Cell cell) { return SOLVED[cell.row - 1][cell.column - 1] < SlidingLock::HOLE; }

}  // namespace

SlidingLock::Cell SlidingLock::Move::To() const {
  switch (direction) {
    case Direction::Up: return {from.row - 1, from.column};
    case Direction::Right: return {from.row, from.column + 1};
    case Direction::Down: return {from.row + 1, from.column};
    case Direction::Left: return {from.row, from.column - 1};
  }
  return from;
}

std::vector<SlidingLock::Cell> SlidingLock::Cells() {
  std::vector<Cell> cells;
  for (int row = 1; row <= ROWS; ++row) {
    for (int column = 1; column <= COLUMNS; ++column) {
      if (!IsWall({row, column})) cells.push_back({row, column});
    }
  }
  return cells;
}

std::vector<SlidingLock::Move> SlidingLock::Moves() {
  std::vector<Move> moves;
  for (const Cell cell : Cells()) {
    for (const Direction direction : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
      if (const Move move{cell, direction}; !IsWall(move.To())) moves.push_back(move);
    }
  }
  return moves;
}

void SlidingLock::Slide(Move move) {
  const Cell to = move.To();
  // The swap puts the hole where the part was; it would exchange any two values, walls included.
  std::swap(states[move.from.row - 1][move.from.column - 1], states[to.row - 1][to.column - 1]);
}

// Angles run from 1 to 4: at 4, three quarter turns plus one wrap to 0, stored as 1.
void SlidingLock::Turn(int part) { states_angles.at(part - 1) = UPRIGHT + (QuarterTurns(part) + 1) % ANGLES; }

void SlidingLock::Solve() {
  states = SOLVED;
  states_angles.fill(UPRIGHT);
}

bool SlidingLock::IsSolved() const { return states == SOLVED && std::ranges::count(states_angles, UPRIGHT) == PARTS; }

}  // namespace casebook::puzzles
