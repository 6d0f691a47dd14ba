// The number lock on the drugstore's mixtures: four wheels behind a window, which the set of numbers makes live.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeMixturesPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
