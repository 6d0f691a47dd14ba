#include "playtest/use_check.h"

#include <algorithm>
#include <utility>

#include "game/app/mod_common.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "playtest/failure.h"
#include "playtest/player.h"
#include "playtest/queries.h"
#include "playtest/words.h"

namespace playtest {
namespace {

// Below this, what fades in or out cannot be read.
constexpr double READABLE = 0.5;
// What fades in is done with it at full strength; the little below that allows for rounding.
constexpr double FADED_IN = 0.99;
// How long a new line has to stand fully faded in to have been seen: long enough for an eye that was on the picture
// to move to it and take in its first words, after which a line that stays can be read to the end. A line the player
// takes away sooner by their own press was before their eyes as they chose to.
constexpr double READ_TIME = 1;
// How long after a use is done its answer may still come, once the input is free again. An answer that the player
// has to wait longer for comes too late to be taken for one.
constexpr double ANSWER_TIME = 3;
constexpr std::size_t PRESSES_KEPT = 3;

const std::string INPUT_BLOCKER = "obj_int_lock";
const std::string ITEM_PREFIX = "inv_";

template <class Range>
bool HasNew(const Range& now, const Range& before) {
  return std::ranges::any_of(now, [&](const auto& one) { return std::ranges::find(before, one) == before.end(); });
}

}  // namespace

Sight UseCheck::Look() const {
  Sight sight;
  host::DrawList list;
  player_.engine().Draw(list);
  for (const host::DrawItem& item : list.items) {
    if (item.alpha <= 0) continue;
    std::string read;
    if (const auto* text = std::get_if<host::DrawText>(&item.what); text && !text->text.empty()) {
      read = text->text;
    } else if (const auto* picture = std::get_if<host::DrawPicture>(&item.what);
               picture && !picture->picture->stand_in.caption.empty()) {
      read = picture->picture->stand_in.caption;
    }
    if (read.empty()) continue;
    if (item.alpha >= FADED_IN) sight.steady.insert(read);
    if (item.alpha >= READABLE) sight.texts.insert(read);
    sight.drawn.insert(std::move(read));
  }
  if (const casebook::Hub* hub = player_.game().hub()) {
    sight.room = hub->room.GetCurrentRoom();
    sight.close_ups = hub->subroom.list_zz();
    sight.item_view = hub->interface.GetCurrentInv();
    sight.inventory = hub->interface.InventoryItems();
    for (const auto& [event, record] : hub->ox_global.Current().events) {
      if (event.starts_with("win_") && (record.start || record.done)) sight.puzzles.insert(event);
    }
  }
  return sight;
}

// A line that the log has, but that never stood on screen, is no answer: only what is drawn is looked at. As the
// player acts again, a line still up, or on its way up, is one that their own press cuts short; what comes in that
// frame answers the press, not the use.
bool UseCheck::Answers(Pending& use, bool over) const {
  if (over) return use.in_sight && !use.late;
  const Sight now = Look();
  const Sight& before = use.before;
  const casebook::Hub& hub = *player_.game().hub();
  const bool closed = std::ranges::any_of(before.close_ups, [&](const std::string& one) {
    return std::ranges::find(now.close_ups, one) == now.close_ups.end();
  });
  if (!use.told && (closed || (!before.item_view.empty() && now.item_view != before.item_view))) {
    use.closed_first = true;
  }
  const bool held =
      Get(player_, INPUT_BLOCKER)["input"] == host::Value(true) || !hub.interface.GetDialogVideoActive().empty();
  if (use.closed_first && !hub.subroom.IsAnim() && held) use.went_on = true;
  use.in_sight = HasNew(now.drawn, before.texts);
  if (use.in_sight && !use.told && use.closed_first && !use.went_on) use.late = true;
  use.told = use.told || use.in_sight;
  std::erase_if(use.shown_since, [&](const auto& text) { return !now.steady.contains(text.first); });
  for (const std::string& text : now.steady) {
    if (!before.texts.contains(text)) use.shown_since.try_emplace(text, player_.Time());
  }
  const bool read =
      std::ranges::any_of(use.shown_since, [&](const auto& text) { return player_.Time() - text.second >= READ_TIME; });
  return (read && !use.late) || now.room != before.room || HasNew(now.close_ups, before.close_ups) ||
         (!now.item_view.empty() && now.item_view != before.item_view) || HasNew(now.inventory, before.inventory) ||
         HasNew(now.puzzles, before.puzzles);
}

void UseCheck::Rebase(const casebook::Hub* hub) {
  // A use that a level switch follows has opened another place.
  pending_.clear();
  at_presses_.clear();
  hub_ = hub;
  done_.clear();
  if (!hub) return;
  progress_ = casebook::NameOf(hub->ox_global.currentprogress);
  for (const auto& [event, record] : hub->ox_global.Current().events) {
    if (record.done && event.starts_with("use_")) done_.insert(event);
  }
}

void UseCheck::AfterFrame() {
  const casebook::Hub* hub = player_.IsRunning() ? player_.game().hub() : nullptr;
  if (hub != hub_ || (hub && casebook::NameOf(hub->ox_global.currentprogress) != progress_)) {
    Judge(true);
    return Rebase(hub);
  }
  if (!hub) return;

  const bool pressed = player_.engine().pointer.IsDown();
  const bool turned = pressed != pressed_;
  pressed_ = pressed;
  // Whether a thing of the bar was carried up to this press or release, the one that began any use done now: only what
  // is dropped from the bar is a use of an item, not a piece that a puzzle has moved into its place.
  if (turned) dropped_item_ = std::exchange(carried_item_, false);
  // The player acts again: whatever comes now answers that.
  if (turned) Judge(true);
  // The press or release that began a use is the last one before it is done, or the one in this very frame.
  const std::size_t back = turned ? 1 : 2;
  for (const auto& [event, record] : hub->ox_global.Current().events) {
    if (!record.done || !event.starts_with("use_") || !done_.insert(event).second) continue;
    if (!dropped_item_) continue;
    // Where no lines are shown, as in the hardcore mode, a line would be the answer that is left out.
    if (!hub->ox_global.IsOn(casebook::Help::Text)) continue;
    const Sight before = at_presses_.size() >= back ? at_presses_[at_presses_.size() - back] : Sight{};
    pending_.push_back({event, before, player_.Time()});
  }
  if (player_.engine().pointer.Dragged().starts_with(ITEM_PREFIX)) carried_item_ = true;
  if (turned) {
    at_presses_.push_back(Look());
    if (at_presses_.size() > PRESSES_KEPT) at_presses_.erase(at_presses_.begin());
  }
  Judge(false);
}

void UseCheck::Judge(bool over) {
  if (pending_.empty()) return;
  const casebook::Hub* hub = player_.IsRunning() ? player_.game().hub() : nullptr;
  const bool waiting = hub && Get(player_, INPUT_BLOCKER)["input"] == host::Value(true);
  std::erase_if(pending_, [&](Pending& use) {
    if (!hub || hub != hub_) return true;
    if (Answers(use, over)) return true;
    // A line that is still being read has come in time.
    if (!over && (waiting || player_.Time() - use.since < ANSWER_TIME || !use.shown_since.empty())) return false;
    (use.late ? late_ : silent_)
        .push_back(use.use + " at " + FormatNumber(use.since) + " s in " +
                   (use.before.room.empty() ? "no room" : use.before.room));
    return true;
  });
}

void UseCheck::AfterLine() {
  if (!late_.empty()) {
    const std::string uses = Join(late_);
    late_.clear();
    silent_.clear();
    throw Failure("a use told the player what it did only as its close-up closed, or after: " + uses);
  }
  if (silent_.empty()) return;
  const std::string uses = Join(silent_);
  silent_.clear();
  throw Failure("a use succeeded without telling the player anything: " + uses);
}

}  // namespace playtest
