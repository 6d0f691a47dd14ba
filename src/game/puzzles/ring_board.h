// A board of places that lie in rings: a press on a ring turns it by one place, and every piece on it turns with it.
// A ring of two places is a link, whose turn swaps its pieces end over end. The briefcase and the emblem are such
// boards; they differ in their rings and in what counts as solved.
#pragma once

#include <span>
#include <vector>

namespace casebook::puzzles {

struct RingBoard {
  static constexpr int QUARTERS = 4;  // In a whole turn.

  // The places of a ring, from 1, in the order in which its turn reads them: the piece on each place goes to the place
  // before it, and the piece on the first to the last.
  using Ring = std::vector<int>;

  // By place, the piece on it. Answers the pieces that moved, in the ring's order, as they stood before the turn.
  static std::vector<int> Turn(std::span<int> states, const Ring& ring);
  // How far a piece turns with the ring: a quarter turn on a ring of four, a half turn on a link.
  static int QuartersOf(const Ring& ring) { return QUARTERS / static_cast<int>(ring.size()); }
};

}  // namespace casebook::puzzles
