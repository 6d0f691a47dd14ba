/*
 * Keeps the rails as a table of short texts, one for each junction, and steps the point through
 * them. Move reads the ways on for the point's cell and its last direction, takes the step and
 * stores the new direction, which selects the entry at the next junction.
 */
#include "game/puzzles/toy_track.h"

#include <algorithm>
#include <string_view>

namespace casebook::puzzles {
namespace {

// For each junction, the ways in and the ways on from each: "U: R L" reads that a point coming in by a move up may go
// on right or left.
constexpr std::string_view JUNCTIONS[ToyTrack::SIZE][ToyTrack::SIZE] = {
    {"U: R; L: D", "U: R L; R: D; L: D", "R: R; L: L", "U: R; R: R; L: L", "U: L; R: D"},
    {"U: U R; R: U R; D: R; L: U", "U: R L; R: R; D: R L; L: L", "U: L; R: R D; L: L", "U: U; R: R; D: D; L: L",
     "U: U; R: U; D: L"},
    {"U: U R; D: R D; L: U D", "U: R L; R: R D; D: R; L: U D L", "U: U L; R: U D; D: D L", "U: U; D: R D; L: U",
     "U: U; R: D; D: D"},
    {"U: U R; D: R D; L: U D", "U: R; R: U R; D: R L; L: U D L", "U: U R; R: U R; D: R; L: U",
     "U: R L; R: U R; D: R L; L: U L", "U: U R; R: U; D: D L"},
    {"D: R; L: U", "R: U R; D: R L; L: U L", "R: U R; D: R L; L: U L", "R: U R; D: R L; L: U L", "R: U; D: L"},
};

int DirectionOf(char letter) {
  switch (letter) {
    case 'U': return ToyTrack::UP;
    case 'R': return ToyTrack::RIGHT;
    case 'D': return ToyTrack::DOWN;
    case 'L': return ToyTrack::LEFT;
    default: return 0;
  }
}

bool OnField(ToyTrack::Cell cell) {
  return cell[0] >= 1 && cell[0] <= ToyTrack::SIZE && cell[1] >= 1 && cell[1] <= ToyTrack::SIZE;
}

}  // namespace

// Scans the junction's text for the entry of the arrival and collects its letters in their written
// order. At the start, cell 2,1 entered by a move right, the entry "R: U R" yields up and right.
std::vector<int> ToyTrack::Offered(Cell cell, int arrival) {
  std::vector<int> ways;
  if (!OnField(cell)) return ways;
  const std::string_view junction = JUNCTIONS[cell[0] - 1][cell[1] - 1];
  bool in_entry = false;
  for (std::size_t at = 0; at < junction.size(); ++at) {
    const char letter = junction[at];
    // A letter before a colon opens an entry and is not itself a way on; the extra step skips the
    // colon.
    if (at + 1 < junction.size() && junction[at + 1] == ':') {
      in_entry = DirectionOf(letter) == arrival;
      ++at;
    } else if (letter == ';') {
      in_entry = false;
    } else if (in_entry && DirectionOf(letter) != 0) {
      ways.push_back(DirectionOf(letter));
    }
  }
  return ways;
}

ToyTrack::Cell ToyTrack::Beyond(Cell cell, int direction) {
  // Indexed by Direction, so slot 0 is only filler; the range check below must precede the lookup.
  static constexpr int ROWS[] = {0, -1, 0, 1, 0};
  static constexpr int COLUMNS[] = {0, 0, 1, 0, -1};
  if (direction < UP || direction > LEFT) return cell;
  return {cell[0] + ROWS[direction], cell[1] + COLUMNS[direction]};
}

bool ToyTrack::Move(int direction) {
  if (out) return false;
  // Asked before the ordinary step, because right from the corner leads to column 6, which the
  // field check below would refuse.
  if (IsWayOut(pos, direction)) {
    out = true;
    return true;
  }
  const std::vector<int> ways = Offered();
  if (std::find(ways.begin(), ways.end(), direction) == ways.end()) return false;
  const Cell next = Beyond(pos, direction);
  if (!OnField(next)) return false;
  pos = next;
  prev_dir = direction;
  return true;
}

}  // namespace casebook::puzzles
