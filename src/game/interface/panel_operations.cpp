/*
 * Drives the inventory bar, the item close-up and the panels of the search scenes, and counts down
 * what is still to be found in a scene. Calls meant for one widget look it up first, and do
 * nothing or give a neutral answer when it is absent. A task scene runs from TaskPanelShow, which
 * sets the countdown, through TaskPanelTaskComplete for each find, to TaskPanelHide; the item
 * panel has the same course with a countdown of its own. At zero the win is recorded and the
 * scene's module gets HoComplete.
 */
#include "game/hud/panel_operations.h"

#include <algorithm>
#include <utility>

#include "game/framework/level.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_button_lock.h"
#include "game/interface/int_deploy_inv.h"
#include "game/interface/int_dialog_ho.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_itempanel.h"
#include "game/interface/int_taskheader.h"
#include "game/interface/int_taskpanel.h"
#include "game/rules/audio.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"
#include "host/messages.h"

namespace casebook {
namespace {

constexpr auto SCENE_MUSIC = "mus_env/aud_ho_mus_env";
constexpr double SCENE_MUSIC_FADE_TIME = 2.5;

// Leaves of the task what the player has not done in earlier visits.
void CatchUp(HoTask& task, const ProgressRecord& record) {
  // The record knows tasks by their short key, so this has to run before TaskPanelShow replaces
  // task.name with the full id.
  const auto step = record.unmark.find(task.name);
  if (step != record.unmark.end() && step->second.done) task.marked = false;
  const auto finds = std::ranges::count(record.found, task.name, &FoundObject::task);
  // A task of 3 with two finds on record leaves 1. The clamp keeps the count at 0 when the record
  // holds more finds than the task asks for.
  task.count = std::max(0, task.count - static_cast<int>(finds));
}

}  // namespace

void PanelOperations::InventoryItemAdd(const std::string& item, const std::string& from, const std::string& picture,
                                       host::Callback on_landed) {
  auto* bar = cmn.interface.Find<Inventory>();
  // Without a bar nothing happens at all: the object named by from stays, and on_landed is not
  // called.
  if (bar == nullptr) return;
  // An empty from means that the item comes from no object in the scene, so there is nothing to
  // delete.
  if (skip_flights_ && !from.empty()) scene[from].Delete();
  bar->AddObject(item, from, picture, std::move(on_landed));
}

void PanelOperations::InventoryItemRemove(const std::string& item) {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->DeleteObject(item);
}

void PanelOperations::InventoryLandFlights() {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->LandFlights();
}

void PanelOperations::InventoryTakeOffFlights() {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->TakeOffFlights();
}

void PanelOperations::InventoryShowObject(const std::string& item) {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->ShowObject(item);
}

void PanelOperations::InventoryTakeAfterDrop(const std::string& item) {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->TakeAfterDrop(item);
}

void PanelOperations::InventoryOpensOnClick(const std::string& item) {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->OpensOnClick(item);
}

host::Callback PanelOperations::InventoryClickOf(const std::string& item) const {
  const auto* bar = cmn.interface.Find<Inventory>();
  // Without a bar the press handler of the item's own object is the answer.
  return bar ? bar->ClickOf(item) : scene[item].Handler(host::Event::Press);
}

// Not a toggle like a press on the bar: a hint would send the item that it points at out of sight.
void PanelOperations::InventoryOpen() {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->HoldOpen();
}

void PanelOperations::InventoryClose() {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->Hide();
}

void PanelOperations::InventorySlideUp() {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->ShowAnim();
}

void PanelOperations::InventoryAutoHideSet(bool autohide, bool force) {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->SetAutohide(autohide, force);
  // The lock button is set along with the bar, so that it shows the mode the bar is in.
  if (auto* lock = cmn.interface.Find<ButtonLock>()) lock->SetLock(autohide);
}

bool PanelOperations::InventoryAutoHideGet() const {
  const auto* bar = cmn.interface.Find<Inventory>();
  // Without a bar the answer is that it hides by itself.
  return bar == nullptr || bar->GetAutohide();
}

void PanelOperations::InventoryAutoHideLoad() { InventoryAutoHideSet(cmn.ox_global.inventory_autohide, true); }

void PanelOperations::InventoryLevelLoaded() {
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->LevelLoaded();
}

std::vector<std::string> PanelOperations::InventoryItems() const {
  const auto* bar = cmn.interface.Find<Inventory>();
  return bar != nullptr ? bar->Slots().Items() : std::vector<std::string>();
}

std::string PanelOperations::InventoryArrowTowards(const std::string& item) const {
  const auto* bar = cmn.interface.Find<Inventory>();
  if (bar == nullptr) return {};
  const auto side = bar->Slots().HiddenTowards(item);
  // An item that is not hidden to either side has no arrow leading to it, and the answer is then
  // empty, as it is without a bar.
  return side ? bar->Slots().Arrow(*side).Name() : std::string();
}

void PanelOperations::ButtonLockAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::BtnLock, depth); }

void PanelOperations::DeployInvAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::DeployInv, depth); }

void PanelOperations::DeployInvShow(const std::string& item) {
  if (auto* close_up = cmn.interface.Find<DeployInv>()) close_up->Show(item);
}

void PanelOperations::DeployInvHide() {
  if (auto* close_up = cmn.interface.Find<DeployInv>()) close_up->Hide();
}

void PanelOperations::DeployInvWhenClosed(host::Callback then) {
  // The callback is handed over to the close-up, or run right here when there is none, so a caller
  // need not ask which case it is.
  if (auto* close_up = cmn.interface.Find<DeployInv>()) return close_up->WhenClosed(std::move(then));
  then();
}

std::string PanelOperations::GetCurrentInv() const {
  const auto* close_up = cmn.interface.Find<DeployInv>();
  // A close-up that is off the screen counts as none, whatever name it still holds; callers take
  // the empty string to mean that no item is open.
  return close_up != nullptr && close_up->IsOnScreen() ? close_up->GetCurrentName() : std::string();
}

void PanelOperations::DeployPreviousLoc(const std::string& minigame, const std::string& room) {
  if (auto* close_up = cmn.interface.Find<DeployInv>()) close_up->PreviousLoc(minigame, room);
}

std::optional<std::string> PanelOperations::DeployCheckPreviousLoc(const std::string& minigame) const {
  const auto* close_up = cmn.interface.Find<DeployInv>();
  return close_up != nullptr ? close_up->CheckPreviousLoc(minigame) : std::nullopt;
}

void PanelOperations::TaskPanelTaskAdd(HoTasks& tasks, const std::string& key, int count, bool marked, HoHints hint) {
  // The short key goes in as the task's name. TaskPanelShow makes the full id of it later.
  tasks.push_back({key, count, marked, std::move(hint)});
}

std::string PanelOperations::TaskPanelGetTaskId(const std::string& ho_name, const std::string& key) {
  // For the scene "attic" and the key "lamp" this gives "tsk_attic_lamp". The calls that complete,
  // mark or unmark a task build the same id to find it in the panel.
  return "tsk_" + ho_name + "_" + key;
}

void PanelOperations::TaskPanelShow(HoTasks tasks, const std::string& place) {
  cmn.audio.PlaySfx("aud_opn_mg");
  YieldInventory(true);
  if (GetObjectPrefix(place) != "inv") DeployInvHide();  // Unless it lies inside the item.

  const std::string ho_name = HoName(place);
  ProgressRecord& record = cmn.progress.Record("win_" + ho_name);
  task_countdown_ = 0;
  for (HoTask& task : tasks) {
    // On a first visit start is still false and the counts stand as given. Later, tasks of 3 and 1
    // with two finds of the first on record add up to a countdown of 1 + 1 = 2.
    if (record.start) CatchUp(task, record);
    task.name = TaskPanelGetTaskId(ho_name, task.name);
    task_countdown_ += task.count;
  }
  record.start = true;

  auto* panel = cmn.interface.Find<TaskPanel>();
  // With a task header, the header, the bar and the panel come in together through their own calls
  // for it; without one the panel is shown alone. TaskPanelHide splits the same way and has to
  // stay its mirror.
  if (auto* header = cmn.interface.Find<TaskHeader>()) {
    header->Show();
    if (auto* bar = cmn.interface.Find<Inventory>()) bar->ShowForTaskHeader();
    if (panel != nullptr) panel->ShowForTaskHeader(std::move(tasks));
  } else if (panel != nullptr) {
    panel->Show(std::move(tasks));
  }
}

void PanelOperations::TaskPanelHide() {
  // Ends the wait that RecordWin began.
  win_awaiting_dialog_ = false;
  cmn.audio.StopAudio(Channel::Env, SCENE_MUSIC, SCENE_MUSIC_FADE_TIME);
  YieldInventory(false);

  auto* panel = cmn.interface.Find<TaskPanel>();
  if (auto* header = cmn.interface.Find<TaskHeader>()) {
    header->Hide();
    if (auto* bar = cmn.interface.Find<Inventory>()) bar->HideForTaskHeader();
    if (panel != nullptr) panel->HideForTaskHeader();
  } else if (panel != nullptr) {
    panel->Hide();
  }
}

// The win is recorded before the last find's effect starts, so that a save made meanwhile has it.
void PanelOperations::TaskPanelTaskComplete(const std::string& place, const std::string& key, const std::string& object,
                                            FindEffect effect) {
  const std::string ho_name = HoName(place);
  // Only the step from 1 to 0 wins. A further call takes the count below zero and does not win
  // again.
  if (--task_countdown_ == 0) {
    RecordWin(ho_name);
    // Locked before the module hears of the win, so that the player cannot act in between.
    cmn.items.Lock(true);
    const std::string scene_module = "ho_" + ho_name;
    // A scene may be a place named with "ho_" or, when no such place is found, one named with
    // "zz_": "attic" is looked for as "ho_attic" and otherwise taken as "zz_attic".
    cmn.modules[cmn.modules.FindPlace(scene_module) != nullptr ? scene_module : "zz_" + ho_name].HoComplete();
  }
  if (auto* panel = cmn.interface.Find<TaskPanel>()) {
    panel->CompleteTask(place, TaskPanelGetTaskId(ho_name, key), object, effect);
  }
}

void PanelOperations::TaskPanelTaskMark(const std::string& ho_name, const std::string& key) {
  if (auto* panel = cmn.interface.Find<TaskPanel>()) panel->SetTaskMark(TaskPanelGetTaskId(ho_name, key), true);
}

void PanelOperations::TaskPanelTaskUnmark(const std::string& ho_name, const std::string& key) {
  if (auto* panel = cmn.interface.Find<TaskPanel>()) panel->SetTaskMark(TaskPanelGetTaskId(ho_name, key), false);
}

void PanelOperations::TaskPanelHoHintShow(const std::string& place) {
  if (auto* panel = cmn.interface.Find<TaskPanel>()) panel->ShowHoHint(HoName(place));
}

void PanelOperations::DialogHoShow(const std::string& place, const std::string& caption) {
  const std::string ho_name = HoName(place);
  // The picture follows from the scene's name, so "attic" needs a "spr_attic_win". No press
  // callback is given here.
  if (auto* dialog = cmn.interface.Find<DialogHo>()) dialog->Show("spr_" + ho_name + "_win", ho_name, {}, caption);
}

void PanelOperations::DialogHoShowReward(const std::string& picture, host::Callback on_press,
                                         const std::string& caption) {
  // The scene's name stays empty, and the caller's callback takes its place in saying what a press
  // does.
  if (auto* dialog = cmn.interface.Find<DialogHo>()) dialog->Show(picture, {}, std::move(on_press), caption);
}

void PanelOperations::DialogHoHide() {
  if (auto* dialog = cmn.interface.Find<DialogHo>()) dialog->Hide();
}

void PanelOperations::ItemPanelItemAdd(HoItems& items, const std::string& key) const {
  const std::string ho_name = HoName({});
  const auto is_its_find = [&](const FoundObject& find) {
    // The recorded name only has to contain the key, so no key of a scene may be part of another
    // one's: with "itm_attic_keyring" on record, the key "ring" counts as found.
    return find.item && find.item->find(key) != std::string::npos;
  };
  if (std::ranges::any_of(cmn.progress.Record("win_" + ho_name).found, is_its_find)) return;
  items.push_back({"itm_" + ho_name + "_" + key, "obj_" + ho_name + "_" + key});
}

void PanelOperations::ItemPanelShow(const HoItems& items) {
  // The list holds only what is left, since ItemPanelItemAdd skips earlier finds: five items added
  // with two on record start the countdown at 3.
  item_countdown_ = static_cast<int>(items.size());
  YieldInventory(true);
  if (auto* panel = cmn.interface.Find<ItemPanel>()) panel->Show(items);
}

void PanelOperations::ItemPanelHide() {
  win_awaiting_dialog_ = false;
  YieldInventory(false);
  if (auto* panel = cmn.interface.Find<ItemPanel>()) panel->Hide();
}

void PanelOperations::ItemPanelItemRemove(const std::string& item) {
  if (auto* panel = cmn.interface.Find<ItemPanel>()) panel->DeleteObject(item);
  // The item leaves the panel in any case; what follows runs for the last one only.
  if (--item_countdown_ != 0) return;
  const std::string ho_name = HoName({});
  // Recorded before the module is told, so that whatever HoComplete sets off already finds the win
  // in the progress.
  RecordWin(ho_name);
  cmn.modules["ho_" + ho_name].HoComplete();
}

void PanelOperations::ItemShowObject(const std::string& item) {
  if (auto* panel = cmn.interface.Find<ItemPanel>()) panel->ShowObject(item);
}

void PanelOperations::ItemPanelHoHintShow() {
  if (auto* panel = cmn.interface.Find<ItemPanel>()) panel->ShowHoHint();
}

void PanelOperations::ItemPanelTryToComplete() {
  if (auto* panel = cmn.interface.Find<ItemPanel>()) panel->TryCompleteHo();
}

void PanelOperations::BtnMiniHOAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::MiniHO, depth); }

std::string PanelOperations::HoName(const std::string& place) const {
  // An empty place stands for the current room. The item panel's calls rely on this, as they are
  // given no place.
  return GetObjectName(place.empty() ? cmn.room.GetCurrentRoom() : place);
}

// The bar makes way for a scene's panel, and the scene may be zoomed into meanwhile.
void PanelOperations::YieldInventory(bool yield) {
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, !yield);
  cmn.engine.bus.Send(host::ZoomControl{yield});
  // With a task header, TaskPanelShow and TaskPanelHide move the bar by its own calls, and hiding
  // it here would work against them. Its input is switched in both cases.
  if (!cmn.interface.HasWidget(InterfaceWidget::TaskHeader)) {
    cmn.interface.WidgetSetVisible(InterfaceWidget::Inventory, !yield, true);
  }
}

// From now on a saved game resumes in the scene's exit room.
void PanelOperations::RecordWin(const std::string& ho_name) {
  // Stays set until TaskPanelHide or ItemPanelHide clears it.
  win_awaiting_dialog_ = true;
  cmn.progress.Record("win_" + ho_name).done = true;
  // A scene without an exit room leaves the saved room as it was.
  if (const std::string exit_room = cmn.game.ExitRoom("ho_" + ho_name); !exit_room.empty()) {
    cmn.ox_global.Common().currentroom = exit_room;
  }
}

}  // namespace casebook
