// The hotel's crest on the second floor: three owls whose parts have been mixed up between the crest's sides.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level2 {

std::unique_ptr<Puzzle> MakeCrestPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level2
