// The emblem at the headquarters: nineteen pieces scrambled over nineteen places, and twenty-one links between
// neighbouring places. A link turns half round: its two pieces change places and each turns upside down. Every link
// joins the two sides of the emblem, so a piece that stands on its own place always stands upright.
#pragma once

#include <array>
#include <numbers>

#include "game/puzzles/ring_board.h"

namespace casebook::puzzles {

struct EmblemLinks {
  static constexpr int PIECES = 19;  // Piece k belongs on place k.
  static constexpr int LINKS = 21;
  static constexpr double UPRIGHT = 0;
  static constexpr double UPSIDE_DOWN = std::numbers::pi;

  static const std::array<RingBoard::Ring, LINKS> RINGS;  // The two places of each link.

  static constexpr std::array<int, PIECES> START{5, 3, 2, 4, 14, 17, 7, 6, 10, 15, 9, 1, 18, 19, 11, 16, 8, 13, 12};
  static constexpr std::array<double, PIECES> StartAngles() {
    std::array<double, PIECES> angles{};
    for (const int piece : {5, 8, 11, 14, 15, 17}) angles[piece - 1] = UPSIDE_DOWN;
    return angles;
  }

  std::array<int, PIECES> states = START;             // By place, the piece on it.
  std::array<double, PIECES> angles = StartAngles();  // By piece, in radians.

  int At(int place) const { return states[place - 1]; }
  double AngleOf(int piece) const { return angles[piece - 1]; }
  bool IsUpsideDown(int piece) const { return AngleOf(piece) > UPSIDE_DOWN / 2; }
  // Turns the link; the two pieces, as they stood before.
  std::vector<int> Turn(int link);
  void Solve();
  bool IsSolved() const;
  bool IsWhole() const;  // Each piece on one place; a save that holds anything else is no emblem to play on.

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("angles", angles);
  }
};

}  // namespace casebook::puzzles
