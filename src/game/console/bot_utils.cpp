/*
 * Starts one-shot timers, copies scene objects, splits names and turns values into text for the
 * debug output. Fields gives records and lists one shape, a key with a pointer to its value, so
 * that writing and searching treat both alike. The StartTimer without a name picks one and hands
 * over to the other; LogTrace gets its text from LogTraceLine, which builds on ValueText and
 * TableString. No state is kept here between calls: the timers and copies live in the scene.
 */
#include "game/console/bot_utils.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "game/framework/log.h"
#include "game/framework/names.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/random.h"
#include "host/scene.h"

namespace casebook {
namespace {

const std::string TEMP_TIMER = "tmr_global_temp_timer_";
constexpr int TEMP_TIMER_NUMBERS = 1000;

// A record's fields and a list's items alike, each with its key ("1" for a list's first).
std::vector<std::pair<std::string, const host::Value*>> Fields(const host::Value& table) {
  // The pairs point into the table, so they must not outlive it. A plain value gives no pairs,
  // which lets callers loop without a check.
  std::vector<std::pair<std::string, const host::Value*>> fields;
  if (const auto* record = table.AsRecord()) {
    for (const auto& [key, value] : *record) fields.emplace_back(key, &value);
  } else if (const auto* list = table.AsList()) {
    for (std::size_t index = 0; index < list->size(); ++index)
      fields.emplace_back(std::to_string(index + 1), &(*list)[index]);
  }
  return fields;
}

bool IsTable(const host::Value& value) { return value.AsRecord() || value.AsList(); }

}  // namespace

std::string StartTimer(Hub& cmn, double time, host::Callback callback) {
  std::string name;
  do {
    name = TEMP_TIMER + std::to_string(cmn.engine.random.Between(1, TEMP_TIMER_NUMBERS));
  } while (cmn.scene[name].Exists());
  return StartTimer(cmn, name, time, std::move(callback));
}

std::string StartTimer(Hub& cmn, const std::string& name, double time, host::Callback callback) {
  host::Scene& scene = cmn.scene;
  // The timer's name is captured by value, to last until the timer ends; the scene is captured by
  // reference and must outlive the timer.
  scene.Create(host::Kind::Timer, name, TIMER_HOLDER).StartTimer(time, [&scene, name, callback = std::move(callback)] {
    const host::Callback run = callback;  // Deleting the timer drops this closure.
    scene[name].Delete();
    if (run) run();
  });
  return name;
}

bool CopyObj(Hub& cmn, const std::string& source, const std::string& target, host::Kind kind,
             const std::string& parent) {
  if (source.empty() || target.empty() || !cmn.scene[source].Exists()) {
    cmn.log.LogTrace(LogLevel::Error, "cannot copy the object '" + source + "' to '" + target + "'");
    return false;
  }
  const host::Object from = cmn.scene[source];
  const host::Object to = cmn.scene.Create(kind, target, parent);
  to.SetPosition(from.Position())
      .SetDepth(from.Depth())
      .SetScale(from.Scale())
      .SetAngle(from.Angle())
      .SetOffset(from.Offset())
      .SetAlpha(from.Alpha())
      .SetColor(from.GetColor())
      .SetRes(from.Res())
      .SetVisible(from.Visible())
      .SetActive(from.Active())
      .SetInput(from.Input());
  if (!from.Text().empty()) to.SetText(from.Text());
  return true;
}

std::string ValueText(const host::Value& value) {
  if (const bool* flag = value.AsBool()) return *flag ? "true" : "false";
  if (const double* number = value.AsNumber()) {
    // The bound keeps the cast within long long. Infinity passes the floor test but fails the
    // bound, and NaN fails the first comparison, so both go to snprintf.
    if (std::floor(*number) == *number && std::abs(*number) < 1e15)
      return std::to_string(static_cast<long long>(*number));
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", *number);
    return text;
  }
  if (const std::string* text = value.AsText()) return *text;
  if (IsTable(value)) return "table";
  return "nil";
}

std::string TableString(const host::Value& table, const std::string& indent) {
  std::string text = indent;
  for (const auto& [key, value] : Fields(table)) {
    if (IsTable(*value)) {
      // The nested text opens with its own indent, so with an empty indent {a: {b: 1}} gives "a ::
      // table", a tab, and then "b => 1" on a new line two tabs deep.
      text += "\n" + indent + "\t" + key + " :: " + ValueText(*value) + TableString(*value, indent + "\t");
    } else {
      text += "\n\t" + indent + key + " => " + ValueText(*value);
    }
  }
  return text;
}

std::string LogTraceLine(const std::vector<host::Value>& values) {
  // A lone value is written bare, while among several each plain one gets a "; " after it, the
  // last included: 1 and true give "1; true; ".
  if (values.size() == 1) return IsTable(values[0]) ? TableString(values[0], "\t") : ValueText(values[0]);
  std::string line;
  for (const host::Value& value : values) {
    if (IsTable(value)) {
      line += "\n" + ValueText(value) + TableString(value, "") + "\n";
    } else {
      line += ValueText(value) + "; ";
    }
  }
  return line;
}

void LogTrace(Hub& cmn, const std::vector<host::Value>& values) { cmn.engine.diagnostics.Debug(LogTraceLine(values)); }

std::vector<std::string> StringDivide(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t underscore = text.find('_'); underscore != std::string::npos; underscore = text.find('_', start)) {
    pieces.push_back(text.substr(start, underscore - start));
    start = underscore + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

Containment TableContains(const host::Value& table, const host::Value& value, bool want_key) {
  std::optional<std::string> last_key;
  for (const auto& [key, field] : Fields(table)) {
    bool match = *field == value;
    // A match inside a nested table counts for the outer key: searching {a: {b: 5}} for 5 gives
    // "a".
    for (const auto& [inner_key, inner] : Fields(*field)) match = match || *inner == value;
    if (match) last_key = key;
    if (match && !want_key) return true;
  }
  if (!want_key) return false;
  if (last_key) return *last_key;
  return 0;
}

}  // namespace casebook
