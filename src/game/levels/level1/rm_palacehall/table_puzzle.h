// The four buttons on the palace hall's table, which open its drawer.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeTablePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
