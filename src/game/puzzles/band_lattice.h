// The cryptex: sixteen turning nodes that hand twenty bands on through the corners that they share.
#pragma once

#include <array>

namespace casebook::puzzles {

struct BandLattice {
  static constexpr int SIZE = 15;
  static constexpr int NODES = 16;
  static constexpr int NODE_CELL = 99;
  static constexpr int SLOTS = 4;

  // By row: the centre of a node, 0 for an empty cell, or the number of a band.
  std::array<std::array<int, SIZE>, SIZE> states{};

  BandLattice();

  // The bands of a node (from 1), anticlockwise from its upper left corner; 0 for an empty slot.
  std::array<int, SLOTS> Around(int node) const;
  void Turn(int node);  // A quarter turn anticlockwise.
  void Solve();
  bool IsSolved() const;  // Any band will do on any target.

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }
};

}  // namespace casebook::puzzles
