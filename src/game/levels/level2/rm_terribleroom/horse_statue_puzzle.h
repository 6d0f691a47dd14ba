// The horse statue in the terrible room: six buttons, and a box that opens when five of them are pressed in order.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level2 {

std::unique_ptr<Puzzle> MakeHorseStatuePuzzle(PuzzleFrame& frame);

}  // namespace casebook::level2
