// A minigame of the bonus chapter in a small chapter of its own: the minigame, and a plain parent room with the gate
// into it, from a save that stands before its win.
#pragma once

#include <string>

#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/minigame_test.h"
#include "game/rules/progress.h"

namespace casebook {

class BonusMinigameTest : public MinigameTest {
 protected:
  BonusMinigameTest() : MinigameTest("levelext") {}

  // Rooms added before stand beside the parent.
  void Host(ModuleRow game, const std::string& parent, const std::string& pictures) {
    const std::string key = game.name.substr(3);
    game = AddGame(game, parent, pictures);
    Chapter chapter = levelext::Describe();
    chapter.start_room = parent;
    chapter.rooms = plan.rooms;  // The parent, and any room added before it.
    chapter.rooms.push_back(game);
    ProgressStore& bonus = profile.progress[ProgressType::Ext];
    for (const ProgressRow& row : chapter.events) {
      if (row.event == "win_" + key) break;
      bonus.events[row.event].done = true;
    }
    bonus.common.gamestart = true;
    bonus.common.chapter = "levelext";
    bonus.common.currentroom = parent;
    profile.progress[ProgressType::Std].common.gamewin = true;
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;
    PlayAs(chapter);
    Start("levelext");
    Enter();
  }
};

}  // namespace casebook
