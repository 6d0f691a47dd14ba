/*
 * Swaps the hint button for the info, reset and skip buttons while a puzzle is shown, and passes
 * their presses on to the place in front. Showing marks the puzzle's "win_" record as started;
 * hiding stores the skip button's charge time in that record, and the next showing hands it back.
 * The puzzle's name is remembered in between, so the presses can find its rules and its record.
 */
#include "game/rules/minigames.h"

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

const std::string BUTTON_SOUND = "aud_task";

// The fight and its replay copy share three rules texts, over four stages.
std::string BossFightRules(const std::string& name, const ProgressRecord* record) {
  // A missing record counts as stage 0, which gives the text under the plain name.
  switch (record ? record->stage : 0) {
    case 1:
    case 2: return "bossfight_1";
    case 3: return "bossfight_2";
    case 4: return "bossfight_3";
    default: return name;
  }
}

}  // namespace

bool Minigames::MiniGameShow(const std::string& name) {
  cmn.audio.PlaySfx(GetObjectPrefix(cmn.room.GetCurrentRoom()) == "mg" ? "aud_opn_mg" : "aud_opn_mmg");
  current_ = cmn.room.OrCurrentName(name);

  ProgressRecord& record = cmn.progress.Record("win_" + current_);
  const bool first_showing = !record.start;
  if (first_showing) {
    record.start = true;
    // Set at the first showing only: later ones go on from what `MiniGameHide` stored.
    record.skiptimer = 1;
  }
  cmn.interface.ButtonHintHide();
  cmn.interface.ButtonInfoShow();
  cmn.interface.ButtonResetShow();
  cmn.interface.ButtonSkipShow();
  cmn.interface.ButtonSkipReload(record.skiptimer);
  return first_showing;
}

bool Minigames::MiniGameHide(const std::string& name) {
  ProgressRecord* record = cmn.progress.Find("win_" + cmn.room.OrCurrentName(name));
  // Cleared after the lookup, since `name` may refer to this very string through
  // `GetCurrentMgName`, and before the check, so that a refused call forgets the puzzle too.
  current_.clear();
  if (!record || !record->start || record->done) return false;

  record->skiptimer = cmn.interface.ButtonSkipGetTime();
  cmn.interface.ButtonInfoHide();
  cmn.interface.ButtonResetHide();
  cmn.interface.ButtonSkipHide();
  cmn.interface.ButtonHintShow();
  return true;
}

void Minigames::ButtonInfo_Click(const std::string& name) {
  cmn.audio.PlaySfx(BUTTON_SOUND);
  // The puzzle being shown wins over the argument, and the place in front is the last resort.
  std::string puzzle = current_.empty() ? name : current_;
  if (puzzle.empty()) puzzle = GetObjectName(cmn.subroom.PlaceInFront());
  cmn.interface.DialogShow("ifo_" + RulesName(puzzle), host::STAGE_CENTRE, true);
  cmn.audio.PlaySfx("aud_hint_txt_sfx");
}

void Minigames::ButtonReset_Click() {
  cmn.audio.PlaySfx(BUTTON_SOUND);
  cmn.modules[PlaceInFront()].Reset();
}

void Minigames::ButtonSkip_Click(bool charged) {
  if (!cmn.ox_global.IsOn(Help::Skip)) return cmn.interface.DialogShow("str_skip_hardcore");
  if (!charged) return cmn.interface.DialogShow("hnt_not_ready");
  const std::string place = PlaceInFront();
  // An item opened over a puzzle takes the press, and the charge is kept for the puzzle.
  if (place == cmn.deploy.OpenItemKey() && !CanSkip(place)) return;

  cmn.audio.PlaySfx("aud_skip");
  // `Find` makes no record, so a place without a "win_" event is still skipped but leaves no mark.
  ProgressRecord* record = cmn.progress.Find("win_" + (current_.empty() ? GetObjectName(place) : current_));
  if (record) record->skip_clk = true;
  cmn.modules[place].Skip();
  // The charge is spent only here, so each early return above keeps it.
  cmn.interface.ButtonSkipDischarge();
  cmn.interface.ButtonSkipReload(1);
}

std::string Minigames::PlaceInFront() const {
  const std::string item = cmn.deploy.OpenItemKey();
  // Groups as (no item, or a close-up is open) ? close-up lookup : item.
  return item.empty() || cmn.subroom.IsInSubRoom() ? cmn.subroom.PlaceInFront() : item;
}

bool Minigames::CanSkip(const std::string& place) const {
  // An unknown place, or one whose module is no `CloseUpTable`, gives null and so cannot be
  // skipped.
  const auto* table = dynamic_cast<const CloseUpTable*>(cmn.modules.FindPlace(place));
  return table && table->skip;
}

std::string Minigames::RulesName(const std::string& name) const {
  Module* module = cmn.modules.Find("mg_" + name);
  const std::string variant = module ? module->GetInfo() : std::string();
  const bool is_boss_fight = name == "bossfight" || name == "bossfight_scr";
  // For example, "bossfight" at stage 2 with the module info "x" gives "bossfight_1_x", and
  // without info "bossfight_1".
  return (is_boss_fight ? BossFightRules(name, cmn.progress.Find("win_" + name)) : name) +
         (variant.empty() ? "" : "_" + variant);
}

}  // namespace casebook
