// The table through which scene files call code: press="GotoRm(rm_pier)".
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

// One binding of a scene file.
struct Call {
  std::string sender;  // The object whose handler runs.
  std::vector<std::string> arguments;
  std::string where;  // "file:line"

  bool Has(std::size_t index) const { return index < arguments.size() && !arguments[index].empty(); }
  const std::string& Text(std::size_t index) const;  // Empty when it is not there.
  double Number(std::size_t index) const;            // Throws `DataError` when it is not a number.
};

// An operation must be added before a scene file that names it is loaded. A level switch empties the table.
class Operations {
 public:
  using Operation = std::function<void(const Call&)>;

  void Add(const std::string& name, Operation operation);
  void Add(const std::string& name, std::function<void()> operation);
  const Operation* Find(const std::string& name) const;
  void Clear();

 private:
  std::unordered_map<std::string, Operation> table_;
};

}  // namespace host
