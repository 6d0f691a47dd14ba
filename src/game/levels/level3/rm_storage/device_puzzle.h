// The light-path device that Zere Ruvi sets up in the storage: three panels of points to join with light.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeDevicePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
