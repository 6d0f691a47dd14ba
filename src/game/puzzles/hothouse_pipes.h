// The pipe workshop in the hothouse: pieces of pipe, welded from four plates, are pushed into a grid of three by three
// cells from its edges until the grid shows the layout of its stage.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace casebook::puzzles {

struct HothousePipes {
  static constexpr int SIZE = 3;
  static constexpr int PLATES = 4;  // The ends of a piece, from 1: up, right, down and left.
  static constexpr int PIECES = 11;
  static constexpr int ARROWS = 8;
  static constexpr int EMPTY = 0;
  static constexpr int STAGES = 2;

  // By row from the top, then by column from the left. A piece from 1, or `EMPTY`.
  using Grid = std::array<std::array<int, SIZE>, SIZE>;
  static constexpr Grid FIRST_GRID{{{5, 9, 6}, {2, 0, 8}, {4, 0, 7}}};
  static constexpr std::array<Grid, STAGES> TARGETS{
      {{{{5, 9, 6}, {2, 8, 10}, {4, 7, 3}}}, {{{5, 6, 2}, {4, 11, 10}, {1, 7, 3}}}}};

  // { row, column }, each from 1. A piece that comes into the grid starts on row or column 0 or 4.
  using Cell = std::array<int, 2>;
  using Plates = std::array<bool, PLATES>;

  // One piece that a push moves by one cell.
  struct Slide {
    int piece = 0;
    Cell from;
    Cell to;
    friend bool operator==(const Slide&, const Slide&) = default;
  };

  static Plates PlatesOf(int piece);
  // The piece that exactly these plates make, if any: two, three or four of them.
  static std::optional<int> Weld(const Plates& on);
  // The cells of the arrow's line, from the end at which a piece enters.
  static std::array<Cell, SIZE> Line(int arrow);

  Grid cell = FIRST_GRID;
  int stage = 1;

  int At(Cell at) const { return cell[at[0] - 1][at[1] - 1]; }
  bool CanPush(int arrow) const;  // Whether its line has an empty cell.
  // Pushes the piece in by the arrow: the pieces up to the first empty cell move on by one. Nothing on a full line.
  std::vector<Slide> Push(int piece, int arrow);
  // Once the first stage's layout stands, the grid is emptied for the second. Answers whether it was.
  bool AdvanceStage();
  void Restart();  // The present stage from its beginning.
  void Solve();
  bool IsSolved() const { return stage == STAGES && cell == TARGETS[STAGES - 1]; }

  template <class A>
  void Fields(A& a) {
    a("cell", cell);
    a("hothouse_stage", stage);  // The record's own "stage" belongs to the boss fights.
  }

 private:
  int& Content(Cell at) { return cell[at[0] - 1][at[1] - 1]; }
};

}  // namespace casebook::puzzles
