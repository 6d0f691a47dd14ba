#include "game/levels/menu/mod_menu.h"

#include "game/levels/menu/rooms.h"
#include "game/shared/interface/level_widgets.h"
#include "game/shared/interface/mod_interface.h"
#include "game/shared/log.h"
#include "game/shared/menu_flow.h"
#include "game/shared/menu_rooms.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/settings.h"

namespace casebook::menu {
namespace {

struct RoomRow {
  std::string name;
  ModuleFactory make;
  bool collectors_only = false;
  bool over_a_game = false;
};

// In the order of initialisation.
std::vector<RoomRow> RoomTable() {
  return {
      {INTRO_ROOM, MakeIntro},
      {MAIN_MENU_ROOM, MakeMainMenu},
      {MORE_GAMES_ROOM, MakeMoreGames},
      {.name = CREDITS_ROOM, .make = MakeCredits, .over_a_game = true},
      {RATING_ROOM, MakeRating},
      {.name = EXTRAS_ROOM, .make = MakeExtras, .collectors_only = true},
      {.name = ACHIEVEMENTS_ROOM, .make = MakeAchievements, .collectors_only = true, .over_a_game = true},
      {.name = COLLECTIBLES_ROOM, .make = MakeCardAlbum, .collectors_only = true, .over_a_game = true},
      {.name = COLLECTIBLES2_ROOM, .make = MakePuzzleAlbum, .collectors_only = true, .over_a_game = true},
  };
}

std::vector<ModuleRow> RoomsOfTheEdition(const Hub& cmn, bool over_a_game) {
  std::vector<ModuleRow> rooms;
  for (const RoomRow& row : RoomTable()) {
    if (row.collectors_only && !cmn.engine.platform.IsCollectorsEdition()) continue;
    if (row.over_a_game || !over_a_game) rooms.push_back({row.name, row.make});
  }
  return rooms;
}

}  // namespace

void MenuLevel::Start(const StartParameter& enter_from) {
  cmn.interface.WidgetsAdd(MenuWidgets());
  cmn.menu.MenuLoad(enter_from, RoomsOfTheEdition(cmn, false));
  cmn.menu.ProjectSet();
}

std::vector<ModuleRow> RoomsOverAGame(const Hub& cmn) { return RoomsOfTheEdition(cmn, true); }

void ReduceEffectsOnAndroid(Hub& cmn) {
  if (cmn.engine.platform.Name() != "android") return;
  cmn.log.Debug("Android: the performance mode is set to reduced animations.");
  cmn.engine.settings.performance_mode = 1;
}

}  // namespace casebook::menu
