/*
 * Runs one small search at a time: Show moves the panel into the close-up and slides it in,
 * MiniHoTaskFind takes each find, and TryWin ends the search. The finds live in the progress
 * record of the task, not in the widget, so the count, the hint and the win are worked out from it
 * and a half-done search can be taken up again. A find locks input until its fade ends, and a win
 * hands the release on to TryWin.
 */
#include "game/interface/int_button_mini_ho.h"

#include <algorithm>
#include <utility>

#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/interface/find_effects.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

constexpr double MOVE_ANIM_POS_X = 150;
constexpr double MOVE_ANIM_TIME = 0.6;
constexpr host::Vec2 PANEL_REACH{65, 55};  // From its middle to its edges.
constexpr double FIND_FADE_TIME = 0.5;
constexpr double DIALOG_LOCK_TIME = 0.7;
constexpr auto AMBIENCE = "aud_new_ho_env";

constexpr auto PANEL_ROOT = "obj_int_button_mini_ho_root";
constexpr auto PANEL = "obj_int_button_mini_ho";
constexpr auto FINDS = "obj_int_button_mini_ho_items";
constexpr auto LOCK_TIMER = "tmr_int_button_mini_ho";

}  // namespace

void ButtonMiniHo::Init(double depth) {
  Root().SetDepth(depth);
  // The timer hangs outside the panel, whose root is moved between close-ups, detached and
  // disabled.
  scene[LOCK_TIMER].AttachTo(TOP_LAYER);
}

void ButtonMiniHo::Show(MiniHoSearch search) {
  search_ = std::move(search);
  cmn.audio.PlayAudio(Channel::Env, AMBIENCE);

  const host::Object close_up = scene["zz_" + search_.ho_name];
  const host::Vec2 size = close_up.DrawnSize();
  Root().AttachTo(close_up.Name());
  // The lower edge stays at 55 whatever the height: with -60 the clip runs from -60 to 55 and is
  // 115 tall.
  scene["obj_int_button_mini_ho_crop"].SetClip(
      host::Rect{-size.x / 2, search_.height, size.x, PANEL_REACH.y - search_.height});
  scene[PANEL_ROOT].SetY(size.y / 2 - PANEL_REACH.y).SetAlpha(1).SetEnabled(true).SetInput(false);
  // Just outside the left edge: a close-up 600 wide gives -300 - 65 = -365, and the slide by 150
  // brings the middle to -215.
  out_x_ = -size.x / 2 - PANEL_REACH.x;

  const host::Object picture = scene[search_.picture];
  scene["spr_int_button_mini_ho_picture"].SetRes(picture.Res()).SetOffset(picture.Offset());
  WriteCount();
  for (const FoundObject& find : cmn.progress.Record(search_.task).found) scene[find.object].Delete();
  RefreshHint();
  Slide(out_x_, out_x_ + MOVE_ANIM_POS_X);
  // The record may already hold the last find while the event is not yet done, and no further find
  // would come to set off the win.
  TryWin();
}

void ButtonMiniHo::Hide() {
  cmn.audio.StopAudio(Channel::Env, AMBIENCE);
  for (const std::string& child : scene[FINDS].Children()) {
    if (GetObjectPrefix(child) == "pfx") scene[child].Delete();
  }
  // The panel must stay enabled and attached until it has slid out, so both are undone in the
  // callback.
  Slide(out_x_ + MOVE_ANIM_POS_X, out_x_, [this] {
    scene[PANEL_ROOT].SetAlpha(0).SetEnabled(false);
    Root().Detach();
  });
}

void ButtonMiniHo::MiniHoTaskFind(const std::string& item, const std::string& picture_loc) {
  cmn.items.Lock(true);
  cmn.audio.PlaySfx("aud_clk_ho_sfx1");
  cmn.progress.Record(search_.task).found.push_back({.task = {}, .object = item});
  WriteCount();

  const host::Object found = scene[item];
  // The position is converted to the new parent's space before the move, so the object stays where
  // it was seen.
  found.SetPosition(found.PositionIn(FINDS)).AttachTo(FINDS).SetInput(false);
  // On a win the lock is left to TryWin, which frees it at once without a dialog and after 0.7 s
  // with one.
  Fade(found.SetAlpha(1), 0, FIND_FADE_TIME, [this] {
    if (!TryWin()) cmn.items.Lock(false);
  });
  CreateFindSparkles(cmn, "pfx_" + GetObjectName(item) + "_mini_ho", item, FINDS);

  RefreshHint();
  if (!picture_loc.empty()) scene[picture_loc].Delete();
}

// Points the task's hint at the first listed object that is not in the record: with a, b, c listed
// and a, c found, that is b. Once all are found, or if the task has no hint entry, nothing is
// changed.
void ButtonMiniHo::RefreshHint() {
  const auto& found = cmn.progress.Record(search_.task).found;
  const auto next = std::ranges::find_if(search_.objects, [&](const std::string& object) {
    return std::ranges::find(found, object, &FoundObject::object) == found.end();
  });
  HintEntry* entry = cmn.hints.Find(search_.task);
  if (next == search_.objects.end() || entry == nullptr) return;
  (GetObjectPrefix(search_.task) == "get" ? entry->get_obj : entry->use_place) = *next;
}

void ButtonMiniHo::UpdateLocation(const std::string& task, const std::string& picture_loc) {
  const ProgressRecord* record = cmn.progress.Find(task);
  if (record == nullptr) return;
  for (const FoundObject& find : record->found) {
    if (!find.object.empty()) scene[picture_loc + "_" + find.object.back()].Delete();
  }
}

int ButtonMiniHo::FoundCount() const { return static_cast<int>(cmn.progress.Record(search_.task).found.size()); }

void ButtonMiniHo::WriteCount() const {
  scene["txt_int_button_mini_ho_count"].SetText(std::to_string(FoundCount()) + "/" +
                                                std::to_string(search_.item_count));
}

void ButtonMiniHo::Slide(double from, double to, host::Callback on_end) {
  scene[PANEL].SetX(from).AnimateTo(host::Property::X, to, MOVE_ANIM_TIME, host::Curve::EaseOut, std::move(on_end));
}

// A win takes care of the input lock.
bool ButtonMiniHo::TryWin() {
  // The check of the event keeps a search that is already won from being won again when it is
  // shown once more.
  if (FoundCount() != search_.item_count || cmn.progress.IsEventDone(search_.task)) return false;
  cmn.progress.SetEventDone(search_.task);
  if (search_.no_dialog) {
    const std::string task = search_.task;  // The room may start its next search.
    cmn.items.Lock(false);
    // This has to come before the room is told, or a search started by the room would be the one
    // hidden.
    Hide();
    TellRoom(task);
    cmn.events.CallEventHandler(task);
  } else {
    DialogHo_Show();
  }
  return true;
}

void ButtonMiniHo::DialogHo_Show() {
  cmn.interface.DialogHoShowReward("spr_" + search_.ho_name + "_win", [this] { DialogHo_Hide(); });
  cmn.audio.PlaySfx("aud_win_miniho");
  scene[LOCK_TIMER].StartTimer(DIALOG_LOCK_TIME, [this] { cmn.items.Lock(false); });
}

void ButtonMiniHo::DialogHo_Hide() {
  // Copied because the calls below may start another search, which replaces search_.
  const std::string task = search_.task;
  cmn.items.GetItem();
  Hide();
  cmn.events.CallEventHandler(task);
  cmn.interface.DialogHoHide();
  TellRoom(task);
}

void ButtonMiniHo::TellRoom(const std::string& task) {
  if (Module* room = cmn.modules.Find(cmn.room.GetCurrentRoom())) room->Perform(task);
}

}  // namespace casebook
