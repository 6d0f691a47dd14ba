// Searching the back of the photo with the magnifier, for the coordinates that were rubbed out.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level1 {

std::unique_ptr<Puzzle> MakeLoupePuzzle(PuzzleFrame& frame);

// The inventory bar takes no input from the player's return to this puzzle until the next hit.
Step BarInput(bool input);

}  // namespace casebook::level1
