// The boss fight in four stages: a broken sun and a broken moon mended by aiming, a ring of triangles, and a chain of
// coloured balls shot at from an amulet, in two bouts.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeBossFightPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
