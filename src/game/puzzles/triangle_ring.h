// The third stage of the boss fight: six triangles on a grid of 36 triangular cells, covered by ten hexagonal rings of
// six cells. A press on a ring moves every triangle on it one cell onwards, turning it over. All six in the centre
// ring win.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct TriangleRing {
  static constexpr int CELLS = 36;
  static constexpr int RINGS = 10;
  static constexpr int TRIANGLES = 6;
  static constexpr int CENTRE = 4;  // The ring of cells 1 to 6.
  using Ring = std::array<int, 6>;
  // Each ring's cells, clockwise on the screen.
  static constexpr std::array<Ring, RINGS> RING_CELLS{{{7, 8, 10, 12, 11, 9},
                                                       {14, 11, 12, 15, 5, 1},
                                                       {19, 17, 13, 14, 1, 6},
                                                       {1, 5, 2, 4, 3, 6},
                                                       {15, 16, 18, 20, 2, 5},
                                                       {21, 22, 26, 32, 31, 25},
                                                       {27, 26, 22, 19, 6, 3},
                                                       {28, 34, 33, 27, 3, 4},
                                                       {20, 23, 29, 28, 4, 2},
                                                       {23, 24, 30, 36, 35, 29}}};
  // A turned-over triangle points the other way: index 1 is drawn at angle 0, index 2 at half a turn.
  static constexpr int UPRIGHT = 1;
  static constexpr int TURNED = 2;

  static TriangleRing Start() { return {{21, 10, 35, 14, 34, 9}, {2, 2, 2, 1, 1, 1}}; }
  static TriangleRing Solved() { return {{1, 2, 3, 4, 5, 6}, {2, 2, 2, 1, 1, 1}}; }

  std::vector<int> cells;   // Of each triangle, from 1.
  std::vector<int> angles;  // Of each triangle.

  // Turns ring `ring` (from 1) by one place, anticlockwise on the screen. A ring that holds no triangle stays as it is.
  void Turn(int ring);
  bool IsSolved() const;  // Whatever their order and their angles.
  bool IsValid() const;   // Six triangles on six different cells.

  bool operator==(const TriangleRing&) const = default;
};

}  // namespace casebook::puzzles
