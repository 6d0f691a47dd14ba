// The level module of a chapter. The chapters differ only in their tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/level.h"
#include "game/framework/saved_state.h"
#include "game/kit/level_inventory.h"

namespace casebook {

struct Chapter {
  int number = 0;
  ProgressType progress_type = ProgressType::Std;
  std::string start_room;
  std::vector<ModuleRow> rooms;
  std::vector<ProgressRow> events;
  ItemTable items;
  std::map<std::string, TutorialPage> tutorial;
};

class ChapterLevel final : public LevelModule {
 public:
  // `menu_rooms` are those that can be shown over the game: the credits, the albums and the achievements.
  ChapterLevel(Hub& hub, Chapter chapter, std::vector<ModuleRow> menu_rooms)
      : LevelModule(hub), chapter_(std::move(chapter)), menu_rooms_(std::move(menu_rooms)) {}

  void Start(const StartParameter& param) override;

 private:
  Chapter chapter_;
  std::vector<ModuleRow> menu_rooms_;
};

}  // namespace casebook
