#include "game/framework/progress_record.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace casebook {
namespace {

template <class T>
bool IsBlank(const T& field) {
  if constexpr (std::is_arithmetic_v<T>) {
    return field == T{};
  } else {
    return field.empty();
  }
}

// Most events use the two marks alone, so their other fields are left out while they are blank, as each starts. The
// record that it writes to holds none of these fields yet.
struct SparseWriter {
  host::Value::Record& record;

  template <class T>
  void operator()(const std::string& name, const T& field) {
    if (!IsBlank(field)) record[name] = host::ToValue(field);
  }
};

// The same, straight into JSON.
struct SparseJsonWriter {
  host::JsonWriter& json;

  template <class T>
  void operator()(std::string_view name, const T& field) {
    if (IsBlank(field)) return;
    json.Key(name);
    host::archive::Write(field, json);
    json.Comma();
  }
};

// The marks of progress are always stored, as the numbers 0 and 1.
void Mark(SparseWriter& writer, const std::string& name, bool mark) { writer.record[name] = mark ? 1 : 0; }

void Mark(SparseJsonWriter& writer, std::string_view name, bool mark) {
  writer.json.Key(name);
  writer.json.Number(mark ? 1 : 0);
  writer.json.Comma();
}

template <class A>
void Mark(A& a, const std::string& name, bool& mark) {
  int number = mark ? 1 : 0;
  a(name, number);
  if constexpr (std::is_same_v<A, host::archive::Reader>) mark = number != 0;
}

// Gathers the names of the fields that a record stores for itself.
struct FieldNames {
  std::set<std::string, std::less<>> names;

  template <class T>
  void operator()(const std::string& name, const T&) {
    names.insert(name);
  }
};

}  // namespace

// The fields of these are listed in the order of their names, as a saved record has them, so that the JSON writer
// need not sort them.
template <class A>
void FoundObject::Fields(A& a) {
  a("item", item);
  a("object", object);
  a("task", task);
}

template <class A>
void MarkedTask::Fields(A& a) {
  Mark(a, "done", done);
}

template <class A>
void ProgressRecord::Fields(A& a) {
  a("choose", choose);
  Mark(a, "done", done);
  a("found", found);
  a("hint_clk", hint_clk);
  a("skip_clk", skip_clk);
  a("skiptimer", skiptimer);
  a("stage", stage);
  Mark(a, "start", start);
  a("time_passing", time_passing);
  a("unmark", unmark);
}

host::Value ProgressRecord::Save() const {
  host::Value::Record record;
  const host::Value::Record* stored = stored_.AsRecord();
  record.reserve((stored ? stored->size() : 0) + 2);  // With the two marks, which every event has.
  if (stored) record = *stored;
  for (const OwnState& own : own_states_) {
    // An optional that has been emptied must not come back from the stored fields.
    for (const auto& [name, value] : *own.as_read.AsRecord()) record.erase(name);
    const host::Value fields = own.save(own.state);
    for (const auto& [name, value] : *fields.AsRecord()) record[name] = value;
  }

  SparseWriter writer{record};
  const_cast<ProgressRecord&>(*this).Fields(writer);  // A writer only reads.
  return record;
}

// Of two fields of a name the writer keeps the first, so they come in the reverse of the order in which `Save` sets
// them: its own fields, the owners' states from the last, and what the file held that no owner has read.
void ProgressRecord::Write(host::JsonWriter& json) const {
  json.OpenRecord();
  SparseJsonWriter writer{json};
  const_cast<ProgressRecord&>(*this).Fields(writer);  // A writer only reads.
  const auto read_by_later = [](auto own, auto end, const std::string& name) {
    return std::any_of(own, end, [&](const OwnState& later) { return later.as_read.AsRecord()->contains(name); });
  };
  for (auto own = own_states_.rbegin(); own != own_states_.rend(); ++own) {
    const host::Value fields = own->save(own->state);
    for (const auto& [name, value] : *fields.AsRecord()) {
      // A later owner that had read the field has taken it away.
      if (read_by_later(own.base(), own_states_.end(), name)) continue;
      json.Key(name);
      json.Write(value);
      json.Comma();
    }
  }
  if (const host::Value::Record* stored = stored_.AsRecord()) {
    for (const auto& [name, value] : *stored) {
      if (read_by_later(own_states_.begin(), own_states_.end(), name)) continue;
      json.Key(name);
      json.Write(value);
      json.Comma();
    }
  }
  json.CloseRecord();
}

bool ProgressRecord::Load(const host::Value& stored) {
  *this = {};
  if (!host::FromValue(stored, *this)) return false;
  // What the fields above hold is saved from them: only the owners' states are kept as they were read.
  static const std::set<std::string, std::less<>> FIELD_NAMES = [] {
    FieldNames gather;
    ProgressRecord().Fields(gather);
    return gather.names;
  }();
  host::Value::Record others;
  for (const auto& [name, value] : *stored.AsRecord()) {
    if (!FIELD_NAMES.contains(name)) others.emplace(name, value);
  }
  stored_ = std::move(others);
  return true;
}

}  // namespace casebook
