#include "game/rules/hints.h"

#include <utility>

#include "game/framework/level.h"
#include "game/framework/log.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/hint_effects.h"
#include "game/rules/narration.h"
#include "game/rules/progress.h"
#include "host/engine.h"
#include "host/sound.h"

namespace casebook {
namespace {

const std::string PORTRAIT_PANEL = "int_portrait";
const std::string HINT_SOUND = "aud_clk_hint";
// These two lie outside the folder of the audio channels.
const std::string ARRIVAL_SOUND = "assets/levels/common/audio/aud_hint_sfx";
const std::string WAY_SOUND = "assets/levels/common/audio/aud_clk_hint";

}  // namespace

Hints::Hints(Hub& hub) : Service(hub), effects_(std::make_unique<HintEffects>(hub)) {}
Hints::~Hints() = default;

void Hints::Init() { effects_->Init(); }

void Hints::Set(const std::string& event, HintEntry entry) { entries_[event] = std::move(entry); }

HintEntry* Hints::Find(const std::string& event) {
  const auto entry = entries_.find(event);
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::optional<NextStep> Hints::Next() const {
  for (const ProgressRow& row : cmn.game.progress_names_room) {
    const auto entry = entries_.find(row.event);
    if (entry != entries_.end() && !cmn.progress.IsEventDone(row.event)) return NextStep{row.event, entry->second};
  }
  return std::nullopt;
}

void Hints::ButtonHint_Click(bool charged) {
  // While a room is being left the press takes nothing: its hint would be for that room, and a way to another room that
  // it offered would cut off the opening of the room being entered, perhaps with the opening's lock held.
  if (cmn.room.IsLeaving()) return;
  // The player has moved on from whatever the bar said: a refusal would stay up over what the hint shows.
  cmn.interface.BBTHide();
  if (!cmn.ox_global.IsOn(Help::Hint)) return Say("hnt_hardcore");

  const std::string& room = cmn.room.GetCurrentRoom();
  if (ProgressRecord* win = cmn.progress.Find("win_" + GetObjectName(room))) win->hint_clk = true;
  if (!charged) return Say("hnt_not_ready");

  if (GetObjectPrefix(room) == "ho") {
    cmn.audio.PlaySfx(HINT_SOUND);
    cmn.interface.TaskPanelHoHintShow();
    cmn.interface.ItemPanelHoHintShow();
    Recharge();
  } else if (const auto step = Next()) {
    cmn.log.LogTrace(LogLevel::Message, "the hint leads to " + step->event);
    answered_ = shown_ = false;
    LeadTo(*step);
    // A step whose objects cannot be lit from here is told, not passed over in silence: a press always answers. A room
    // that is fading in answers nothing yet, as one that is being left.
    if (!answered_ && room == cmn.room.GetRecordedRoom()) {
      cmn.log.LogTrace(LogLevel::Message, "the hint has nothing to show here for " + step->event);
      ++unshown_steps_;
      Say("hnt_nothing_here");
    }
  }
}

void Hints::Say(const std::string& text) {
  answered_ = true;
  cmn.interface.DialogShow(text);
}

void Hints::DeleteHintFx() { effects_->Clear(); }

std::string Hints::ShownTarget(const std::string& parent) const { return effects_->ShownTarget(parent); }

void Hints::LeadTo(const NextStep& step) {
  const std::string& room = cmn.room.GetCurrentRoom();
  const HintEntry& entry = step.entry;
  if (room == entry.room || room == entry.zz || room == entry.subzz) {
    if (cmn.subroom.IsInSubRoom()) {
      LeadFromCloseUp(step);
    } else if (room == cmn.room.GetRecordedRoom()) {  // Or it is fading out, and the charge would be spent unseen.
      LeadFromRoom(step);
    }
    cmn.interface.DeployInvHide();
  } else if (entry.room == ITEM_VIEW_ROOM) {
    LeadToItemView(step);
  } else {
    OfferTeleport(entry.room);
  }
}

void Hints::LeadFromRoom(const NextStep& step) {
  const HintEntry& entry = step.entry;
  if (entry.zz.empty() || GetObjectPrefix(cmn.room.GetCurrentRoom()) == "mg") {
    ShowStep(step, cmn.room.GetCurrentRoom());
  } else if (entry.zz == PORTRAIT_PANEL && scene[PORTRAIT_PANEL].Input()) {
    Show(entry.use_place, entry.use_place);
  } else {
    ShowWay(entry.zz_gate);
    cmn.engine.sound.Play(host::Channel::Sfx, WAY_SOUND);
  }
}

void Hints::LeadFromCloseUp(const NextStep& step) {
  const HintEntry& entry = step.entry;
  const std::string close_up = cmn.subroom.GetCurrentSubRoom();
  if (close_up != entry.zz && close_up != entry.subzz) {
    ShowWay(CLOSE_BUTTON_OF + close_up);
    if (!entry.zz.empty()) cmn.engine.sound.Play(host::Channel::Sfx, WAY_SOUND);
    return;
  }
  if (close_up == entry.zz && !entry.subzz.empty()) {
    ShowWay(entry.subzz_gate);
  } else {
    ShowStep(step, close_up);
  }
  cmn.engine.sound.Play(host::Channel::Sfx, ARRIVAL_SOUND);
}

void Hints::LeadToItemView(const NextStep& step) {
  if (cmn.interface.GetCurrentInv() == step.entry.zz) return ShowStep(step, ITEM_VIEW_ROOM);
  cmn.interface.DeployInvHide();
  cmn.interface.InventorySlideUp();
  cmn.interface.InventoryItemAdd(step.entry.zz_gate);
  ShowWay(step.entry.zz_gate);
  // Lighting the item only says to open it; a step that is not plain once it is open says what it is, too.
  const std::string line = "bbt_hint_" + step.event;
  if (cmn.narration.HasLine(line)) cmn.narration.ShowBbt(line);
}

void Hints::OfferTeleport(const std::string& room) {
  answered_ = true;  // The dialog that is open already answers too.
  if (std::exchange(teleport_offered_, true)) return;
  cmn.interface.DeployInvHide();
  cmn.subroom.CloseSubRoomAll();
  cmn.interface.DialogHintShow(room);
  cmn.audio.PlaySfx("aud_teleport");
}

void Hints::ShowStep(const NextStep& step, const std::string& parent) {
  const HintEntry& entry = step.entry;
  switch (entry.type) {
    case HintType::Use:
      Show(entry.inv_obj, parent, Sound::InSceneOnly);
      Show(entry.use_place, parent, Sound::InSceneOnly);
      break;
    case HintType::GetSecret:
      cmn.ox_global.secret.achiev_temp.no_hint = false;
      cmn.interface.UpdateAchievpanel();
      [[fallthrough]];
    case HintType::Get: Show(entry.get_obj, parent); break;
    case HintType::Click:
      // Two places of a click are a loose thing and where it goes.
      if (!entry.use_place2.empty() && effects_->CanShow(entry.use_place) && effects_->CanShow(entry.use_place2)) {
        effects_->ShowCarried(entry.use_place, entry.use_place2, parent);
        cmn.audio.PlaySfx(HINT_SOUND);
        answered_ = shown_ = true;
        break;
      }
      for (const std::string& target : {entry.use_place, entry.use_place2, entry.inv_obj}) {
        Show(target, parent, Sound::InSceneOnly);
      }
      break;
    case HintType::Win:
      // The one search that lies inside an item.
      if (step.event == "win_jamesinfo") {
        cmn.audio.PlaySfx(HINT_SOUND);
        cmn.interface.TaskPanelHoHintShow("inv_jamesinfo");
        answered_ = shown_ = true;
      } else {
        Show(entry.use_place, parent);
      }
      break;
  }
  // A charge is spent only on what was seen.
  if (std::exchange(shown_, false)) Recharge();
}

void Hints::ShowWay(const std::string& target) { Show(target, cmn.subroom.PlaceInFront()); }

void Hints::Show(const std::string& target, const std::string& parent, Sound sound) {
  // A glow still on from the last press answers this one too.
  if (effects_->IsShowing(target)) answered_ = shown_ = true;
  if (!effects_->CanShow(target)) return;
  answered_ = shown_ = true;
  const bool is_item = GetObjectPrefix(target) == "inv";
  if (is_item) {
    effects_->ShowInInventory(target);
  } else {
    effects_->ShowInScene(target, parent);
  }
  if (!is_item || sound == Sound::Always) cmn.audio.PlaySfx(HINT_SOUND);
}

void Hints::Recharge() {
  cmn.interface.ButtonHintDischarge();
  cmn.interface.ButtonHintReload(1);
}

}  // namespace casebook
