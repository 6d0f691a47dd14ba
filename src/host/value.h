// A tree of plain data, shaped like JSON: what a save is made of.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

class Value {
 public:
  using List = std::vector<Value>;
  using Record = std::map<std::string, Value>;

  Value() = default;  // Null.
  Value(bool flag) : data_(flag) {}
  Value(int number) : data_(static_cast<double>(number)) {}
  Value(double number) : data_(number) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(List list) : data_(std::move(list)) {}
  Value(Record record) : data_(std::move(record)) {}

  bool IsNull() const { return data_.index() == 0; }
  // Each gives null when the value is of another type.
  const bool* AsBool() const { return std::get_if<bool>(&data_); }
  const double* AsNumber() const { return std::get_if<double>(&data_); }
  const std::string* AsText() const { return std::get_if<std::string>(&data_); }
  const List* AsList() const { return std::get_if<List>(&data_); }
  const Record* AsRecord() const { return std::get_if<Record>(&data_); }

  const Value* Find(const std::string& key) const;  // Null when this is no record, or lacks the key.
  Value& operator[](const std::string& key);        // Makes this a record, and adds the key, as needed.

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, List, Record> data_;
};

// One line, unless an indent is given.
std::string ToJson(const Value& value, int indent = -1);
// Nothing for a text that is not JSON, or that is nested deeper than any of our files.
std::optional<Value> ParseJson(const std::string& text);

}  // namespace host
