// The lattice in the kids' bed: eight slats in two crossing groups, each slid into the slot of its own number.
#pragma once

#include <memory>

#include "game/kit/puzzle.h"

namespace casebook::levelext {

std::unique_ptr<Puzzle> MakeSlatsPuzzle(PuzzleFrame& frame);

}  // namespace casebook::levelext
