// Four coupled gears, each turned by holding one of its arrows; the replay copy hosts them too, under its own names.
#pragma once

#include <string>

#include "game/kit/puzzle.h"

namespace casebook::levelext {

struct GearsNames {
  std::string sounds;      // Before "aud_use_gear_<i>_mg_chains_<n>"; empty for a copy that plays none.
  std::string final_stem;  // In the names of the final animations: "anm_<final_stem>_final".
  // Above 0, the copy's win: every gear this close to its win angle 0, in place of gears 1 to 3 lined up with gear 4.
  double home_within = 0;
};

std::unique_ptr<Puzzle> MakeGearsPuzzle(PuzzleFrame& frame, const GearsNames& names);

}  // namespace casebook::levelext
