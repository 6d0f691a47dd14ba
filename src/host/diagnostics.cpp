/*
 * Hands each record to the listeners as it comes and queues the first ones while nobody listens.
 * Debug lines leave this path once a replacement output is set. An error is a debug line told
 * apart by its prefix alone, which later readers of the entry test for.
 */
#include "host/diagnostics.h"

#include <cstddef>
#include <utility>

namespace host {
namespace {

constexpr std::size_t MAX_UNHEARD = 16;
constexpr const char* ERROR_MARK = "ERROR: ";

}  // namespace

bool Diagnostics::Entry::IsError() const {
  return kind == Kind::ScriptError || (kind == Kind::Debug && text.starts_with(ERROR_MARK));
}

std::string Diagnostics::Entry::Told() const {
  switch (kind) {
    case Kind::Debug: return text;
    case Kind::Sound: return "sound: " + text;
    case Kind::Narration: return "narration: " + text;
    case Kind::Bridge: return "request to the platform: " + text;
    case Kind::ScriptError: return "script error: " + text;
    case Kind::UnknownName: return "no object is named " + text;
    case Kind::UnknownSequence: return "no such sequence: " + text;
    case Kind::UnknownText: return "no text has the id " + text;
    case Kind::UnknownEvent: return "no event is named " + text;
  }
  return text;
}

void Diagnostics::Error(const std::string& line) { Debug(ERROR_MARK + line); }

void Diagnostics::Record(Kind kind, const std::string& text) {
  if (kind == Kind::Debug && debug_output_) return debug_output_(text);
  const Entry entry{kind, text};
  // The oldest entries are the ones kept: with no listener, the seventeenth and later ones are
  // dropped.
  if (listeners_.empty() && unheard_.size() < MAX_UNHEARD) unheard_.push_back(entry);
  for (const Listener& listener : listeners_) listener(entry);
}

void Diagnostics::Listen(Listener listener) {
  // The queue is emptied before the first call, so a listener added later is not told these
  // entries again.
  for (const Entry& entry : std::exchange(unheard_, {})) listener(entry);
  listeners_.push_back(std::move(listener));
}

void Diagnostics::ReplaceDebugOutput(Output output) { debug_output_ = std::move(output); }

}  // namespace host
