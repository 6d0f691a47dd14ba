// The notes of a hidden-object scene, those that hold things among them.
#include <algorithm>
#include <utility>

#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/kit/ho_scene.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/narration.h"
#include "game/rules/notes.h"

namespace casebook {
namespace {

constexpr double DIMMED = 0.5;
constexpr double DIM_DELAY = 0.05;

std::string Big(const std::string& picture) { return picture + "_big"; }

}  // namespace

// Adds one entry to both notes_ and note_bigs_, keeping the two lists in step for ShutNotes. The
// names are copied because later additions may move the vectors' storage.
void HoScene::Note(NameView name, const NoteRow& row) {
  const std::string picture = notes_.emplace_back(row.picture.empty() ? Spr(name) : std::string(row.picture));
  const std::string big = note_bigs_.emplace_back(row.big.empty() ? Big(picture) : std::string(row.big));
  const auto toggle = [this, picture, big] { cmn.notes.NoteScale(picture, big); };
  OnPress(picture, {toggle});
  scene[big].OnPress(toggle);
}

void HoScene::Container(NameView name, const ContainerRow& row) {
  const Holder holder{notes_.emplace_back(Spr(name)), {row.holds.begin(), row.holds.end()}, row.marks};
  note_bigs_.push_back(Big(holder.picture));
  containers_.push_back(holder);
  OnPress(holder.picture, {[this, holder] { OpenContainer(holder); }});
  // Wired directly and not through HoScene::OnPress, which would add the large picture to
  // guarded_.
  scene[Big(holder.picture)].OnPress([this] { cmn.notes.NoteScaleCloseFunc(); });
  // A press anywhere closes it; a close button on it, where the scene has one, says so, and closes it too.
  if (const host::Object close = scene["obj_" + GetObjectName(Big(holder.picture)) + "_close"]; close.Exists()) {
    close.OnPress([this] { cmn.notes.NoteScaleCloseFunc(); });
  }
}

void HoScene::OpenContainer(const Holder& holder) {
  if (cmn.notes.IsOpen()) return cmn.notes.NoteScaleCloseFunc();
  // True once at least one held task had a step to wait for and none waits any longer. With one
  // such task done and another that needs no step, it holds. It is read before the loop below
  // unmarks tasks, which would change the answer.
  const bool stepped =
      std::ranges::any_of(holder.holds, [this](const std::string& task) { return Record().unmark.contains(task); }) &&
      std::ranges::none_of(holder.holds, [this](const std::string& task) { return IsWaiting(task); });
  const std::string opened = "bbt_" + GetObjectName(holder.picture) + "_open";
  cmn.notes.NoteScale(
      holder.picture, {}, [this, holder] { OnContainerShut(holder); },
      stepped && cmn.narration.HasLine(opened) ? opened : std::string());
  // Set before the loops, since IsShutOut reports nothing as outside while no container is
  // recorded.
  open_container_ = holder;
  Dim(0, DIMMED);

  for (const std::string& name : guarded_) {
    const host::Object object = scene[name];
    // Objects whose input is already off stay out of frozen_, so shutting the container does not
    // switch them on by mistake.
    if (!object.Exists() || !object.Input() || !IsShutOut(name)) continue;
    object.SetInput(false);
    frozen_.push_back(name);
  }
  for (const std::string& task : holder.holds) {
    // With marks set, the held tasks are unmarked only while the container is open;
    // SettleContainer marks the unfound ones again.
    if (holder.marks && !IsFound(task)) Run({Unmark(task)});
    if (IsWaiting(task)) continue;
    for (const std::string& object : objects_[task]) Offer(object);
  }
}

// However it comes to close: by a press, by the last find in it, by the hint button or by the player's leaving.
void HoScene::OnContainerShut(const Holder& holder) {
  // Cleared before the frozen objects are offered, or Offer would see them as still shut out and
  // queue them again.
  open_container_.reset();
  Dim(DIMMED, 0);
  for (const std::string& object : std::exchange(frozen_, {})) Offer(object);
  // Has to follow the offers: they may switch the container's own picture back on, and this
  // switches it off again if nothing is left inside.
  SettleContainer(holder);
  // The queue is emptied before it runs, so its steps run once and a step may queue others for a
  // later container.
  Run(std::exchange(after_container_, {}));
}

void HoScene::SettleContainer(const Holder& holder) {
  if (IsEmptied(holder)) scene[holder.picture].SetInput(false);
  for (const std::string& task : holder.holds) {
    if (!holder.marks || IsFound(task)) continue;
    cmn.ho.SetMarkedTask(frame_.Key(), task);
    cmn.interface.TaskPanelTaskMark(frame_.Key(), task);
  }
}

// Whether to wait is decided when the step runs, not when it is made. Steps queued during one
// opening run together, in the order they came.
Step HoScene::AfterContainer(const Steps& steps) {
  return [this, steps] {
    if (open_container_) {
      after_container_ += steps;
    } else {
      Run(steps);
    }
  };
}

void HoScene::ShutEmptiedContainer() {
  if (!IsOpenContainerEmptied()) return;
  cmn.notes.NoteScaleCloseFunc();
  // Shutting lifts the input lock, so the lock for a won search is set again only after the zoom
  // has ended.
  Run({Wait(Notes::ZOOM_TIME), [this] { LockIfWon(); }});
}

void HoScene::ShutNotes() {
  if (notes_.empty()) return;
  cmn.notes.NoteScaleClose(notes_, note_bigs_);
  if (const host::Object veil = scene[Spr("back_big")]; veil.Exists()) {
    // The animation is stopped first, or it would go on changing the alpha after it is set to 0.
    veil.StopAnimation(host::Property::Alpha).SetAlpha(0);
  }
}

bool HoScene::IsOpenContainerEmptied() const { return open_container_ && IsEmptied(*open_container_); }

bool HoScene::IsEmptied(const Holder& holder) const {
  return std::ranges::all_of(holder.holds, [this](const std::string& task) { return IsFound(task); });
}

// Whether a container is open, and the object lies outside it.
bool HoScene::IsShutOut(const std::string& object) const {
  return open_container_ && !scene[object].IsWithin(Big(open_container_->picture));
}

// The veil is optional. It goes from 0 to 0.5 on opening and back on shutting, both within the
// notes' zoom time.
void HoScene::Dim(double from, double to) {
  const host::Object veil = scene[Spr("back_big")];
  if (!veil.Exists()) return;
  veil.Animate(host::Property::Alpha,
               {{DIM_DELAY, host::Curve::EaseInOut, from}, {Notes::ZOOM_TIME, host::Curve::EaseInOut, to}});
}

}  // namespace casebook
