/*
 * Turns the words of an expectation into a function that checks a player's game and can be called
 * repeatedly. The words are read once, up front, into a closure; the game is looked at only when
 * that closure runs, so each call sees the state of that moment. A check answers with a finding,
 * and the outcome is an empty string when it is as wanted, or else the fact as the complaint. The
 * closures refer to the player without owning it, so the player must outlive them.
 */
#include "playtest/conditions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "game/app/mod_common.h"
#include "game/framework/mod_room.h"
#include "playtest/player.h"
#include "playtest/queries.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using host::Value;

// An absolute margin, whatever the size of the numbers: 1.0005 matches 1, 1.002 does not.
constexpr double TOLERANCE = 1e-3;
constexpr std::size_t MAX_KEYS_SHOWN = 40;

// `fact` says how things are, whether or not that is what was asked.
struct Finding {
  std::optional<bool> holds;  // Neither way, when the question makes no sense.
  std::string fact;
};
using Condition = std::function<Finding()>;

// Flags and numbers stand for each other, as 1 and 0.
std::optional<double> NumberOf(const Value& value) {
  if (const bool* flag = value.AsBool()) return *flag ? 1 : 0;
  if (const double* number = value.AsNumber()) return *number;
  return std::nullopt;
}

// Text is compared as it stands, without JSON quotes. Anything else is compared with the expected
// text read as JSON, so true matches 1, and text that is not JSON matches nothing.
bool Matches(const Value& actual, const std::string& expected_text) {
  if (const std::string* text = actual.AsText()) return *text == expected_text;
  const std::optional<Value> expected = host::ParseJson(expected_text);
  if (!expected) return false;
  if (NumberOf(actual) && NumberOf(*expected)) return std::abs(*NumberOf(actual) - *NumberOf(*expected)) <= TOLERANCE;
  return actual == *expected;
}

std::string KeysOf(const Value::Record& record) {
  if (record.size() > MAX_KEYS_SHOWN) return std::to_string(record.size()) + " others";
  std::vector<std::string> keys;
  for (const auto& [key, value] : record) keys.push_back(key);
  return keys.empty() ? "nothing" : Join(keys);
}

// A field of a record, or an item of a list, counted from 0.
const Value* Member(const Value& value, const std::string& key) {
  const Value::List* list = value.AsList();
  if (!list) return value.Find(key);
  const std::optional<double> index = ParseNumber(key);
  // The range is checked before the cast, which is undefined for a number that does not fit. A
  // fraction is cut off: 2.7 gives item 2.
  return index && *index >= 0 && *index < static_cast<double>(list->size()) ? &(*list)[static_cast<std::size_t>(*index)]
                                                                            : nullptr;
}

Finding CheckRoom(const Player& player, const std::string& room) {
  const std::string current = player.game().hub() ? player.hub().room.GetCurrentRoom() : "";
  return {current == room, current.empty() ? "no room is on screen" : "the room on screen is " + current};
}

Finding CheckDone(const Player& player, const std::string& event) {
  casebook::SavedState& state = player.game().ox_global();
  // An event missing from the current progress is not the same as one not done: it gives a finding
  // that holds neither way.
  const casebook::ProgressRecord* record = state.Current().Find(event);
  if (!record) return {std::nullopt, "the progress \"" + NameOf(state.currentprogress) + "\" has no event " + event};
  return {record->done, event + (record->done ? " is done" : record->start ? " is started, not done" : " is not done")};
}

Finding CheckHas(const Player& player, const std::string& item) {
  return {player.Has(item), "the inventory holds " + host::ToJson(Where(player)["inventory"])};
}

Finding CheckCursor(const Player& player, const std::string& cursor) {
  const std::string shown = CursorName(player);
  return {shown == cursor, "the cursor is " + (shown.empty() ? "none yet" : shown)};
}

Finding CheckState(const Player& player, const std::string& path, const std::string& expected) {
  const Value state = State(player);
  // The pointer walks into the local copy of the state, which must therefore live until the last
  // line.
  const Value* value = &state;
  for (std::size_t begin = 0; begin <= path.size();) {
    // After the last dot find gives npos, which min turns into the length. For "a.2.b" the keys
    // are a, 2 and b; begin then becomes 6, past the length of 5, and the loop ends.
    const std::size_t end = std::min(path.find('.', begin), path.size());
    const Value* member = Member(*value, path.substr(begin, end - begin));
    if (!member) {
      const std::string others = value->AsRecord() ? " (there is: " + KeysOf(*value->AsRecord()) + ")" : "";
      // A member missing anywhere on the path counts as null, so expecting null holds both for a
      // null value and for an absent one. The fact names the path only as far as the first missing
      // key.
      return {expected == "null", "the state has no " + path.substr(0, end) + others};
    }
    value = member;
    begin = end + 1;
  }
  return {Matches(*value, expected), path + " is " + host::ToJson(*value)};
}

Finding CheckProperty(const Player& player, const std::string& object, const std::string& property,
                      const std::string& expected) {
  const Value properties = Get(player, object);
  const bool exists = !properties.IsNull();
  // Must come before the test for a missing object, or "exists false" could never hold.
  if (property == "exists") return {Matches(exists, expected), object + (exists ? " exists" : " is missing")};
  // An ordinary mismatch, so "not" in front of a condition on a missing object holds.
  if (!exists) return {false, object + " is missing"};
  const Value* value = properties.Find(property);
  // Not a mere mismatch, or "not" with a misspelt property could never fail.
  if (!value) throw Failure(object + " has no \"" + property + "\"; it has " + KeysOf(*properties.AsRecord()));
  return {Matches(*value, expected), object + "." + property + " is " + host::ToJson(*value)};
}

Condition ReadCondition(Words& words, const Player& player) {
  const std::string kind = words.Take("a condition");
  if (kind == "room") return [&player, room = words.Take("a room")] { return CheckRoom(player, room); };
  if (kind == "done") return [&player, event = words.Take("an event")] { return CheckDone(player, event); };
  if (kind == "has") return [&player, item = words.Take("an item")] { return CheckHas(player, item); };
  if (kind == "cursor") return [&player, cursor = words.Take("a cursor")] { return CheckCursor(player, cursor); };
  if (kind == "state") {
    // Taken in a statement of its own, because the order in which a lambda's captures are
    // initialised is unspecified, and the path must be taken before the rest.
    const std::string path = words.Take("a path");
    return [&player, path, value = words.TakeRest("a value")] { return CheckState(player, path, value); };
  }
  // The last dot divides the word, so an object's name may hold dots itself: "a.b.x" asks for
  // property x of object a.b.
  const std::size_t dot = kind.rfind('.');
  if (dot == std::string::npos) {
    throw Failure("\"" + kind + "\" is no condition; there are room, done, has, cursor, state and OBJECT.PROPERTY");
  }
  return [&player, object = kind.substr(0, dot), property = kind.substr(dot + 1), value = words.TakeRest("a value")] {
    return CheckProperty(player, object, property, value);
  };
}

}  // namespace

std::function<std::string()> ReadExpectation(Words& words, const Player& player) {
  const bool wanted = !words.TakeIf("not");
  const Condition condition = ReadCondition(words, player);
  // Words left over are refused while reading, before any check has run.
  words.RequireEnd();
  return [wanted, condition] {
    const Finding finding = condition();
    // An empty optional equals neither true nor false, so a question that makes no sense fails
    // with "not" and without it.
    return finding.holds == wanted ? std::string() : finding.fact;
  };
}

}  // namespace playtest
