// The table of the game's levels.
#pragma once

#include "game/framework/level.h"

namespace casebook {

LevelTable Levels();

}  // namespace casebook
