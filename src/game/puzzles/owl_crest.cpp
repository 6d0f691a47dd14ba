/*
 * Rearranges the owls by changing the parts' side numbers, never their colours. A turn shifts
 * targets and parts together, so it neither solves nor spoils the crest. It keeps the selection: a
 * selected part can be turned away from the middle, then exchanged with one that has arrived
 * there.
 */
#include "game/puzzles/owl_crest.h"

#include <algorithm>
#include <utility>

namespace casebook::puzzles {
namespace {

constexpr OwlCrest::Selection NONE{0, 0};

// The added SIDES keeps the dividend from going negative: side 0 becomes 3, and 4 becomes 1.
int Wrapped(int side) { return (side - 1 + OwlCrest::SIDES) % OwlCrest::SIDES + 1; }

}  // namespace

OwlCrest::Press OwlCrest::Choose(int owl, int part) {
  if (SideOf(owl, part) != MIDDLE) return Press::Ignored;
  if (choosed == NONE) {
    choosed = {owl, part};
    return Press::Selected;
  }
  const auto [other, other_part] = std::exchange(choosed, NONE);
  if (other_part != part || other == owl) return Press::Deselected;
  std::swap(owls[owl - 1][part - 1][1], owls[other - 1][part - 1][1]);
  return Press::Exchanged;
}

void OwlCrest::Turn(int by) {
  for (int& side : states) side = Wrapped(side + by);
  for (Owl& owl : owls) {
    for (Part& one : owl) one[1] = Wrapped(one[1] + by);
  }
}

void OwlCrest::TurnLeft() { Turn(-1); }
void OwlCrest::TurnRight() { Turn(1); }

void OwlCrest::Solve() {
  for (int owl = 1; owl <= OWLS; ++owl) {
    for (Part& one : owls[owl - 1]) one[1] = TargetOf(owl);
  }
}

bool OwlCrest::IsSolved() const {
  for (int owl = 1; owl <= OWLS; ++owl) {
    const auto whole = [this, owl](const Part& one) { return one[1] == TargetOf(owl); };
    if (!std::ranges::all_of(owls[owl - 1], whole)) return false;
  }
  return true;
}

}  // namespace casebook::puzzles
