#include "game/rules/hidden_objects.h"

#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/gates.h"
#include "game/rules/progress.h"
#include "game/rules/stopwatches.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/texts.h"

namespace casebook {
namespace {

constexpr int ANALYTICS_SCENE_WON = 14;

std::string WinEvent(const std::string& name) { return "win_" + name; }

}  // namespace

void HiddenObjects::InitHo(const std::string& name) {
  ProgressRecord& record = cmn.progress.Record(WinEvent(name));
  record.start = true;
  record.unmark.clear();
  record.found.clear();
}

void HiddenObjects::ProcessHoStart(const std::string& name) {
  for (const FoundObject& found : cmn.progress.Record(WinEvent(name)).found) scene[found.object].Delete();
}

void HiddenObjects::HoTaskFind(const std::string& object, const std::string& task, const FindOptions& options) {
  ProgressRecord& record = cmn.progress.Record(WinEvent(GetObjectName(cmn.room.OrCurrentRoom(options.room))));
  record.start = true;
  record.found.push_back({task, object});
  cmn.interface.TaskPanelTaskComplete(options.room, task, object, {options.no_animation, options.no_sound});
  if (cmn.ox_global.currentprogress != ProgressType::Scr) cmn.stopwatches.PassingHoCheck(options.room);
}

void HiddenObjects::SetMarkedTask(const std::string& name, const std::string& task) {
  cmn.progress.Record(WinEvent(name)).unmark[task].done = false;
}

void HiddenObjects::UnmarkTask(const std::string& name, const std::string& task) {
  ProgressRecord& record = cmn.progress.Record(WinEvent(name));
  record.unmark[task].done = true;
  record.start = true;
  cmn.interface.TaskPanelTaskUnmark(name, task);
}

bool HiddenObjects::IsUnmarkedTask(const std::string& name, const std::string& task) const {
  const auto& unmark = cmn.progress.Record(WinEvent(name)).unmark;
  const auto entry = unmark.find(task);
  return entry != unmark.end() && entry->second.done;
}

void HiddenObjects::DialogHo_Show(const std::string& room) {
  cmn.interface.TaskPanelHide();
  cmn.interface.ItemPanelHide();
  cmn.interface.BBTHideStale();  // A line about the search, or a thing in it, is over with the search.
  const std::string won = cmn.room.OrCurrentRoom(room);
  if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_SCENE_WON, won);
  cmn.interface.DialogHoShow(won, RewardCaption(won));
  cmn.progress.SetEventDone(WinEvent(GetObjectName(won)));
  if (const std::string exit = cmn.game.ExitRoom(won); !exit.empty()) cmn.ox_global.Common().currentroom = exit;
}

// The card names what the scene gives as the bar's pop-up names the item; a scene that gives nothing names nothing.
std::string HiddenObjects::RewardCaption(const std::string& room) const {
  const auto relation = cmn.game.relations.find(room);
  if (relation == cmn.game.relations.end() || relation->second.reward.empty()) return {};
  std::string name = cmn.gates.NameId(relation->second.reward);
  return cmn.engine.texts.Has(name) ? name : std::string();
}

void HiddenObjects::DialogHo_Hide(const std::string& name) {
  const std::string won = cmn.room.OrCurrentName(name);
  // A bare name is no place, so the handlers that are bound to the scene itself stay queued.
  cmn.events.CallEventHandler(WinEvent(won), cmn.room.OrCurrentRoom(name));
  if (cmn.ox_global.currentprogress == ProgressType::Scr) return cmn.level.LevelSwitch(MENU_LEVEL, FROM_EXTRA);

  if (const std::string exit = cmn.game.ExitRoom("ho_" + won); !exit.empty()) cmn.room.GotoRoom(exit);
  // A search that lies inside an item is the item's own, under its key.
  if (cmn.modules.Find("inv_" + won)) cmn.interface.DeployInvHide();
}

}  // namespace casebook
