// The horse board in the terrible room: a knight that must stand on every cell once, and the cap that it uncovers.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level2 {

std::unique_ptr<Puzzle> MakeHorsesPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level2
