// A tree of plain data, shaped like JSON: what a save is made of.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

class Value;

// The fields of a record, kept in the order of their names in one block: a save holds thousands of small records, and
// a tree of nodes would cost an allocation a field to build, copy and free. A field added after the last one, as files
// and writers add them, is appended.
class Record {
 public:
  using value_type = std::pair<std::string, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  Record() = default;
  Record(std::initializer_list<value_type> fields);  // Of fields named twice, the first is kept.

  const_iterator begin() const;
  const_iterator end() const;
  std::size_t size() const;
  bool empty() const;
  void reserve(std::size_t size) { fields_.reserve(size); }

  const_iterator find(std::string_view name) const;
  bool contains(std::string_view name) const;
  // Adds a null field of that name, as needed. Like every reference into the record, what it gives holds until a field
  // is added or taken away.
  Value& operator[](std::string_view name);
  // Adds the field unless one of that name is there; either way, gives where it is.
  std::pair<iterator, bool> emplace(std::string name, Value value);
  std::size_t erase(std::string_view name);

  bool operator==(const Record& other) const;

 private:
  std::size_t Place(std::string_view name) const;  // Where a field of that name is, or would go.
  bool Holds(std::size_t place, std::string_view name) const;

  std::vector<value_type> fields_;
};

class Value {
 public:
  using List = std::vector<Value>;
  using Record = host::Record;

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

inline Record::const_iterator Record::begin() const { return fields_.begin(); }
inline Record::const_iterator Record::end() const { return fields_.end(); }
inline std::size_t Record::size() const { return fields_.size(); }
inline bool Record::empty() const { return fields_.empty(); }
inline bool Record::contains(std::string_view name) const { return find(name) != end(); }

// One line, unless an indent is given.
std::string ToJson(const Value& value, int indent = -1);
// Nothing for a text that is not JSON, or that is nested deeper than any of our files.
std::optional<Value> ParseJson(const std::string& text);

}  // namespace host
