// The fuse board behind the alarm box's cover: seven segments, each dragged onto its own place.
#pragma once

#include <memory>

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeFusesPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
