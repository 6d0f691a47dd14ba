/*
 * Pairs each level name with a factory that builds the level on the hub it is given; the chapters
 * and the secret room are also handed the rooms that can open over a running game.
 */
#include "game/levels/levels.h"

#include "game/levels/level1/mod_level1.h"
#include "game/levels/level2/mod_level2.h"
#include "game/levels/level3/mod_level3.h"
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/levelscr/mod_levelscr.h"
#include "game/levels/menu/mod_menu.h"
#include "game/levels/secretroom/mod_secretroom.h"

namespace casebook {
namespace {

// The factory holds only the function pointer, so `describe` and RoomsOverAGame run each time a
// chapter is made, not when the table is.
LevelFactory ChapterFrom(Chapter (*describe)()) {
  return [=](Hub& cmn) { return std::make_unique<ChapterLevel>(cmn, describe(), menu::RoomsOverAGame(cmn)); };
}

std::unique_ptr<LevelModule> MakeSecretRooms(Hub& cmn) {
  return std::make_unique<secretroom::SecretRoomLevel>(cmn, menu::RoomsOverAGame(cmn));
}

}  // namespace

LevelTable Levels() {
  return {
      {MENU_LEVEL, MakeLevel<menu::MenuLevel>},
      {"level1", ChapterFrom(level1::Describe)},
      {"level2", ChapterFrom(level2::Describe)},
      {"level3", ChapterFrom(level3::Describe)},
      {"levelext", ChapterFrom(levelext::Describe)},
      {"levelscr", MakeLevel<levelscr::ReplayLevel>},
      {"secretroom", MakeSecretRooms},
  };
}

}  // namespace casebook
