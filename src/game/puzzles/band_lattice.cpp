/*
 * Keeps the bands in a grid where each node reaches the four cells diagonal to its centre, and
 * neighbouring nodes share such a cell. A turn moves bands between those cells, which is how a
 * band passes from one node to the next. Lay writes both the first layout and the solved one.
 */
#include "game/puzzles/band_lattice.h"

#include <algorithm>

namespace casebook::puzzles {
namespace {

// Both count from 1.
struct Cell {
  int row;
  int column;
};

using Placing = std::array<Cell, 20>;  // By band.

constexpr Cell CENTRES[BandLattice::NODES] = {{2, 8},  {4, 6},  {4, 10}, {6, 4},  {6, 8},   {6, 12}, {8, 2},   {8, 6},
                                              {8, 10}, {8, 14}, {10, 4}, {10, 8}, {10, 12}, {12, 6}, {12, 10}, {14, 8}};
// Upper left, lower left, lower right, upper right: Turn relies on this order for its direction.
constexpr Cell CORNERS[BandLattice::SLOTS] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

constexpr Placing START{{{3, 5}, {7, 5},  {9, 1},   {7, 13}, {5, 7}, {5, 3},   {3, 7},  {11, 7}, {5, 13}, {7, 15},
                         {7, 1}, {13, 7}, {11, 11}, {3, 11}, {9, 3}, {13, 11}, {9, 13}, {15, 7}, {15, 9}, {11, 13}}};
constexpr Placing TARGETS{{{3, 7}, {3, 9}, {5, 5},  {5, 11}, {7, 3},  {7, 5},  {7, 7},  {7, 9},   {7, 11}, {7, 13},
                           {9, 3}, {9, 5}, {9, 11}, {9, 13}, {11, 5}, {11, 7}, {11, 9}, {11, 11}, {13, 7}, {13, 9}}};

auto& At(auto& lattice, Cell cell) { return lattice.states[cell.row - 1][cell.column - 1]; }

Cell Slot(int node, int slot) {
  // Node 1 is centred on row 2, column 8, so its slot 1 is row 3, column 7, which is also slot 3
  // of node 2.
  const Cell centre = CENTRES[node - 1];
  return {centre.row + CORNERS[slot].row, centre.column + CORNERS[slot].column};
}

void Lay(BandLattice& lattice, const Placing& bands) {
  lattice.states = {};
  for (const Cell centre : CENTRES) At(lattice, centre) = BandLattice::NODE_CELL;
  for (int band = 0; const Cell cell : bands) At(lattice, cell) = ++band;
}

}  // namespace

BandLattice::BandLattice() { Lay(*this, START); }

std::array<int, BandLattice::SLOTS> BandLattice::Around(int node) const {
  std::array<int, SLOTS> bands{};
  for (int slot = 0; slot < SLOTS; ++slot) bands[slot] = At(*this, Slot(node, slot));
  return bands;
}

void BandLattice::Turn(int node) {
  // The copy is taken first, or each write would overwrite the band that the next step has to
  // move.
  const auto bands = Around(node);
  for (int slot = 0; slot < SLOTS; ++slot) At(*this, Slot(node, (slot + 1) % SLOTS)) = bands[slot];
}

void BandLattice::Solve() { Lay(*this, TARGETS); }

bool BandLattice::IsSolved() const {
  // There are as many targets as bands, so with all targets filled no band lies elsewhere.
  return std::ranges::all_of(TARGETS, [this](Cell target) { return At(*this, target) != 0; });
}

}  // namespace casebook::puzzles
