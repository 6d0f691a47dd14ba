// A level: the module that starts it and the description that it gives of itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/module.h"

namespace casebook {

// One row of a level's event order. Only a row with a list of prerequisites, be it empty, lights a task on the map.
struct ProgressRow {
  std::string event;
  std::string room;
  std::optional<std::vector<std::string>> prerequisites;
};

struct Relation {
  std::string exitroom;  // Where a won hidden-object scene leads.
  std::string reward;    // The item in the bar that a won hidden-object scene gives, which its win card names.
};

// `cmn.game`. Empty in the menu level.
struct LevelDescription {
  std::vector<ModuleRow> rooms;                  // Rooms, hidden-object scenes and minigames, in load order.
  std::vector<ProgressRow> progress_names_room;  // In play order.
  std::map<std::string, Relation> relations;     // By module; made just before its `Init`, which may fill it.

  bool HasRoom(const std::string& name) const;
  std::string ExitRoom(const std::string& module) const;  // Empty when it names none.
};

using StartParameter = std::optional<std::string>;

class LevelModule : public Service {
 public:
  using Service::Service;
  virtual ~LevelModule() = default;

  // Adds the widgets, then fills `cmn.game` and calls `cmn.level.LevelLoad`, or calls `cmn.menu.MenuLoad`.
  virtual void Start(const StartParameter& param) = 0;
};

using LevelFactory = std::function<std::unique_ptr<LevelModule>(Hub&)>;
using LevelTable = std::map<std::string, LevelFactory>;

template <class Class>
std::unique_ptr<LevelModule> MakeLevel(Hub& hub) {
  return std::make_unique<Class>(hub);
}

// The menu level, and the parameters with which the other levels go back to it.
inline const std::string MENU_LEVEL = "menu";
inline const std::string FROM_GAME = "game";
inline const std::string FROM_EXTRA = "extra";

}  // namespace casebook
