// A record as a save of an earlier build holds it, to show that today's build reads it and writes it back unchanged.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/framework/progress_record.h"
#include "host/value.h"

namespace casebook {

inline ProgressRecord RecordFromJson(const std::string& json) {
  ProgressRecord record;
  const std::optional<host::Value> value = host::ParseJson(json);
  EXPECT_TRUE(value && record.Load(*value)) << json;
  return record;
}

// The fields that are the owner's own, beside those that every record has, as JSON.
inline std::string OwnFields(const ProgressRecord& record) {
  host::Value::Record fields = *record.Save().AsRecord();
  for (const char* common :
       {"done", "start", "found", "unmark", "choose", "skiptimer", "hint_clk", "skip_clk", "time_passing", "stage"}) {
    fields.erase(common);
  }
  return host::ToJson(fields);
}

}  // namespace casebook
