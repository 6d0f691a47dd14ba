#include "host/diagnostics.h"

#include <cstddef>
#include <utility>

namespace host {
namespace {

constexpr std::size_t MAX_UNHEARD = 16;

}  // namespace

void Diagnostics::Record(Kind kind, const std::string& text) {
  const Entry entry{kind, text};
  if (listeners_.empty() && unheard_.size() < MAX_UNHEARD) unheard_.push_back(entry);
  for (const Listener& listener : listeners_) listener(entry);
}

void Diagnostics::Listen(Listener listener) {
  for (const Entry& entry : std::exchange(unheard_, {})) listener(entry);
  listeners_.push_back(std::move(listener));
}

}  // namespace host
