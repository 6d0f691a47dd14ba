// The trap's board: pistons around its edge push four spheres, which must end on the four middle cells.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct PistonBoard {
  static constexpr int ROWS = 4;
  static constexpr int COLUMNS = 6;
  static constexpr int PISTONS = 2 * (ROWS + COLUMNS);  // Numbered from 1, clockwise from the top left.

  // From 1, at the top left.
  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  static constexpr std::array<Cell, 4> GOAL{{{2, 3}, {2, 4}, {3, 3}, {3, 4}}};

  // What one push has done. Lengths are in cells.
  struct Stroke {
    struct Roll {
      int sphere = 0;
      Cell from;
      Cell to;
      int gap = 0;  // How far the head had come when it began to move. It stops when the head does.
    };

    Cell direction;
    int travel = 0;
    std::vector<Roll> rolls;
    bool fills_goal = false;  // A middle cell that was empty holds a sphere now.
  };

  // The number of the sphere on each cell, or 0.
  std::array<std::array<int, COLUMNS>, ROWS> states{
      {{0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 4}}};

  int At(Cell cell) const { return states[cell.row - 1][cell.column - 1]; }
  Stroke Push(int piston);
  void Solve();
  bool IsSolved() const;

  template <class A>
  void Fields(A& a) {
    a("states", states);
  }

 private:
  void Put(Cell cell, int sphere) { states[cell.row - 1][cell.column - 1] = sphere; }
};

}  // namespace casebook::puzzles
