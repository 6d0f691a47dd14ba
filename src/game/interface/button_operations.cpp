/*
 * Turns the game's requests into calls on the level's button, lock, task and portrait widgets.
 * Apart from the adders, a request looks its widget up afresh through cmn.interface; where the
 * level lacks it, the call is skipped or a neutral value such as 0, false or "mid" comes back. The
 * task functions share state in cmn.ox_global: KeyTaskTake stores the current task and marks it
 * unread, ShowNewTask puts up its note and clears the mark, and KeyTaskDone empties both.
 * KeyUpdate must follow a change of the current task, or the task button keeps showing the old
 * one.
 */
#include "game/hud/button_operations.h"

#include <string>
#include <utility>

#include "game/framework/level_loader.h"
#include "game/framework/saved_state.h"
#include "game/hud/level_widgets.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_button_hint.h"
#include "game/interface/int_button_info.h"
#include "game/interface/int_button_portrait.h"
#include "game/interface/int_button_reset.h"
#include "game/interface/int_button_skip.h"
#include "game/interface/int_button_skull.h"
#include "game/interface/int_button_task.h"
#include "game/interface/int_dialog_hint.h"
#include "game/interface/int_dialog_portrait.h"
#include "game/interface/int_dialog_task.h"
#include "game/interface/int_frame_subroom.h"
#include "game/interface/int_lock.h"
#include "game/interface/int_portrait.h"
#include "game/interface/int_slider.h"
#include "game/rules/audio.h"

namespace casebook {
namespace {

// Stands for "no current task" in the saved state. KeyUpdate treats an empty string the same way.
const std::string NO_TASK = "none";

}  // namespace

// Given no depth, this custom widget takes 0.
void ButtonOperations::DialogHintAdd() { cmn.interface.WidgetAdd(InterfaceWidget::DialogHint); }
void ButtonOperations::LockAdd() { cmn.interface.WidgetAdd(InterfaceWidget::Lock, LOCK_DEPTH); }
void ButtonOperations::ButtonTaskAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::ButtonTask, depth); }
void ButtonOperations::DialogTaskAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::DialogTask, depth); }
void ButtonOperations::SliderAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::Slider, depth); }
void ButtonOperations::ButtonPortraitAdd(double depth) {
  cmn.interface.WidgetAdd(InterfaceWidget::ButtonPortrait, depth);
}
void ButtonOperations::PortraitAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::Portrait, depth); }
void ButtonOperations::DialogPortraitAdd(double depth) {
  cmn.interface.WidgetAdd(InterfaceWidget::DialogPortrait, depth);
}
void ButtonOperations::ButtonSkullAdd(double depth) { cmn.interface.WidgetAdd(InterfaceWidget::ButtonSkull, depth); }

// Tells the hint button whether the skip button is up, and a level without a skip button counts as
// "not up". ButtonSkipShow asks the same question the other way round, so what each button hears
// depends on which of them was shown first.
void ButtonOperations::ButtonHintShow() {
  const auto* skip = cmn.interface.Find<SkipButton>();
  if (auto* button = cmn.interface.Find<HintButton>()) button->Show(skip && skip->IsUp());
}

void ButtonOperations::ButtonHintHide() {
  if (auto* button = cmn.interface.Find<HintButton>()) button->Hide();
}

void ButtonOperations::ButtonHintDischarge() {
  if (auto* button = cmn.interface.Find<HintButton>()) button->StartAnimReloadBegin();
}

void ButtonOperations::ButtonHintReload(double position) {
  if (auto* button = cmn.interface.Find<HintButton>()) button->Reload(position);
}

// More than a query: it hands the press to the button and returns the button's answer.
bool ButtonOperations::ButtonHintTakesDrop() {
  auto* button = cmn.interface.Find<HintButton>();
  return button && button->PressByDrop();
}

double ButtonOperations::ButtonHintGetTime() const {
  const auto* button = cmn.interface.Find<HintButton>();
  return button ? button->GetTime() : 0;
}

void ButtonOperations::ButtonSkipShow() {
  const auto* hint = cmn.interface.Find<HintButton>();
  if (auto* button = cmn.interface.Find<SkipButton>()) button->Show(hint && hint->IsUp());
}

void ButtonOperations::ButtonSkipHide() {
  if (auto* button = cmn.interface.Find<SkipButton>()) button->Hide();
}

void ButtonOperations::ButtonSkipDischarge() {
  if (auto* button = cmn.interface.Find<SkipButton>()) button->StartAnimReloadBegin();
}

void ButtonOperations::ButtonSkipReload(double position, double multiplier) {
  // The button sees only the product: position 0.5 with multiplier 2 arrives as 1.
  if (auto* button = cmn.interface.Find<SkipButton>()) button->Reload(position * multiplier);
}

double ButtonOperations::ButtonSkipGetTime() const {
  const auto* button = cmn.interface.Find<SkipButton>();
  return button ? button->GetTime() : 0;
}

void ButtonOperations::ButtonInfoShow() {
  if (auto* button = cmn.interface.Find<InfoButton>()) button->Show();
}

void ButtonOperations::ButtonInfoHide() {
  if (auto* button = cmn.interface.Find<InfoButton>()) button->Hide();
  // Outside the check on purpose of order: the message dialog is closed even where the level has
  // no info button.
  cmn.interface.DialogHide();
}

void ButtonOperations::ButtonResetShow() {
  if (auto* button = cmn.interface.Find<ResetButton>()) button->Show();
}

void ButtonOperations::ButtonResetHide() {
  if (auto* button = cmn.interface.Find<ResetButton>()) button->Hide();
}

void ButtonOperations::ShowFrameSubroom(const std::string& subroom, FrameKind kind) {
  if (auto* frame = cmn.interface.Find<SubroomFrame>()) frame->Show(subroom, kind);
}

void ButtonOperations::ConstructFrameSubroom(host::Vec2 size, std::optional<host::Vec2> button_position) {
  if (auto* frame = cmn.interface.Find<SubroomFrame>()) frame->Construct(size, button_position);
}

void ButtonOperations::HideFrameSubroom() {
  if (auto* frame = cmn.interface.Find<SubroomFrame>()) frame->Hide();
}

void ButtonOperations::BlockSubroomClose(bool block) {
  if (auto* frame = cmn.interface.Find<SubroomFrame>()) frame->BlockClose(block);
}

void ButtonOperations::LockShow() {
  if (auto* lock = cmn.interface.Find<InputLock>()) lock->Show();
  // Sent on each call, after the widget has been told, even if the lock was already up or the
  // level has none. The event therefore reports the request; IsLocked reports the state, and stays
  // false without a lock widget.
  cmn.engine.bus.Send(Event_Lock_Changed{true});
}

void ButtonOperations::LockHide() {
  if (auto* lock = cmn.interface.Find<InputLock>()) lock->Hide();
  cmn.engine.bus.Send(Event_Lock_Changed{false});
}

bool ButtonOperations::IsLocked() const {
  const auto* lock = cmn.interface.Find<InputLock>();
  return lock && lock->IsShown();
}

// Without a lock the count reads 0 each time, so comparing two readings shows no change.
std::uint64_t ButtonOperations::LockTakes() const {
  const auto* lock = cmn.interface.Find<InputLock>();
  return lock ? lock->Takes() : 0;
}

void ButtonOperations::DialogHintShow(const std::string& room) {
  if (auto* dialog = cmn.interface.Find<TeleportDialog>()) dialog->Show(room);
}

void ButtonOperations::DialogHintHide() {
  if (auto* dialog = cmn.interface.Find<TeleportDialog>()) dialog->Hide();
}

// The task is stored first because ShowNewTask reads it from cmn.ox_global, not from an argument.
// Unlike KeyTaskAnnounce, this does not wait for a note that is already shown to close.
void ButtonOperations::KeyTaskAdd(const std::string& task, host::Callback on_closed) {
  KeyTaskTake(task);
  ShowNewTask(std::move(on_closed));
}

// Puts up no note, so a caller can take a task now and call KeyTaskAnnounce later. Until then the
// task stays marked as unread.
void ButtonOperations::KeyTaskTake(const std::string& task) {
  cmn.ox_global.task_current = task;
  cmn.ox_global.task_unread = true;
  cmn.ox_global.task_level = cmn.level.Name();
  KeyUpdate();
}

void ButtonOperations::KeyTaskAnnounce(host::Callback on_closed) {
  // A note that is still up, such as the unread one that a chapter's start announced again before its film, gives way
  // to this one: the toggle would close it and leave the task unannounced.
  if (auto* dialog = cmn.interface.Find<TaskDialog>(); dialog && dialog->IsOnScreen()) {
    // The closing of an unread note clears the mark through the callback that ShowNewTask gave it,
    // so the continuation sets it again for the new note. Without `mutable` the captured callback
    // would be const, and std::move would copy it.
    dialog->Hide([this, on_closed = std::move(on_closed)]() mutable {
      cmn.ox_global.task_unread = true;
      ShowNewTask(std::move(on_closed));
    });
    // The continuation does the showing; going on from here would ask for the note twice.
    return;
  }
  ShowNewTask(std::move(on_closed));
}

// The unread mark is cleared either way: when the note closes, or at once if none was put up.
// `on_closed` runs only in the first case.
void ButtonOperations::ShowNewTask(host::Callback on_closed) {
  const bool shown =
      DialogTaskShow(cmn.ox_global.task_current, TaskState::New, [this, on_closed = std::move(on_closed)] {
        // Cleared before `on_closed` runs, so that a callback which takes the next task leaves
        // that one marked as unread. In the opposite order its mark would be wiped.
        cmn.ox_global.task_unread = false;
        if (on_closed) on_closed();
      });
  // A dialog that was open closes instead, and the new task goes unannounced.
  if (!shown) cmn.ox_global.task_unread = false;
}

void ButtonOperations::KeyTaskDone(bool announce) {
  // The note must be asked for while the finished task is still the current one, since the next
  // line overwrites it. If a note is already shown, this call closes it and no "done" note
  // appears.
  if (announce) DialogTaskShow(cmn.ox_global.task_current, TaskState::Done);
  cmn.ox_global.task_current = NO_TASK;
  cmn.ox_global.task_unread = false;
  KeyUpdate();
}

void ButtonOperations::KeyUpdate() {
  const std::string& task = cmn.ox_global.task_current;
  // The id goes along in both cases: with no task the button gets false together with "none" or an
  // empty string.
  if (auto* button = cmn.interface.Find<TaskButton>()) button->Update(!task.empty() && task != NO_TASK, task);
}

// A toggle: a note that is shown gets hidden, and the given `on_closed` is then dropped without
// running. True means that a new note was put up, which ShowNewTask relies on to know whether its
// callback will come.
bool ButtonOperations::DialogTaskShow(const std::string& task, TaskState state, host::Callback on_closed) {
  auto* dialog = cmn.interface.Find<TaskDialog>();
  if (!dialog) return false;
  if (dialog->IsShown()) {
    dialog->Hide();
    return false;
  }
  // Past both early returns, so a call that only closes the note does not play it. New and
  // finished tasks share this sound.
  cmn.audio.PlaySfx("aud_new_task");
  dialog->Show(task, state, std::move(on_closed));
  return true;
}

void ButtonOperations::DialogTaskHide() {
  auto* dialog = cmn.interface.Find<TaskDialog>();
  if (dialog && dialog->IsShown()) dialog->Hide();
}

void ButtonOperations::PortraitUpdate() {
  if (auto* button = cmn.interface.Find<PortraitButton>()) button->Update();
}

void ButtonOperations::PortraitState(bool switch_due) {
  if (auto* button = cmn.interface.Find<PortraitButton>()) button->ChangeState(switch_due);
}

void ButtonOperations::PortraitShow() {
  // Also a toggle: a second call closes the overlay. PortraitHide is the call that can close it
  // without ever opening it.
  if (auto* overlay = cmn.interface.Find<PortraitOverlay>()) overlay->IsShown() ? overlay->Hide() : overlay->Show();
}

void ButtonOperations::PortraitHide() {
  auto* overlay = cmn.interface.Find<PortraitOverlay>();
  if (overlay && overlay->IsShown()) overlay->Hide();
}

void ButtonOperations::PortraitPutAway() {
  // Passed on whether or not the overlay is shown, unlike PortraitHide.
  if (auto* overlay = cmn.interface.Find<PortraitOverlay>()) overlay->PutAway();
}

void ButtonOperations::DialogPortraitShow(host::Callback on_closed) {
  // Where the level lacks the dialog, `on_closed` is dropped without running, so a story step that
  // hangs on it would not go on there.
  if (auto* dialog = cmn.interface.Find<PortraitDialog>()) dialog->Show(std::move(on_closed));
}

void ButtonOperations::ButtonSkullShow() {
  if (auto* skull = cmn.interface.Find<SkullButton>()) skull->Show();
}

void ButtonOperations::ButtonSkullHide() {
  if (auto* skull = cmn.interface.Find<SkullButton>()) skull->Hide();
}

void ButtonOperations::ButtonSkullUpdate() {
  if (auto* skull = cmn.interface.Find<SkullButton>()) skull->Update();
}

void ButtonOperations::ButtonSkullState(bool dialogue_due) {
  if (auto* skull = cmn.interface.Find<SkullButton>()) skull->ChangeState(dialogue_due);
}

void ButtonOperations::InitSlider(const std::string& place) {
  // The place is not kept here, so SliderAdd has to come first: a slider added later does not
  // learn of it.
  if (auto* slider = cmn.interface.Find<PanoramaSlider>()) slider->InitSlider(place);
}

std::string ButtonOperations::SliderPosition() const {
  const auto* slider = cmn.interface.Find<PanoramaSlider>();
  // A level without a slider reads as one whose slider stands at "mid".
  return slider ? slider->current_pos() : "mid";
}

}  // namespace casebook
