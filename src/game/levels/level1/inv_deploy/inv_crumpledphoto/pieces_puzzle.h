// Putting the torn photo together again.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakePiecesPuzzle(PuzzleFrame& frame);

// Where a piece lies when the puzzle starts.
host::Vec2 SpreadPosition(int piece);

}  // namespace casebook::level1
