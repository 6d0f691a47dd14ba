// The table of the game's levels.
#pragma once

#include "game/shared/level.h"

namespace casebook {

LevelTable Levels();

}  // namespace casebook
