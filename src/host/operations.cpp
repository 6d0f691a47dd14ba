/*
 * Finds operations by name for the scene files and reads the arguments of a call, where a missing
 * argument counts as empty text.
 */
#include "host/operations.h"

#include <utility>

#include "host/data_error.h"
#include "host/scene_file/words.h"

namespace host {

const std::string& Call::Text(std::size_t index) const {
  // Static, since the reference returned for a missing argument must outlive the call.
  static const std::string NONE;
  return index < arguments.size() ? arguments[index] : NONE;
}

double Call::Number(std::size_t index) const {
  if (const std::optional<double> number = ParseNumber(Text(index))) return *number;
  // Counted from one: a bad `Number(0)` complains of argument 1.
  throw DataError(where, "argument " + std::to_string(index + 1) + " should be a number, not \"" + Text(index) + '"');
}

void Operations::Add(const std::string& name, Operation operation) { table_[name] = std::move(operation); }

void Operations::Add(const std::string& name, std::function<void()> operation) {
  table_[name] = [operation = std::move(operation)](const Call&) { operation(); };
}

const Operations::Operation* Operations::Find(const std::string& name) const {
  const auto found = table_.find(name);
  // The pointer survives later additions, even a rehash, but not `Clear`.
  return found == table_.end() ? nullptr : &found->second;
}

void Operations::Clear() { table_.clear(); }

}  // namespace host
