// Loads a level's modules, replays its progress and switches to the next level.
// It drives services of every layer, so it is defined at the top of the game, in game/app.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/level.h"
#include "game/framework/saved_state.h"

namespace casebook {

// Where a function key of a cheat build jumps to.
struct CheatJump {
  std::string level;
  std::string prg_elem;   // The first event to leave undone; empty starts the whole level afresh.
  std::string startroom;  // Empty for the level's own.
};

class LevelLoader : public Service {
 public:
  using Service::Service;

  void StartLevel(const std::string& name, const LevelFactory& make, const StartParameter& param);
  const std::string& Name() const { return name_; }  // Of the running level.

  // Loads and initialises the module "<level>_inv", from "assets/levels/<level>/mod_<level>_inv".
  Module& InitInventoryModule(const ModuleRow& row);
  // Loads the rooms of `cmn.game` and the profile, queues the replay and goes to the first room. `key_f_id` is the
  // level's start parameter. False when the profile is unreadable: the game is on its way to the menu then, and the
  // level has nothing more to set up.
  bool LevelLoad(const std::string& level, ProgressType type, const std::string& start_room,
                 const StartParameter& key_f_id, const std::vector<ModuleRow>& menu_modules = {});
  void InitLevelModules(const std::string& level, const std::vector<ModuleRow>& modules);
  void GotoStartRoom(const std::string& room);  // Or to the saved room, when there is one.

  // Stores the state as it is now; the new level starts once the running callback has returned.
  void LevelSwitch(const std::string& level, const StartParameter& param = {});

  // Apply the saved game mode and the host's performance mode to the level.
  void UpdateGameMode();
  void UpdatePerformanceMode();

  void SetCheaterKeyF(int key_id, CheatJump jump);
  void JumpByKeyF(int key_id);  // Does nothing for a key that has no jump.

 private:
  void RestoreProgress(const std::string& level, ProgressType type, const StartParameter& key_f_id);
  void ApplyCheatJump(const std::string& key_f_id);
  void ReportGameMode();
  void RaiseForEveryRoom(const std::string& event_prefix);
  std::string ItemViewHolder() const;
  void UpdatePlusMarks();

  std::string name_;
  std::unique_ptr<LevelModule> module_;
  std::map<std::string, CheatJump> cheater_key_f_;
};

}  // namespace casebook
