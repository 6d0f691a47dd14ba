// The walk through the snowy forest, steered by arrows.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeShackSearchPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
