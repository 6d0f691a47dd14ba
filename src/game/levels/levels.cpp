#include "game/levels/levels.h"

namespace casebook {

LevelTable Levels() { return {}; }

}  // namespace casebook
