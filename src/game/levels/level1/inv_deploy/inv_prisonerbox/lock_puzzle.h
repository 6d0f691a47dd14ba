// The sliding parts on the front of the prisoner box, which open its lid.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeBoxLockPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
