// A minigame of the bonus chapter in a small chapter of its own: the minigame, and a plain parent room with the gate
// into it, from a save that stands before its win.
#pragma once

#include <memory>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/chapter_level.h"
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/menu/mod_menu.h"
#include "game/levels/stretch.h"
#include "game/rules/progress.h"
#include "game/shared/hub.h"

namespace casebook {

class BonusMinigameTest : public GameTest {
 protected:
  // The parent holds the gate "gmg_<parent>_<key>" and whatever else is given. Rooms added before stand beside it.
  void Host(ModuleRow game, const std::string& parent, const std::string& pictures) {
    const std::string key = game.name.substr(3);
    const std::string parent_key = parent.substr(3);
    AddRoom(parent, "<area name='gmg_" + parent_key + "_" + key + "' at='512 300' size='120 120' press='GotoMg(" +
                        game.name + ")'/>" + pictures);
    game.scene_path = ModulePath("levelext", game.name);
    chapter_ = levelext::Describe();
    chapter_.start_room = parent;
    chapter_.rooms = plan.rooms;  // The parent, and any room added before it.
    chapter_.rooms.push_back(game);
    ProgressStore& bonus = profile.progress[ProgressType::Ext];
    for (const ProgressRow& row : chapter_.events) {
      if (row.event == "win_" + key) break;
      bonus.events[row.event].done = true;
    }
    bonus.common.gamestart = true;
    bonus.common.chapter = "levelext";
    bonus.common.currentroom = parent;
    profile.progress[ProgressType::Std].common.gamewin = true;
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;
    levels = FixtureLevels(plan);
    (*levels)["levelext"] = [this](Hub& cmn) {
      return std::make_unique<ChapterLevel>(cmn, chapter_, menu::RoomsOverAGame(cmn));
    };
    Start("levelext");
    Play("click gmg_" + parent_key + "_" + key + " \n expect room " + game.name);
  }

  void PlayStretch(const std::string& name) { Play(Stretch("levelext", name)); }

  Chapter chapter_;
};

}  // namespace casebook
