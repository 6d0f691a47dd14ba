// The menu level: everything that the player sees outside a game.
#pragma once

#include <vector>

#include "game/framework/level.h"

namespace casebook::menu {

class MenuLevel : public LevelModule {
 public:
  using LevelModule::LevelModule;

  // Its rooms can read the parameter as `cmn.menu.is_fromgame()`.
  void Start(const StartParameter& enter_from) override;
};

// Those of its rooms that a game level loads too, in order to show them over the game.
std::vector<ModuleRow> RoomsOverAGame(const Hub& cmn);

}  // namespace casebook::menu
