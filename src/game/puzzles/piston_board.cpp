/*
 * Finds the spheres in a piston's line, pushes them ahead of its head and reports each roll.
 * Places are counted from the piston, so one calculation serves all four directions. The goal
 * cells accept any sphere, in any order.
 */
#include "game/puzzles/piston_board.h"

#include <algorithm>

namespace casebook::puzzles {
namespace {

using Cell = PistonBoard::Cell;

constexpr Cell DOWN{1, 0};
constexpr Cell LEFT{0, -1};
constexpr Cell UP{-1, 0};
constexpr Cell RIGHT{0, 1};

struct Piston {
  Cell rest;  // Just outside the board.
  Cell direction;
  int stroke = 0;

  int LineLength() const { return direction.row != 0 ? PistonBoard::ROWS : PistonBoard::COLUMNS; }
  Cell Ahead(int cells) const { return {rest.row + direction.row * cells, rest.column + direction.column * cells}; }
};

constexpr std::array<Piston, PistonBoard::PISTONS> DIRECTIONS{{
    {{0, 1}, DOWN, 2}, {{0, 2}, DOWN, 2},  {{0, 3}, DOWN, 1},  {{0, 4}, DOWN, 3},  {{0, 5}, DOWN, 1},
    {{0, 6}, DOWN, 3}, {{1, 7}, LEFT, 3},  {{2, 7}, LEFT, 4},  {{3, 7}, LEFT, 3},  {{4, 7}, LEFT, 2},
    {{5, 6}, UP, 2},   {{5, 5}, UP, 2},    {{5, 4}, UP, 1},    {{5, 3}, UP, 2},    {{5, 2}, UP, 3},
    {{5, 1}, UP, 2},   {{4, 0}, RIGHT, 4}, {{3, 0}, RIGHT, 3}, {{2, 0}, RIGHT, 2}, {{1, 0}, RIGHT, 4},
}};

}  // namespace

PistonBoard::Stroke PistonBoard::Push(int number) {
  const Piston& piston = DIRECTIONS.at(number - 1);
  // Kept to tell a goal cell filled by this push from one that already held a sphere.
  const PistonBoard before = *this;

  std::vector<int> places;  // Of the line's spheres, counted from the piston.
  for (int place = 1; place <= piston.LineLength(); ++place) {
    if (At(piston.Ahead(place)) != 0) places.push_back(place);
  }
  const int spheres = static_cast<int>(places.size());
  // The head stops once the spheres are packed against the far edge: two in a line of four leave
  // it 2 cells, even with a stroke of 3.
  Stroke stroke{.direction = piston.direction, .travel = std::min(piston.stroke, piston.LineLength() - spheres)};

  // The farthest first, so that none lands on one that has yet to move.
  for (int behind = spheres - 1; behind >= 0; --behind) {
    // The empty cells that the head crosses before this sphere moves; nearer spheres are not empty
    // cells. On the first board piston 17 travels 4 with spheres at places 3 and 6: the far one
    // has a gap of 4 and stays, the near one has a gap of 2 and goes to place 5.
    const int gap = places[behind] - 1 - behind;
    if (gap >= stroke.travel) continue;
    const Cell from = piston.Ahead(places[behind]);
    const Cell to = piston.Ahead(stroke.travel + behind + 1);
    stroke.rolls.push_back({At(from), from, to, gap});
    Put(to, At(from));
    Put(from, 0);
  }
  stroke.fills_goal = std::ranges::any_of(GOAL, [&](Cell cell) { return before.At(cell) == 0 && At(cell) != 0; });
  return stroke;
}

void PistonBoard::Solve() {
  states = {};
  for (int sphere = 0; const Cell cell : GOAL) Put(cell, ++sphere);
}

bool PistonBoard::IsSolved() const {
  return std::ranges::all_of(GOAL, [this](Cell cell) { return At(cell) != 0; });
}

}  // namespace casebook::puzzles
