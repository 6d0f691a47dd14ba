// Searching the back of the photo with the magnifier, for the coordinates that were rubbed out.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeLoupePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
