/*
 * Welds plates into pieces and pushes them into a grid from its edges. Line, CanPush and Push all
 * number a line's cells from the end where the arrow enters, so one loop serves all directions.
 * Push also returns the slides it made, and AdvanceStage moves on once the grid equals the first
 * target.
 */
#include "game/puzzles/hothouse_pipes.h"

#include <algorithm>
#include <utility>

namespace casebook::puzzles {
namespace {

using Cell = HothousePipes::Cell;

// Each piece by the plates that make it: a bit for each, plate 1 lowest.
constexpr std::array<int, HothousePipes::PIECES> PIECE_PLATES{0b1010, 0b0101, 0b1001, 0b0011, 0b0110, 0b1100,
                                                              0b1011, 0b0111, 0b1110, 0b1101, 0b1111};

// An arrow pushes a row or a column, towards the higher numbers or the lower ones.
struct Arrow {
  bool row;
  int line;
  int direction;
};
// The position in this table is the arrow's number, so the order matters. Arrows 2 and 5 push
// column 3 from opposite ends, as 4 and 7 do with row 3.
constexpr std::array<Arrow, HothousePipes::ARROWS> ARROW_LINES{{{false, 1, 1},
                                                                {false, 3, 1},
                                                                {true, 2, -1},
                                                                {true, 3, -1},
                                                                {false, 3, -1},
                                                                {false, 2, -1},
                                                                {true, 3, 1},
                                                                {true, 1, 1}}};

// The line's n-th cell from its entry end, counting from 0; -1 is the place outside the grid.
Cell Along(const Arrow& arrow, int n) {
  // Counts up from 1 or down from SIZE, so n = -1 gives 0 or SIZE + 1, just before the entry cell.
  const int across = arrow.direction > 0 ? 1 + n : HothousePipes::SIZE - n;
  return arrow.row ? Cell{arrow.line, across} : Cell{across, arrow.line};
}

}  // namespace

HothousePipes::Plates HothousePipes::PlatesOf(int piece) {
  Plates plates{};
  for (int plate = 0; plate < PLATES; ++plate) plates[plate] = (PIECE_PLATES[piece - 1] >> plate & 1) != 0;
  return plates;
}

std::optional<int> HothousePipes::Weld(const Plates& on) {
  for (int piece = PIECES; piece >= 1; --piece) {
    // The plates must match exactly: plates 2 and 4 make piece 1, while a single plate makes
    // nothing.
    if (PlatesOf(piece) == on) return piece;
  }
  return std::nullopt;
}

std::array<Cell, HothousePipes::SIZE> HothousePipes::Line(int arrow) {
  std::array<Cell, SIZE> cells{};
  for (int n = 0; n < SIZE; ++n) cells[n] = Along(ARROW_LINES[arrow - 1], n);
  return cells;
}

bool HothousePipes::CanPush(int arrow) const {
  return std::ranges::any_of(Line(arrow), [this](Cell at) { return At(at) == EMPTY; });
}

std::vector<HothousePipes::Slide> HothousePipes::Push(int piece, int arrow) {
  if (!CanPush(arrow)) return {};
  std::vector<Slide> slides;
  const Arrow& line = ARROW_LINES[arrow - 1];
  int carried = piece;
  // Each cell takes the carried piece and gives up its own, until an empty one ends the chain;
  // pieces beyond it stay. With 4 and then a gap at the entry, pushing 2 moves 2 into the first
  // cell and 4 into the second. CanPush has made sure of a gap, without which the loop would run
  // off the grid.
  for (int n = 0; carried != EMPTY; ++n) {
    const Cell at = Along(line, n);
    slides.push_back({carried, Along(line, n - 1), at});
    carried = std::exchange(Content(at), carried);
  }
  return slides;
}

bool HothousePipes::AdvanceStage() {
  if (stage != 1 || cell != TARGETS[0]) return false;
  cell = {};
  stage = 2;
  return true;
}

void HothousePipes::Restart() {
  if (stage == 1) {
    *this = {};
  } else {
    // Past the first stage just the grid is reset, so the stage already gained is kept.
    cell = {};
  }
}

void HothousePipes::Solve() {
  cell = TARGETS[STAGES - 1];
  stage = STAGES;
}

}  // namespace casebook::puzzles
