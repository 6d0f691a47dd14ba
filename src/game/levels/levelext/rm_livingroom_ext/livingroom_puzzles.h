// The three puzzles built into the living room: the table's buttons, the strange toys' box and their track.
#pragma once

#include <memory>

#include "game/kit/puzzle.h"

namespace casebook::levelext {

std::unique_ptr<Puzzle> MakeTableButtons(PuzzleFrame& frame);
std::unique_ptr<Puzzle> MakeToyBox(PuzzleFrame& frame);
std::unique_ptr<Puzzle> MakeToyTrack(PuzzleFrame& frame);

}  // namespace casebook::levelext
