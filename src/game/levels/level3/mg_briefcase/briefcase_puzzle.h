// The briefcase in the rain-cliff square: rhombi on turning rings, to be matched with their partners' colours.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeBriefcasePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
