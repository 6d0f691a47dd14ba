#include "game/shared/progress_record.h"

namespace casebook {
namespace {

// The marks of progress are stored as the numbers 0 and 1.
template <class A>
void Mark(A& a, const std::string& name, bool& mark) {
  int number = mark ? 1 : 0;
  a(name, number);
  if constexpr (std::is_same_v<A, host::archive::Reader>) mark = number != 0;
}

}  // namespace

template <class A>
void FoundObject::Fields(A& a) {
  a("task", task);
  a("object", object);
  a("item", item);
}

template <class A>
void MarkedTask::Fields(A& a) {
  Mark(a, "done", done);
}

template <class A>
void ProgressRecord::Fields(A& a) {
  Mark(a, "done", done);
  Mark(a, "start", start);
  a("found", found);
  a("unmark", unmark);
  a("choose", choose);
  a("skiptimer", skiptimer);
  a("hint_clk", hint_clk);
  a("skip_clk", skip_clk);
  a("time_passing", time_passing);
  a("stage", stage);
}

host::Value ProgressRecord::Save() const {
  host::Value::Record record;
  if (stored_.AsRecord()) record = *stored_.AsRecord();
  for (const OwnState& own : own_states_) {
    // An optional that has been emptied must not come back from the stored fields.
    for (const auto& [name, value] : *own.as_read.AsRecord()) record.erase(name);
    const host::Value fields = own.save(own.state);
    for (const auto& [name, value] : *fields.AsRecord()) record[name] = value;
  }

  // Most events use the two marks alone, so the other fields are left out while they hold their defaults.
  static const host::Value DEFAULTS = host::ToValue(ProgressRecord{});
  const host::Value fields = host::ToValue(*this);
  for (const auto& [name, value] : *fields.AsRecord()) {
    if (name == "done" || name == "start" || value != *DEFAULTS.Find(name)) {
      record[name] = value;
    } else {
      record.erase(name);
    }
  }
  return record;
}

bool ProgressRecord::Load(const host::Value& stored) {
  *this = {};
  if (!host::FromValue(stored, *this)) return false;
  stored_ = stored;
  return true;
}

}  // namespace casebook
