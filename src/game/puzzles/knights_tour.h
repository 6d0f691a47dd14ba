// The horse board: a knight jumps about a board of four by four cells until it has stood on every one of them.
#pragma once

#include <array>
#include <vector>

namespace casebook::puzzles {

struct KnightsTour {
  // A cell is { i, j }. On the board both run from 3 to 6; the table holds two rings more around it, so that every
  // jump from the board lands in the table.
  using Cell = std::array<int, 2>;
  static constexpr int TABLE = 8;
  static constexpr int FIRST = 3;
  static constexpr int LAST = 6;
  static constexpr int OFF_BOARD = -1;
  static constexpr int UNVISITED = 0;
  static constexpr int VISITED = 1;
  static constexpr Cell START{6, 5};
  static constexpr std::array<Cell, 8> JUMPS{{{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}};

  using Table = std::array<std::array<int, TABLE>, TABLE>;
  static constexpr Table StartTable() {
    Table table{};
    for (int i = 1; i <= TABLE; ++i) {
      for (int j = 1; j <= TABLE; ++j) table[i - 1][j - 1] = IsOnBoard({i, j}) ? UNVISITED : OFF_BOARD;
    }
    table[START[0] - 1][START[1] - 1] = VISITED;
    return table;
  }
  static constexpr bool IsOnBoard(Cell cell) {
    return cell[0] >= FIRST && cell[0] <= LAST && cell[1] >= FIRST && cell[1] <= LAST;
  }
  static std::vector<Cell> Board();  // Row by row.

  Cell cur_pos = START;  // Where the horse stands.
  Table states = StartTable();

  // The cells that the horse can jump to, in the order of `JUMPS`. Visited ones are among them.
  std::vector<Cell> Reachable() const;
  bool CanJump(Cell to) const;
  void Jump(Cell to);  // To a cell that it can reach; anything else is ignored.
  bool IsVisited(Cell cell) const { return IsOnBoard(cell) && states[cell[0] - 1][cell[1] - 1] == VISITED; }
  void Solve();  // Every cell visited; the horse stays.
  bool IsSolved() const;

  template <class A>
  void Fields(A& a) {
    a("cur_pos", cur_pos);
    a("states", states);
  }
};

}  // namespace casebook::puzzles
