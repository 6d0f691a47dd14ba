// The emblem at the headquarters: its scrambled pieces, the links that turn them, and the cap that the whole opens.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeEmblemPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
