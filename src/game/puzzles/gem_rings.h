// The ambulance's lock: five gems on a hexagonal board. A press on a cell turns the ring of cells around it.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct GemRings {
  // Both count from 1. The odd columns sit half a cell lower than the even ones.
  struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(Cell, Cell) = default;
  };

  static constexpr int SIZE = 7;
  static constexpr int WALL = -1;
  static constexpr int BLUE_GEMS = 3;                                                      // The others are red.
  static constexpr std::array<Cell, 5> TARGETS{{{2, 5}, {4, 4}, {6, 4}, {3, 2}, {4, 6}}};  // By gem.

  // By column: a wall, 0 for an empty cell, or the number of a gem.
  std::array<std::array<int, SIZE>, SIZE> field{{{-1, -1, -1, -1, -1, -1, -1},
                                                 {-1, -1, 1, 0, 2, 0, -1},
                                                 {-1, 0, 0, 0, 0, 0, -1},
                                                 {-1, -1, 0, 0, 3, 0, -1},
                                                 {-1, 4, 0, 0, 5, 0, -1},
                                                 {-1, -1, 0, 0, 0, 0, -1},
                                                 {-1, -1, -1, -1, -1, -1, -1}}};

  static std::vector<Cell> Board();            // Every cell that is not a wall.
  static std::vector<Cell> Ring(Cell centre);  // Clockwise from the upper left, without the walls.

  int At(Cell cell) const { return field[cell.x - 1][cell.y - 1]; }
  void Turn(Cell centre);  // Anticlockwise.
  void Solve();
  bool IsSolved() const;

  template <class A>
  void Fields(A& a) {
    a("field", field);
  }

 private:
  int& Content(Cell cell) { return field[cell.x - 1][cell.y - 1]; }
};

}  // namespace casebook::puzzles
