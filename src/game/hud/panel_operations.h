// What the game asks of the inventory bar, the item close-up and the panels of the hidden-object scenes.
//
// The scene data of an item is a picture of about 80 by 80 under its chapter's holder "<chapter>_inv_hub", which is
// never on stage. The bar makes it draggable and calls its own handlers after doing its part; a drop handler consumes
// the item by removing it from the bar, and otherwise the item flies back. Children ride along and must have no area.
//
//   <picture name="inv_rake" emoji="🧹" size="80 80" drag="carried" drop="UseItem(rm_pier.use_rake)"/>
//
// An item that opens has `press="ShowDeployInv"` and a view, parked under "<chapter>_inv_deploy" (never on
// stage either). The view's origin is put at the middle of a mount that swallows stray presses; x -370 to 370 and
// y -250 to 250 lie on it.
//
//   <group name="deploy_inv_device" input="0" active="0">...</group>
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/service.h"
#include "game/hud/ho_task.h"
#include "host/callback.h"

namespace casebook {

// A `place` is the object of a hidden-object scene ("ho_royalstash", "inv_jamesinfo"), and the current room when it is
// empty. A `ho_name` is the same without its prefix.
class PanelOperations : public Service {
 public:
  using Service::Service;

  // The inventory bar. An `item` is the item's object, "inv_<key>".
  // The scene object `from` turns into `picture` (or the item's own), flies to the slot and is deleted.
  void InventoryItemAdd(const std::string& item, const std::string& from = {}, const std::string& picture = {},
                        host::Callback on_landed = {});
  void InventoryItemRemove(const std::string& item);
  // Every item still on its way to the bar lands at once: a talk or a card comes up over the display.
  void InventoryLandFlights();
  // What is still turning into its item on its way to the bar takes off at once: a close-up closes around it.
  void InventoryTakeOffFlights();
  void InventoryShowObject(const std::string& item);
  // Inside an item's drop: the pointer takes up this item once the dropped one is on its way back.
  void InventoryTakeAfterDrop(const std::string& item);
  // An item that opens into a close-up: a click opens it, and a press carried off the item drags it.
  void InventoryOpensOnClick(const std::string& item);
  host::Callback InventoryClickOf(const std::string& item) const;  // What a click on it does.
  void InventoryOpen();
  void InventoryClose();
  void InventorySlideUp();  // For a hint: the bar comes up without counting as open.
  void InventoryAutoHideSet(bool autohide, bool force = false);
  bool InventoryAutoHideGet() const;
  void InventoryAutoHideLoad();
  void InventoryLevelLoaded();  // The level's start has ended: the bar lays out what its replay gave.
  // Set by the debug console while it fast-forwards the story.
  void InventorySkipFlights(bool skip) { skip_flights_ = skip; }
  std::vector<std::string> InventoryItems() const;  // In the bar's order.
  // The arrow that scrolls towards the item; empty when its slot is in view, or the bar does not hold it.
  std::string InventoryArrowTowards(const std::string& item) const;
  void ButtonLockAdd(double depth = 0);

  // The item close-up. An item's code is the table `cmn.modules.DefineCloseUp(key)`.
  void DeployInvAdd(double depth);
  void DeployInvShow(const std::string& item);
  void DeployInvHide();
  std::string GetCurrentInv() const;              // "deploy_inv_<key>" until the fade-out has ended, else empty.
  void DeployInvWhenClosed(host::Callback then);  // At once while none is on screen, else at the fade-out's end.
  // The room for which a minigame is left when an item is opened in it.
  void DeployPreviousLoc(const std::string& minigame, const std::string& room);
  std::optional<std::string> DeployCheckPreviousLoc(const std::string& minigame) const;

  // The task panel. A line has room for 17 characters, its count included. A task whose id has no text gets a blank
  // line, which suits the scenes that hide the lines.
  static void TaskPanelTaskAdd(HoTasks& tasks, const std::string& key, int count, bool marked, HoHints hint);
  static std::string TaskPanelGetTaskId(const std::string& ho_name, const std::string& key);
  void TaskPanelShow(HoTasks tasks, const std::string& place = {});
  void TaskPanelHide();
  void TaskPanelTaskComplete(const std::string& place, const std::string& key, const std::string& object,
                             FindEffect effect = {});
  void TaskPanelTaskMark(const std::string& ho_name, const std::string& key);
  void TaskPanelTaskUnmark(const std::string& ho_name, const std::string& key);
  void TaskPanelHoHintShow(const std::string& place = {});

  // The win dialog. It releases the input lock once it has grown. `caption` is the text id of what the card gives, if
  // it names it.
  void DialogHoShow(const std::string& place = {}, const std::string& caption = {});
  // From a scene's last find until its panel makes way for the win dialog: the win holds the input lock meanwhile.
  bool IsWinAwaitingItsDialog() const { return win_awaiting_dialog_; }
  // For the reward of a search inside a close-up: a press runs `on_press`, which must call `DialogHoHide`, and no
  // message is sent. Later showings close as usual again.
  // `caption` is the text id of what the card gives, if it names it.
  void DialogHoShowReward(const std::string& picture, host::Callback on_press, const std::string& caption = {});
  void DialogHoHide();

  // The item panel.
  void ItemPanelItemAdd(HoItems& items, const std::string& key) const;
  void ItemPanelShow(const HoItems& items);
  void ItemPanelHide();
  void ItemPanelItemRemove(const std::string& item);
  void ItemShowObject(const std::string& item);
  void ItemPanelHoHintShow();
  void ItemPanelTryToComplete();

  void BtnMiniHOAdd(double depth);

 private:
  std::string HoName(const std::string& place) const;
  void YieldInventory(bool yield);
  void RecordWin(const std::string& ho_name);

  bool skip_flights_ = false;
  int task_countdown_ = 0;
  int item_countdown_ = 0;
  bool win_awaiting_dialog_ = false;
};

}  // namespace casebook
