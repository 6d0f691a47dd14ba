/*
 * Gathers the rooms of the main menu and hands them to the menu loader, and supplies the smaller
 * set that other levels open over a running game. Both lists draw on the same row constants and
 * are longer in the collector's edition.
 */
#include "game/levels/menu/mod_menu.h"

#include "game/dialogs/menu_flow.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/hud/level_widgets.h"
#include "game/hud/mod_interface.h"
#include "game/levels/menu/rooms.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/settings.h"

namespace casebook::menu {
namespace {

// RoomsOverAGame marks copies of these rows, so the menu's own list never sees `built_when_shown`
// set by it.
const ModuleRow CREDITS{CREDITS_ROOM, MakeCredits};
const ModuleRow ACHIEVEMENTS{ACHIEVEMENTS_ROOM, MakeAchievements};
const ModuleRow CARD_ALBUM{COLLECTIBLES_ROOM, MakeCardAlbum};
const ModuleRow PUZZLE_ALBUM{COLLECTIBLES2_ROOM, MakePuzzleAlbum};

}  // namespace

void MenuLevel::Start(const StartParameter& enter_from) {
  cmn.interface.WidgetsAdd(MenuWidgets());
  std::vector<ModuleRow> rooms{{INTRO_ROOM, MakeIntro},
                               {MAIN_MENU_ROOM, MakeMainMenu},
                               {MORE_GAMES_ROOM, MakeMoreGames},
                               CREDITS,
                               {RATING_ROOM, MakeRating}};
  if (cmn.engine.platform.IsCollectorsEdition()) {
    rooms.insert(rooms.end(), {{EXTRAS_ROOM, MakeExtras}, ACHIEVEMENTS, CARD_ALBUM, PUZZLE_ALBUM});
  }
  cmn.menu.MenuLoad(enter_from, rooms);
  cmn.menu.ProjectSet();
}

std::vector<ModuleRow> RoomsOverAGame(const Hub& cmn) {
  std::vector<ModuleRow> rooms{CREDITS};
  // Replaces the list instead of adding to it; the credits still come first, but the other three
  // stand in the reverse of the menu's order.
  if (cmn.engine.platform.IsCollectorsEdition()) rooms = {CREDITS, PUZZLE_ALBUM, CARD_ALBUM, ACHIEVEMENTS};
  // Most games never show them.
  for (ModuleRow& row : rooms) row.built_when_shown = true;
  return rooms;
}

// Each call on Android overwrites whatever performance mode was set; other platforms keep theirs.
void ReduceEffectsOnAndroid(Hub& cmn) {
  if (cmn.engine.platform.Name() != "android") return;
  cmn.log.Debug("Android: the performance mode is set to reduced animations.");
  cmn.engine.settings.performance_mode = 1;
}

}  // namespace casebook::menu
