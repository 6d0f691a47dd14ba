/*
 * Moves the rhombi around a zone and keeps their angles in step, while matches are worked out
 * afresh from the places and colours.
 */
#include "game/puzzles/briefcase_lid.h"

#include <algorithm>

namespace casebook::puzzles {

const std::array<RingBoard::Ring, BriefcaseLid::ZONES> BriefcaseLid::RINGS{{
    {1, 2, 8, 7},  // The top row of rings, each clockwise from its upper left place.
    {3, 4, 10, 9},
    {5, 6, 12, 11},
    {13, 14, 18, 17},  // The middle row.
    {15, 16, 20, 19},
    {21, 22, 24, 23},  // The bottom one.
    {8, 13},           // The junctions, from the upper ring's place.
    {9, 14},
    {10, 15},
    {11, 16},
    {18, 21},
    {19, 22},
}};

bool BriefcaseLid::IsLit(int piece) const {
  // Only the rhombi's places are searched, so a rim light is never lit.
  for (int place = 1; place <= PIECES; ++place) {
    if (At(place) == piece) return IsMatched(place);
  }
  return false;
}

std::vector<int> BriefcaseLid::Turn(int zone) {
  const RingBoard::Ring& ring = RINGS[zone - 1];
  const std::vector<int> moved = RingBoard::Turn(states, ring);
  for (const int piece : moved) {
    int& angle = angles[piece - 1];
    // Angles count from 1, so the sum is made from 0 and shifted back: index 4 and one quarter
    // more give (4 - 1 + 1) % 4 + 1 = 1.
    angle = (angle - 1 + RingBoard::QuartersOf(ring)) % ANGLES + 1;
  }
  return moved;
}

bool BriefcaseLid::LightsAnew(const BriefcaseLid& before) const {
  for (int place = 1; place <= PIECES; ++place) {
    // Asks about the rhombus, not the place: one that goes from a matched place to another is not
    // new.
    if (IsMatched(place) && !before.IsLit(At(place))) return true;
  }
  return false;
}

void BriefcaseLid::Solve() {
  states = SOLVED;
  angles = SOLVED_ANGLES;
}

bool BriefcaseLid::IsWhole() const {
  std::array<bool, PLACES> seen{};
  for (int place = 1; place <= PLACES; ++place) {
    const int piece = At(place);
    // The range is tested before `seen` is indexed. As the rim lights must be on their own places,
    // the rhombi are left with the first 24.
    if (piece < 1 || piece > PLACES || seen[piece - 1] || (place > PIECES && piece != place)) return false;
    seen[piece - 1] = true;
  }
  return std::ranges::all_of(angles, [](int angle) { return angle >= 1 && angle <= ANGLES; });
}

bool BriefcaseLid::IsSolved() const {
  for (int place = 1; place <= PIECES; ++place) {
    if (!IsMatched(place)) return false;
  }
  return true;
}

}  // namespace casebook::puzzles
