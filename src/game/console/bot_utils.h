// The small utilities that the debug console offers its auto-play bot: one-shot timers, copies of objects, and
// records written out for the debug output.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"
#include "host/object.h"
#include "host/value.h"

namespace casebook {

// A one-shot timer under the framework's timer hub, deleted as it ends and before its callback runs. Without a name
// it takes a free one, "tmr_global_temp_timer_" and a number from 1 to 1000. Gives the timer's name.
std::string StartTimer(Hub& cmn, double time, host::Callback callback);
std::string StartTimer(Hub& cmn, const std::string& name, double time, host::Callback callback);

// Makes `target` as an object of that kind with every property of `source`, under `parent` when one is given. False,
// with a line in the levelled log, when a name is missing.
bool CopyObj(Hub& cmn, const std::string& source, const std::string& target, host::Kind kind = host::Kind::Picture,
             const std::string& parent = {});

// A value as the debug output writes it: whole numbers without a point, flags as "true" and "false".
std::string ValueText(const host::Value& value);
// The indent, then a line for each field: a nested record as its key, " :: " and its own lines one tab deeper, any
// other value as a tab, the indent, its key, " => " and its text.
std::string TableString(const host::Value& table, const std::string& indent);
// One line of any number of values: see the console's trace.
std::string LogTraceLine(const std::vector<host::Value>& values);
void LogTrace(Hub& cmn, const std::vector<host::Value>& values);

// The pieces between underscores, empty ones included: "a__b" gives "a", "", "b".
std::vector<std::string> StringDivide(const std::string& text);

// Whether the value is among the record's or list's values, or those of the records and lists it holds (one level
// deep). With `want_key`, the key of the last match instead, or 0 when there is none.
using Containment = std::variant<bool, std::string, int>;
Containment TableContains(const host::Value& table, const host::Value& value, bool want_key = false);

}  // namespace casebook
