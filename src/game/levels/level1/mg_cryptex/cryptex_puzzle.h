// The turning nodes of the cryptex, which open its cap.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeCryptexPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
