#include "game/framework/level_loader.h"

#include <utility>

#include "game/dialogs/profile_keeper.h"
#include "game/framework/console_messages.h"
#include "game/framework/event_queue.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/cursors.h"
#include "game/rules/progress.h"
#include "host/bridge.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/platform.h"

namespace casebook {
namespace {

constexpr int ANALYTICS_GAME_MODE = 7;

}  // namespace

void LevelLoader::StartLevel(const std::string& name, const LevelFactory& make, const StartParameter& param) {
  name_ = name;
  module_ = make(cmn);
  module_->Start(param);
  cmn.interface.InventoryLevelLoaded();
}

Module& LevelLoader::InitInventoryModule(const ModuleRow& row) {
  Module& module = cmn.modules.Add(row, "assets/levels/" + name_ + "/mod_" + row.name);
  module.Init();
  return module;
}

bool LevelLoader::LevelLoad(const std::string& level, ProgressType type, const std::string& start_room,
                            const StartParameter& key_f_id, const std::vector<ModuleRow>& menu_modules) {
  InitLevelModules(level, cmn.game.rooms);
  InitLevelModules(MENU_LEVEL, menu_modules);

  using Loaded = ProfileKeeper::Loaded;
  const Loaded loaded = cmn.profile.Load();
  if (loaded == Loaded::Unreadable) {
    // Playing on would save over the player's progress. The menu says what has happened.
    cmn.log.Debug("the profile cannot be read, so " + level + " does not start; the menu says why");
    LevelSwitch(MENU_LEVEL, FROM_GAME);
    return false;
  }
  // Without a profile the game plays on the state it holds, which has to say which chapter this is and, after a
  // jump, start the level afresh as much as a read profile does: the room scripts and the widgets go by it.
  if (loaded == Loaded::NoProfile) cmn.log.Debug(level + " starts without a profile, on the state in hand");
  RestoreProgress(level, type, key_f_id);

  cmn.progress.current = type;
  for (const ModuleRow& row : cmn.game.rooms) cmn.modules.Find(row.name)->Load();
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  cmn.room.SetAutosave(true);
  GotoStartRoom(start_room);
  if (cmn.engine.platform.IsCheatBuild()) cmn.engine.bus.Send(CheaterReset{});
  return true;
}

void LevelLoader::InitLevelModules(const std::string& level, const std::vector<ModuleRow>& modules) {
  for (const ModuleRow& row : modules) {
    const std::string path = ModulePath(level, row.name);
    if (row.built_when_shown) {
      cmn.game.relations[row.name] = {};
      cmn.modules.AddUnbuilt(row, path, [this, name = row.name] {
        scene[name].AttachTo(host::ROOM_HUB);
        cmn.modules.Find(name)->Init();
      });
      continue;
    }
    Module& module = cmn.modules.Add(row, path);
    scene[row.name].AttachTo(host::ROOM_HUB);
    cmn.game.relations[row.name] = {};
    module.Init();
  }
}

void LevelLoader::GotoStartRoom(const std::string& room) {
  // The last film leads to the credits, which win the story: a game that closed on the way there rolls them now, or
  // it would go on in a story with nothing left to do.
  const auto* credits = cmn.modules.FindAs<CreditsRoom>(CREDITS_ROOM);
  if (cmn.ox_global.Common().gamestart && credits && credits->IsStoryTold()) return cmn.room.GotoRoom(CREDITS_ROOM);
  const std::string& saved = cmn.ox_global.Common().currentroom;
  cmn.room.GotoRoom(cmn.game.HasRoom(saved) ? saved : room);
}

void LevelLoader::LevelSwitch(const std::string& level, const StartParameter& param) {
  // An unread new task is announced again when its chapter starts anew, through the menu or at a launch; another
  // level has tasks of its own, and must not open with this one's note, whether it follows this chapter or the menu
  // that this chapter was left for. A profile older than the record of the task's level knows only the level left.
  SavedState& state = cmn.ox_global;
  const std::string& given_in = state.task_level.empty() ? Name() : state.task_level;
  if (given_in != MENU_LEVEL && level != MENU_LEVEL && level != given_in) state.task_unread = false;
  cmn.interface.Destroy();
  cmn.engine.bus.Send(host::LoadingScreen{.visible = true});
  cmn.engine.SwitchLevel(level, param);
}

void LevelLoader::UpdateGameMode() {
  if (cmn.port.inDevices()) ReportGameMode();
  if (!cmn.game.rooms.empty()) {
    RaiseForEveryRoom("update_game_mode_");
    cmn.events.CallEventHandler("update_game_mode_" + ItemViewHolder());
  }
  UpdatePlusMarks();

  const GameMode mode = cmn.ox_global.gamemode;
  cmn.engine.bus.Send(GameModeUpdated{.mode = mode == GameMode::Custom ? GameMode::Casual : mode, .realmode = mode});
}

void LevelLoader::UpdatePerformanceMode() { RaiseForEveryRoom("update_performance_mode_"); }

void LevelLoader::SetCheaterKeyF(int key_id, CheatJump jump) {
  cheater_key_f_[std::to_string(key_id)] = std::move(jump);
}

void LevelLoader::JumpByKeyF(int key_id) {
  const auto jump = cheater_key_f_.find(std::to_string(key_id));
  if (jump != cheater_key_f_.end()) LevelSwitch(jump->second.level, jump->first);
}

void LevelLoader::RestoreProgress(const std::string& level, ProgressType type, const StartParameter& key_f_id) {
  UpdateGameMode();
  UpdatePerformanceMode();

  cmn.ox_global.currentprogress = type;
  ProgressStore& store = cmn.ox_global.Current();
  store.common.chapter = level;
  cmn.interface.InventoryAutoHideLoad();
  cmn.interface.ButtonHintReload(store.common.hinttimer);
  if (key_f_id) ApplyCheatJump(*key_f_id);

  for (const ProgressRow& row : cmn.game.progress_names_room) {
    const ProgressRecord& record = store.events[row.event];
    if (record.done || record.start) cmn.events.AddSubscribersToQueue(row.event);
  }
}

void LevelLoader::ApplyCheatJump(const std::string& key_f_id) {
  const auto entry = cheater_key_f_.find(key_f_id);
  if (entry == cheater_key_f_.end()) return;
  const CheatJump& jump = entry->second;

  // The level's events from the first one left undone are then as fresh as a player reaching it finds them. A jump
  // from the menu, before any game was begun, leaves one under way, which Continue resumes; a story that was won and
  // told stays as it was, as it would go to its credits at a relaunch.
  ProgressStore& store = cmn.ox_global.Current();
  if (!store.common.gamewin) store.common.gamestart = true;
  store.common.currentroom = jump.startroom;
  // Nor is a task left unread announced again: the chapter's own events give theirs.
  cmn.ox_global.task_unread = false;
  bool passed = !jump.prg_elem.empty();
  for (const ProgressRow& row : cmn.game.progress_names_room) {
    if (row.event == jump.prg_elem) passed = false;
    ProgressRecord& record = store.events[row.event] = {};
    record.done = record.start = passed;
  }
}

// What is reported is the mode that the game-mode window has marked.
void LevelLoader::ReportGameMode() {
  for (const GameMode mode : GAME_MODES) {
    const host::Object marker = scene["obj_dialog_gamemode_" + NameOf(mode) + "_active"];
    if (marker.Exists() && marker.Active()) return cmn.engine.bridge.Analytics(ANALYTICS_GAME_MODE, NameOf(mode));
  }
}

void LevelLoader::RaiseForEveryRoom(const std::string& event_prefix) {
  for (const ModuleRow& row : cmn.game.rooms) cmn.events.CallEventHandler(event_prefix + GetObjectName(row.name));
}

// Not named after the saved chapter: while a level loads, that may still be another playthrough's.
std::string LevelLoader::ItemViewHolder() const { return name_ + "_inv_deploy"; }

void LevelLoader::UpdatePlusMarks() {
  const host::Object holder = scene[ItemViewHolder()];
  if (!holder.Exists()) return;
  std::vector<std::string> views = holder.Children();
  if (const std::string open = cmn.interface.GetCurrentInv(); !open.empty()) views.push_back(open);

  for (const std::string& view : views) {
    const std::string item = GetObjectName(GetObjectName(view));  // From "deploy_inv_<item>".
    for (const host::Object& mark : {scene["spr_" + item + "_plus"], scene["anm_" + item + "_plus_light"]}) {
      if (mark.Exists()) mark.SetVisible(cmn.ox_global.IsOn(Help::PlusInv));
    }
  }
}

}  // namespace casebook
