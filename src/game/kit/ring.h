// Pieces that turn together about a pivot, as a ring of slots does.
#pragma once

#include <string>
#include <vector>

#include "game/kit/steps.h"
#include "host/object.h"

namespace casebook {

// The pivot comes to rest at angle 0 and the pieces hang on it where they stand, keeping their own angles, which
// holds while the pivot at rest lies square with the pieces' parents. It turns, and the pieces go back to `home`, or
// stay on the pivot without one. Either way the puzzle then lays them out again by its new state.
struct RingTurn {
  NameView pivot;
  std::vector<std::string> pieces;
  double angle = 0;
  double time = 0;
  host::Curve curve = {};
  NameView home;
};

// Holds until the turn has ended.
Step TurnRing(const RingTurn& turn);

}  // namespace casebook
