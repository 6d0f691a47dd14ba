// The briefcase's lid: 24 coloured rhombi on the places of six rings of four, which meet in six junctions, and twelve
// fixed lights on the rim. Every place has a partner, the junction's other place or a rim light, and is matched when
// its rhombus has its partner's colour. All of them matched opens the lid.
#pragma once

#include <array>

#include "game/puzzles/ring_board.h"

namespace casebook::puzzles {

struct BriefcaseLid {
  enum Colour { GREEN = 1, RED, YELLOW, BLUE };

  static constexpr int PIECES = 24;  // The rhombi, ids 1 to 24; each has the place of the same number to start with.
  static constexpr int PLACES = 36;  // Place 25 to 36 is the rim light of the same number, which never moves.
  static constexpr int ZONES = 12;   // 1 to 6 are the rings, 7 to 12 the junctions.
  static constexpr int ANGLES = RingBoard::QUARTERS;  // A rhombus's angle is (index - 1) quarter turns.

  static const std::array<RingBoard::Ring, ZONES> RINGS;
  static constexpr std::array<int, PIECES> PARTNERS{25, 26, 27, 28, 29, 30, 31, 13, 14, 15, 16, 32,
                                                    8,  9,  10, 11, 33, 21, 22, 34, 18, 19, 35, 36};  // By place.
  static constexpr std::array<Colour, PLACES> COLOURS{
      GREEN,  RED,   GREEN, YELLOW, GREEN, RED,   YELLOW, BLUE,   GREEN, YELLOW, YELLOW, BLUE,
      YELLOW, BLUE,  RED,   BLUE,   RED,   RED,   BLUE,   GREEN,  GREEN, RED,    YELLOW, BLUE,     // The rhombi.
      RED,    GREEN, RED,   GREEN,  RED,   GREEN, BLUE,   YELLOW, GREEN, RED,    BLUE,   YELLOW};  // The rim.

  static constexpr std::array<int, PLACES> START{24, 2,  3,  4,  5,  6, 7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                 19, 20, 21, 22, 23, 1, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
  static constexpr std::array<int, PIECES> START_ANGLES{1, 2, 3, 2, 3, 2, 4, 1, 4, 1, 4, 1,
                                                        3, 2, 3, 2, 4, 1, 4, 1, 3, 2, 4, 3};
  // What a skip lays out.
  static constexpr std::array<int, PLACES> SOLVED{2,  21, 15, 9,  6,  5,  24, 7,  4,  3,  12, 11,
                                                  13, 23, 20, 19, 1,  8,  22, 18, 14, 17, 16, 10,
                                                  25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
  static constexpr std::array<int, PIECES> SOLVED_ANGLES{4, 3, 2, 1, 2, 3, 1, 4, 2, 1, 1, 4,
                                                         3, 2, 3, 4, 3, 1, 2, 4, 2, 1, 3, 4};

  static Colour ColourOf(int piece) { return COLOURS[piece - 1]; }
  static int PartnerOf(int place) { return PARTNERS[place - 1]; }
  static bool IsRing(int zone) { return RINGS[zone - 1].size() == RingBoard::QUARTERS; }

  std::array<int, PLACES> states = START;         // By place, the piece on it.
  std::array<int, PIECES> angles = START_ANGLES;  // By rhombus, from 1.

  int At(int place) const { return states[place - 1]; }
  int AngleOf(int piece) const { return angles[piece - 1]; }
  bool IsMatched(int place) const { return ColourOf(At(place)) == ColourOf(At(PartnerOf(place))); }
  bool IsLit(int piece) const;  // It stands on a matched place.
  // Turns the zone by one place; the moved rhombi, as they stood before.
  std::vector<int> Turn(int zone);
  // Whether a matched place now holds a rhombus that was not lit on the board `before`.
  bool LightsAnew(const BriefcaseLid& before) const;
  void Solve();
  bool IsSolved() const;
  // Each piece on one place, the rim lights on their own, and every angle a quarter turn: a save that holds anything
  // else is no lid to play on.
  bool IsWhole() const;

  template <class A>
  void Fields(A& a) {
    a("states", states);
    a("angles", angles);
  }
};

}  // namespace casebook::puzzles
