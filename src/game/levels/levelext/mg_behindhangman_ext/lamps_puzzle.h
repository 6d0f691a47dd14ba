// The lamp board behind the hanged man: lamps dragged from socket to socket until all eight lights burn. The replay
// copy hosts it too, under its own names and without the sounds of the chapter.
#pragma once

#include "game/kit/puzzle.h"

namespace casebook::levelext {

struct LampsStyle {
  bool sounds = true;  // The lift, insert and lighting sounds, and the win's own.
};

std::unique_ptr<Puzzle> MakeLampsPuzzle(PuzzleFrame& frame, LampsStyle style);

}  // namespace casebook::levelext
