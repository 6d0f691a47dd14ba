// James sweeps the chambers with the tracker, whose lens shows a rope that the eye cannot see.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeDevicePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level1
