#include "game/levels/levels.h"

#include "game/levels/menu/mod_menu.h"

namespace casebook {

LevelTable Levels() {
  return {
      {MENU_LEVEL, MakeLevel<menu::MenuLevel>},
  };
}

}  // namespace casebook
