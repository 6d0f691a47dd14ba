// The four discs of the device, which must be set to the three settings on the card.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level2 {

std::unique_ptr<Puzzle> MakeDiscPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level2
