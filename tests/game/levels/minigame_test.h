// A chapter's minigame in a small chapter of its own: the minigame, and a plain parent room with the gate into it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/hub.h"
#include "game/framework/module.h"
#include "game/kit/chapter_level.h"
#include "game/levels/menu/mod_menu.h"
#include "game/levels/stretch.h"
#include "game/rules/progress.h"

namespace casebook {

class MinigameTest : public GameTest {
 protected:
  explicit MinigameTest(std::string level) : level_(std::move(level)) {}

  // The parent holds the gate "gmg_<parent>_<key>" and `pictures`. Answers with the game's row, its scene found in the
  // chapter's folder.
  ModuleRow AddGame(ModuleRow game, const std::string& parent, const std::string& pictures) {
    gate_ = "gmg_" + parent.substr(3) + "_" + game.name.substr(3);
    game_ = game.name;
    game.scene_path = ModulePath(level_, game.name);
    AddRoom(parent,
            "<area name='" + gate_ + "' at='512 300' size='120 120' press='GotoMg(" + game.name + ")'/>" + pictures);
    return game;
  }
  // The chapter's bar, of pictures given as they are.
  void AddBar(const std::string& pictures) {
    AddAsset("assets/levels/" + level_ + "/mod_" + level_ + "_inv.xml", "<scene><group name='" + level_ + "_inv_hub'>" +
                                                                            pictures + "</group><group name='" +
                                                                            level_ + "_inv_deploy'/></scene>");
  }
  // Items that are dragged and dropped where they are used.
  static std::string Items(const std::vector<std::string>& items) {
    std::string pictures;
    for (const std::string& item : items) {
      pictures += "<picture name='inv_" + item + "' emoji='📦' size='80 80' drag='carried' drop='UseItem'/>";
    }
    return pictures;
  }
  // The fixture's level plays `chapter` under the chapter's name.
  void PlayAs(Chapter chapter) {
    chapter_ = std::move(chapter);
    levels = FixtureLevels(plan);
    (*levels)[level_] = [this](Hub& cmn) {
      return std::make_unique<ChapterLevel>(cmn, chapter_, menu::RoomsOverAGame(cmn));
    };
  }

  void Enter() { Play("click " + gate_ + " \n expect room " + game_); }
  template <class Own>
  Own& State(const std::string& event) {
    return cmn().progress.Record(event).State<Own>();
  }
  void Skip() { Play("wait 200 \n click obj_int_button_skip_button"); }
  void Reset() { Play("click obj_int_button_reset_impl_root"); }
  // A stretch of the chapter's walkthrough.
  void PlayStretch(const std::string& name) { Play(Stretch(level_, name)); }

  Chapter chapter_;
  std::string game_;  // Its module's name.

 private:
  std::string level_;
  std::string gate_;
};

}  // namespace casebook
