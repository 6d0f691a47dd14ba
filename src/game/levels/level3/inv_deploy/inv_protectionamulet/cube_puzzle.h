// The four cubes of coloured pieces that the mystical manipulator brings up in the protection amulet.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeCubePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
