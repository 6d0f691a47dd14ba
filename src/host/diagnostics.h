// The debug output, and the host's record of what went wrong in silence.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

class Diagnostics {
 public:
  enum class Kind {
    // What happened.
    Debug,
    Sound,
    Narration,
    Bridge,
    // What should not have.
    ScriptError,
    UnknownName,
    UnknownSequence,
    UnknownText,
    UnknownEvent
  };
  struct Entry {
    Kind kind;
    std::string text;

    bool IsFault() const { return kind >= Kind::ScriptError; }
    bool IsError() const;      // A script error, or a line of `Error`.
    std::string Told() const;  // As a line of the debug output: a debug line as it is, anything else with its kind.
  };

  void Debug(const std::string& line) { Record(Kind::Debug, line); }
  void Error(const std::string& line);  // A debug line that concerns the player too, such as a failed save.
  void Record(Kind kind, const std::string& text);

  // Entries are handed on, not kept: a game that nobody listens to does not grow. Only the first few wait for the
  // first listener, since the engine reports unreadable settings before anyone can listen.
  using Listener = std::function<void(const Entry&)>;
  void Listen(Listener listener);

  // From now on every debug line, errors included, goes to `output` alone and no longer reaches the listeners; what
  // the host records of sounds, narration, the bridge and faults still does. It lasts until the next replacement.
  using Output = std::function<void(const std::string&)>;
  void ReplaceDebugOutput(Output output);

 private:
  std::vector<Listener> listeners_;
  Output debug_output_;
  std::vector<Entry> unheard_;
};

}  // namespace host
