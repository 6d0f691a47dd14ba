/*
 * Turns the state of a played game into plain values, for the script language to answer with, and
 * into the text that follows a failure. Each function reads afresh through the `Player`, since a
 * restart or a level switch replaces the objects behind it. `Log` uses up the entries it returns,
 * while `DescribeSituation` reads the history instead and so leaves the log for others to take.
 */
#include "playtest/queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/app/mod_common.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hints.h"
#include "host/archive.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "playtest/player.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using host::Value;

constexpr std::size_t MAX_TARGETS_SHOWN = 30;
constexpr std::size_t LOG_ENTRIES_SHOWN = 6;
const std::string INPUT_BLOCKER = "obj_int_lock";

// Fields that are empty are left out, so a hint shows only what it names. `TYPES` is indexed by
// the number of the entry's type: its words must stand in the order of that enum, and a type
// beyond the last makes `at` throw.
Value Describe(const casebook::HintEntry& entry) {
  using casebook::HintEntry;
  static constexpr std::array TYPES{"get", "use", "click", "win", "get_secret"};
  static constexpr std::pair<const char*, std::string HintEntry::*> FIELDS[]{
      {"get_obj", &HintEntry::get_obj},       {"inv_obj", &HintEntry::inv_obj}, {"use_place", &HintEntry::use_place},
      {"use_place2", &HintEntry::use_place2}, {"room", &HintEntry::room},       {"zz", &HintEntry::zz},
      {"zz_gate", &HintEntry::zz_gate},       {"subzz", &HintEntry::subzz},     {"subzz_gate", &HintEntry::subzz_gate}};
  Value record;
  record["type"] = TYPES.at(static_cast<std::size_t>(entry.type));
  for (const auto& [name, field] : FIELDS) {
    if (!(entry.*field).empty()) record[name] = entry.*field;
  }
  return record;
}

}  // namespace

Value State(const Player& player) { return player.game().StateAsSaved(); }

// Without a level the keys stay the same, with empty texts and lists in them, so a reader need not
// test for a missing key.
Value Where(const Player& player) {
  const casebook::Hub* hub = player.game().hub();
  Value where;
  where["level"] = hub ? hub->level.Name() : "";
  where["room"] = hub ? hub->room.GetCurrentRoom() : "";
  where["closeups"] = hub ? host::ToValue(hub->subroom.list_zz()) : Value::List();
  where["item_view"] = hub ? hub->interface.GetCurrentInv() : "";
  where["locked"] = Get(player, INPUT_BLOCKER)["input"] == Value(true);
  where["inventory"] = hub ? host::ToValue(hub->interface.InventoryItems()) : Value::List();
  return where;
}

std::string CursorName(const Player& player) {
  const host::Pointer::Cursor* cursor = player.engine().pointer.CurrentCursor();
  if (!cursor) return "";
  return cursor->picture.empty() ? "hidden" : std::filesystem::path(cursor->picture).stem().string();
}

Value Get(const Player& player, const std::string& object) { return host::Inspector(player.engine()).Describe(object); }

Value Targets(const Player& player) {
  Value::List targets;
  for (const host::Inspector::Target& target : player.Targets()) {
    targets.emplace_back(Value::Record{
        {"name", target.name}, {"x", target.point.x}, {"y", target.point.y}, {"draggable", target.draggable}});
  }
  return targets;
}

Value Next(const Player& player) {
  // `Player::hub` throws while no level runs, so the game's own pointer is tested first. A null
  // value then stands both for no level and for no next step.
  const std::optional<casebook::NextStep> step = player.game().hub() ? player.hub().hints.Next() : std::nullopt;
  if (!step) return {};
  return Value::Record{{"event", step->event}, {"hint", Describe(step->entry)}};
}

Value Log(Player& player) {
  Value::List entries;
  for (const LogEntry& entry : player.TakeLog()) {
    entries.emplace_back(
        Value::Record{{"time", RoundToMilli(entry.time)}, {"kind", entry.KindName()}, {"text", entry.text}});
  }
  return entries;
}

std::string DescribeSituation(const Player& player) {
  std::string text = "  at " + FormatNumber(player.Time()) + " s: " + host::ToJson(Where(player));
  if (const Value next = Next(player); !next.IsNull()) text += "\n  the hint leads to: " + host::ToJson(next);

  std::vector<std::string> names;
  for (const host::Inspector::Target& target : player.Targets()) {
    if (target.has_handler || target.draggable) names.push_back(target.name);
  }
  // With 31 names the first 30 stay and "..." stands for the rest; exactly 30 are shown as they
  // are.
  if (names.size() > MAX_TARGETS_SHOWN) {
    names.resize(MAX_TARGETS_SHOWN);
    names.emplace_back("...");
  }
  text += "\n  within reach: " + (names.empty() ? "nothing" : Join(names));

  const std::vector<LogEntry>& history = player.History();
  // The subtraction cannot drop below zero, which would wrap around in an unsigned number: a
  // history of 4 entries starts at 0, one of 10 at 4, to show the last 6.
  for (std::size_t i = history.size() - std::min(history.size(), LOG_ENTRIES_SHOWN); i < history.size(); ++i) {
    text += "\n  log at " + FormatNumber(history[i].time) + " s, " + history[i].ToString();
  }
  return text;
}

}  // namespace playtest
