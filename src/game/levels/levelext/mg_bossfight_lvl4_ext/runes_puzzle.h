// The final fight's board of drifting runes, with the strokes, signs and penalties that frame its stages. The replay
// copy hosts it too, under its own names.
#pragma once

#include <string>

#include "game/kit/puzzle.h"

namespace casebook::levelext {

struct RunesNames {
  std::string voices;  // Before "aud_christina_<n>_4lvl_voc" and the fight's voices.
  std::string sounds;  // Before the fight's own sounds.
  // The story's fight speaks, and plays its own sounds and music. The replay's copy does none of these: only the
  // fight's voices are heard, and its strokes sound as the amulet's shot.
  bool story = true;
};

std::unique_ptr<Puzzle> MakeRunesPuzzle(PuzzleFrame& frame, const RunesNames& names);

}  // namespace casebook::levelext
