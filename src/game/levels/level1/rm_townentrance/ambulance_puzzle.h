// The gems on the ambulance's locker, which holds the shovel.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeAmbulancePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
