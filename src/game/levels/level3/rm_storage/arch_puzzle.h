// The arch's wall of nine buttons, which takes the code once both papers lie on it.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeArchPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
