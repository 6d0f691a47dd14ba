// The dark labyrinth under the courtyard: its corridors, the walk from room to room, the map and what jumps out.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::level3 {

std::unique_ptr<Puzzle> MakeLabyrinthPuzzle(PuzzleFrame& frame);

}  // namespace casebook::level3
