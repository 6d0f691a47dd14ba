// What the game asks of the buttons of the heads-up display, the close-up frame and the input lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/framework/mod_subroom.h"
#include "game/framework/service.h"

namespace casebook {

// What the task dialog says about its task.
enum class TaskState { Current, New, Done };

// Sent by `LockShow` and `LockHide`, for the debug console's lock mark.
struct Event_Lock_Changed {
  bool locked = false;
};

class ButtonOperations : public Service {
 public:
  using Service::Service;

  // For a level that adds a widget by itself, and not from a table of level_widgets.h.
  void DialogHintAdd();
  void LockAdd();
  void ButtonTaskAdd(double depth);
  void DialogTaskAdd(double depth);
  void SliderAdd(double depth);
  void ButtonPortraitAdd(double depth);
  void PortraitAdd(double depth);
  void DialogPortraitAdd(double depth);
  void ButtonSkullAdd(double depth);

  // A recharge position is the share of a full recharge that is still to run: 0 is ready.
  void ButtonHintShow();
  void ButtonHintHide();
  void ButtonHintDischarge();  // Only the look of it, ahead of a full reload.
  void ButtonHintReload(double position);
  double ButtonHintGetTime() const;
  // A carried item put down on the hint button goes back to the bar, and the press asks for a hint; true when it did.
  bool ButtonHintTakesDrop();
  void ButtonSkipShow();
  void ButtonSkipHide();
  void ButtonSkipDischarge();
  void ButtonSkipReload(double position, double multiplier = 1);
  double ButtonSkipGetTime() const;

  void ButtonInfoShow();
  void ButtonInfoHide();  // Closes the message dialog too, which shows the rules.
  void ButtonResetShow();
  void ButtonResetHide();

  void ShowFrameSubroom(const std::string& subroom, FrameKind kind = FrameKind::OverFrame);
  void ConstructFrameSubroom(host::Vec2 size = {}, std::optional<host::Vec2> button_position = {});
  void HideFrameSubroom();
  void BlockSubroomClose(bool block);

  // A plain switch: the first release frees the input.
  void LockShow();
  void LockHide();
  bool IsLocked() const;
  std::uint64_t LockTakes() const;  // How often the lock has been taken in this level.

  // The question whether to go to the room where there is something to do.
  void DialogHintShow(const std::string& room);
  void DialogHintHide();

  // The story's current task. A new one is given, then announced by its dialog, which `KeyTaskAdd` does at once.
  void KeyTaskAdd(const std::string& task, host::Callback on_closed = {});
  void KeyTaskTake(const std::string& task);
  // Until the player has closed the dialog, the task is unread, and every launch of a chapter announces it again. A
  // note still up makes way for it, where `KeyTaskAdd` only closes that note.
  void KeyTaskAnnounce(host::Callback on_closed = {});
  void KeyTaskDone(bool announce = false);
  void KeyUpdate();
  // Closes an open one instead, and then answers false.
  bool DialogTaskShow(const std::string& task, TaskState state, host::Callback on_closed = {});
  void DialogTaskHide();

  void PortraitUpdate();
  void PortraitState(bool switch_due);
  void PortraitShow();  // Closes an open overlay.
  void PortraitHide();
  void PortraitPutAway();  // Closes the overlay at once.
  void DialogPortraitShow(host::Callback on_closed = {});

  void ButtonSkullShow();
  void ButtonSkullHide();
  void ButtonSkullUpdate();
  void ButtonSkullState(bool dialogue_due);

  // A place that may be a panorama calls this as it opens.
  void InitSlider(const std::string& place);
  // Where the panorama stands: "left", "mid", "right", "up" or "down".
  std::string SliderPosition() const;

 private:
  // The current task's dialog as a new one, by the toggle.
  void ShowNewTask(host::Callback on_closed);
};

}  // namespace casebook
