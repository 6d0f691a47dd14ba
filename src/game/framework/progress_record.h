// What is saved about one event of the story.
#pragma once

#include <any>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/archive.h"

namespace casebook {

struct FoundObject {
  std::string task;
  std::string object;
  std::optional<std::string> item{};  // In place of the task, for a find of the item panel.

  template <class A>
  void Fields(A& a);
};

struct MarkedTask {
  bool done = false;  // No longer shown as marked.

  template <class A>
  void Fields(A& a);
};

class ProgressRecord {
 public:
  bool done = false;
  bool start = false;

  // The rest is for `win_` records.
  std::vector<FoundObject> found;  // In the order of finding.
  std::map<std::string, MarkedTask> unmark;
  std::string choose;    // The kind of a half-open pair, to which the hint then keeps.
  double skiptimer = 0;  // The part of the skip recharge that is still to run.
  bool hint_clk = false;
  bool skip_clk = false;
  double time_passing = 0;  // Seconds played.
  int stage = 0;            // Of a boss fight.

  // The owner's own state: any struct with a `Fields` function, whose field names differ from those above. It is read
  // from the save on first use, with the struct's defaults for what is missing, and kept as it is by levels that never
  // ask for it. The reference holds until the record is replaced.
  template <class Own>
  Own& State() {
    for (OwnState& own : own_states_) {
      if (Own* state = std::any_cast<Own>(&own.state)) return *state;
    }
    Own state{};
    static_cast<void>(host::FromValue(stored_, state));  // A state that makes no sense starts afresh.
    const auto save = [](const std::any& own) { return host::ToValue(std::any_cast<const Own&>(own)); };
    own_states_.push_back({state, save, host::ToValue(state)});
    return std::any_cast<Own&>(own_states_.back().state);
  }

  host::Value Save() const;
  void Write(host::JsonWriter& json) const;  // What `Save` gives, as JSON.
  [[nodiscard]] bool Load(const host::Value& stored);
  template <class A>
  void Fields(A& a);

 private:
  struct OwnState {
    std::any state;
    host::Value (*save)(const std::any&);
    host::Value as_read;  // Tells which of the stored fields are this state's.
  };

  host::Value stored_;
  std::list<OwnState> own_states_;
};

}  // namespace casebook
