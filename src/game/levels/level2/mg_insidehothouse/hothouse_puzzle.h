// The pipe workshop inside the hothouse: plates that are welded into pieces of pipe, and the grid that they are
// pushed into.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level2 {

std::unique_ptr<Puzzle> MakeHothousePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level2
