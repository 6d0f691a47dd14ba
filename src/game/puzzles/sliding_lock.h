// The prisoner box's lock: nine parts slide on eleven cells, and must stand upright and in order in the block of three
// by three. The two cells outside the block can turn a part.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct SlidingLock {
  static constexpr int ROWS = 5;
  static constexpr int COLUMNS = 7;
  static constexpr int PARTS = 9;
  static constexpr int HOLE = 0;  // A wall is -1, and a part its number.
  static constexpr int UPRIGHT = 1;
  static constexpr int ANGLES = 4;

  // Counted from 1, from the top left.
  struct Cell {
    int row;
    int column;
    friend bool operator==(Cell, Cell) = default;
  };
  enum class Direction { Up = 1, Right, Down, Left };
  struct Move {
    Cell from;
    Direction direction;

    Cell To() const;
    friend bool operator==(Move, Move) = default;
  };
  using Board = std::array<std::array<int, COLUMNS>, ROWS>;

  static constexpr std::array<Cell, 2> TURNING_CELLS{{{2, 2}, {4, 6}}};

  Board states{{{-1, -1, -1, -1, -1, -1, -1},
                {-1, 0, 3, 6, 9, -1, -1},
                {-1, -1, 8, 4, 5, -1, -1},
                {-1, -1, 1, 2, 7, 0, -1},
                {-1, -1, -1, -1, -1, -1, -1}}};
  std::array<int, PARTS> states_angles{3, 2, 4, 1, 4, 3, 1, 3, 2};  // By part; each above 1 is a quarter turn.

  static std::vector<Cell> Cells();  // All that are not walls.
  static std::vector<Move> Moves();  // All that lead from one of those to another.

  int At(Cell cell) const { return states.at(cell.row - 1).at(cell.column - 1); }
  int QuarterTurns(int part) const { return states_angles.at(part - 1) - UPRIGHT; }
  bool CanSlide(Move move) const { return At(move.from) > HOLE && At(move.To()) == HOLE; }

  void Slide(Move move);  // One that can be made.
  void Turn(int part);
  void Solve();
  bool IsSolved() const;

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("states_angles", states_angles);
  }
};

}  // namespace casebook::puzzles
