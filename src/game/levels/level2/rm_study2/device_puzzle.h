// The gadget of seventeen tiles that slides over the study once the broken device has been laid on its place.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level2 {

std::unique_ptr<Puzzle> MakeDevicePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level2
