// The board of pistons and spheres that holds the trap shut.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeTrapPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
