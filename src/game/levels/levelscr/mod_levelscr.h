// The replay level: every hidden-object scene and minigame of the story played again from the extras room, each in a
// copy of its own. One visit plays one copy, the saved room of the replay's progress.
#pragma once

#include <string>
#include <vector>

#include "game/framework/level.h"

namespace casebook::levelscr {

struct Copy {
  int chapter = 0;  // 1 to 3, or the bonus chapter's `BONUS_CHAPTER`.
  bool minigame = false;
  ModuleRow row;
};

// All 28, in the order of the level's rooms: for each chapter its minigames, then its scenes.
std::vector<Copy> Copies();

class ReplayLevel final : public LevelModule {
 public:
  using LevelModule::LevelModule;

  void Start(const StartParameter& param) override;
};

}  // namespace casebook::levelscr
