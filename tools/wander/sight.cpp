/*
 * Answers questions about the running game by reading its hub, its scene and its saved state
 * afresh at each call, and changes none of them. The simple checks on single objects carry the
 * larger searches: what can be pressed in a room, and which passage leads towards another. Names
 * tie it together, as prefixes tell places from things, and passages and pieces are found by
 * composing their names.
 */
#include "wander/sight.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "game/app/mod_common.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "host/pointer.h"
#include "host/scene.h"
#include "playtest/player.h"
#include "wander/chapters.h"

namespace wander {
namespace {

using casebook::GetObjectName;
using casebook::GetObjectPrefix;

const std::string SPARKLES = "int_effects_impl";
const std::string SPARKLE_OF = "anm_int_effects_ho_hint_";
const std::string SPARKLE_TIMER_OF = "tmr_int_effects_ho_hint_";
constexpr double FRESH_SPARKLE_TIME = 2.9;  // Left on its timer.

// These are where `IsSwitchedOn` stops climbing.
bool IsPlace(const std::string& name) {
  const std::string prefix = GetObjectPrefix(name);
  return prefix == "rm" || prefix == "zz" || prefix == "ho" || prefix == "mg" || prefix == "deploy" || prefix == "int";
}

// An object without a name is "#<number>@<file>:<line>", and its number differs from launch to launch.
std::string LastingName(const std::string& name) {
  return name.starts_with('#') ? name.substr(name.find('@') + 1) : name;
}

}  // namespace

const casebook::Hub& Sight::cmn() const { return player_.hub(); }
host::Object Sight::operator[](const std::string& name) const { return player_.engine().scene[name]; }

host::Inspector::Spot Sight::HitSpot(const std::string& name) const {
  return host::Inspector(player_.engine()).FindHitSpot(name);
}

host::Vec2 Sight::Middle(const std::string& name) const {
  // Where no shown spot is found, the object's own position has to do.
  return host::Inspector(player_.engine()).FindShownSpot(name).point.value_or((*this)[name].StagePosition());
}

std::string Sight::ObjectAt(host::Vec2 point) const { return player_.engine().pointer.HitTest(point); }

bool Sight::IsIn(const Chapter& chapter) const { return cmn().level.Name() == chapter.level; }
bool Sight::HasHandedOver(const Chapter& chapter) const {
  // The menu may have another story in play, whose ending says nothing of this one.
  const casebook::CommonRecord& common = cmn().ox_global.progress[chapter.progress].common;
  // A chapter with no next level ends with the game won, any other once the save names the next
  // level.
  return chapter.next_level.empty() ? common.gamewin : common.chapter == chapter.next_level;
}
bool Sight::IsInStoryRoom() const { return cmn().game.HasRoom(Room()); }
bool Sight::IsInSearchScene() const { return GetObjectPrefix(Room()) == "ho"; }

bool Sight::IsBusy() const { return cmn().interface.IsLocked() || cmn().room.IsSwitching() || cmn().subroom.IsAnim(); }

std::string Sight::Room() const { return cmn().room.GetCurrentRoom(); }

bool Sight::IsDone(const std::string& event) const {
  // An event without a record counts as not done.
  const casebook::ProgressRecord* record = cmn().ox_global.Current().Find(event);
  return record && record->done;
}

NameSet Sight::DoneEvents() const {
  NameSet done;
  for (const auto& [event, record] : cmn().ox_global.Current().events) {
    if (record.done) done.insert(event);
  }
  return done;
}

std::size_t Sight::Achieved() const {
  std::size_t achieved = 0;
  // A done event adds one, and so does each thing found in it: done with three finds makes 4.
  for (const auto& [event, record] : cmn().ox_global.Current().events) achieved += record.done + record.found.size();
  // The pieces of the hunt's tasks are kept apart from its events.
  for (const auto& [room, tasks] : cmn().ox_global.secret.location) {
    for (const auto& [task, taken] : tasks) achieved += std::ranges::count(taken, true);
  }
  return achieved;
}

NameSet Sight::Inventory() const {
  const std::vector<std::string> items = cmn().interface.InventoryItems();
  return {items.begin(), items.end()};
}

NameSet Sight::TakenPieces() const {
  NameSet pieces;
  for (const auto& [room, tasks] : cmn().ox_global.secret.location) {
    for (const auto& [task, taken] : tasks) {
      // The last of the secret tasks is passed over, as the condition fails at once for it. Names
      // count from 1 and the list from 0, so taken[1] of task "coin" in a room named "hall" gives
      // "spr_hall_coin_2".
      for (std::size_t number = 1; task != casebook::SECRET_TASKS.back().name && number <= taken.size(); ++number) {
        if (taken[number - 1]) pieces.insert("spr_" + GetObjectName(room) + "_" + task + "_" + std::to_string(number));
      }
    }
  }
  return pieces;
}

// Looks at the object's own switch only; `IsSwitchedOn` also asks its parents.
bool Sight::TakesInput(const std::string& name) const { return (*this)[name].Exists() && (*this)[name].Input(); }

// Climbs from the object through its parents, and one that is hidden or takes no input switches
// off all below it. The climb ends before the place itself, so a passage in a room the player is
// not in can count as switched on, which the search in `PassageTowards` depends on.
bool Sight::IsSwitchedOn(const std::string& name) const {
  if (!(*this)[name].Exists()) return false;
  for (std::string at = name; !at.empty() && !IsPlace(at); at = (*this)[at].Parent()) {
    if (!(*this)[at].Visible() || !(*this)[at].Input()) return false;
  }
  return true;
}

NameSet Sight::Pressable(const std::string& room) const {
  NameSet pressable;
  for (const std::string& name : (*this)[room].Children()) {
    const host::Object object = (*this)[name];
    // Skips the children too, since nothing inside a hidden or switched-off object can be pressed.
    // An object that is merely without a handler is still searched.
    if (!object.Visible() || !object.Input()) continue;
    if (object.Handler(host::Event::Press) || object.Draggable()) pressable.insert(LastingName(name));
    pressable.merge(Pressable(name));
  }
  return pressable;
}

// Searches breadth first, so the way found has the fewest passages, and hands on the first passage
// of each way: for a room reached through the hall, the answer is the passage to the hall. Empty
// both when the player is already there and when no way is open.
std::string Sight::PassageTowards(const std::string& room) const {
  std::deque<std::pair<std::string, std::string>> reached{{Room(), ""}};  // Each with its first passage.
  NameSet seen{Room()};
  for (; !reached.empty(); reached.pop_front()) {
    const auto [from, first] = reached.front();
    if (from == room) return first;
    for (const casebook::ModuleRow& to : cmn().game.rooms) {
      const std::string passage = "grm_" + GetObjectName(from) + "_" + GetObjectName(to.name);
      // The passage is tested first: otherwise a closed one would mark its room as seen and hide
      // an open way to it from elsewhere.
      if (IsSwitchedOn(passage) && seen.insert(to.name).second) {
        reached.emplace_back(to.name, first.empty() ? passage : first);
      }
    }
  }
  return {};
}

std::vector<std::string> Sight::Sparkling() const {
  std::vector<std::string> objects;
  for (const std::string& sparkle : (*this)[SPARKLES].Children()) {
    if (!sparkle.starts_with(SPARKLE_OF)) continue;
    const std::string object = sparkle.substr(SPARKLE_OF.size());
    // Only sparkles with more than this left on their timer count, so older ones still on screen
    // are left out.
    if ((*this)[SPARKLE_TIMER_OF + object].Time() > FRESH_SPARKLE_TIME) objects.push_back(object);
  }
  return objects;
}

}  // namespace wander
