#include "host/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

namespace host {
namespace {

using Json = nlohmann::json;
using FlatJson = nlohmann::ordered_json;  // Its objects are vectors: quick to fill with keys that are known to differ.

constexpr int MAX_DEPTH = 64;
constexpr double MAX_EXACT_INTEGER = 0x1p53;

FlatJson NumberToJson(double number) {
  if (!std::isfinite(number)) return 0;  // JSON would make it null, and the whole save unreadable with it.
  if (number == std::floor(number) && std::abs(number) <= MAX_EXACT_INTEGER) return static_cast<std::int64_t>(number);
  return number;
}

FlatJson ToTree(const Value& value) {
  if (const auto* flag = value.AsBool()) return *flag;
  if (const auto* number = value.AsNumber()) return NumberToJson(*number);
  if (const auto* text = value.AsText()) return *text;
  if (const auto* list = value.AsList()) {
    FlatJson::array_t items;
    items.reserve(list->size());
    for (const Value& item : *list) items.push_back(ToTree(item));
    return items;
  }
  if (const auto* record = value.AsRecord()) {
    FlatJson::object_t fields;
    fields.reserve(record->size());
    for (const auto& [key, item] : *record) fields.emplace_back(key, ToTree(item));
    return FlatJson(std::move(fields));
  }
  return nullptr;
}

bool FromTree(const Json& json, int depth, Value& value) {
  if (depth > MAX_DEPTH) return false;
  if (json.is_boolean()) {
    value = json.get<bool>();
  } else if (json.is_number()) {
    value = json.get<double>();
  } else if (json.is_string()) {
    value = json.get<std::string>();
  } else if (json.is_array()) {
    Value::List list;
    for (const Json& item : json) {
      if (!FromTree(item, depth + 1, list.emplace_back())) return false;
    }
    value = std::move(list);
  } else if (json.is_object()) {
    value = Value::Record();
    for (const auto& [key, item] : json.items()) {
      if (!FromTree(item, depth + 1, value[key])) return false;
    }
  }
  return true;
}

// The bytes that JSON takes as they are in a text.
constexpr std::array<bool, 256> PLAIN = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7f; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// Writes as the library would write the same tree on one line, without building its copy of the tree first: a save is
// written in every level switch and after every step of the story. Its bytes go straight into the string, which grows
// by doubling and is cut to its length at the end.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& json) : json_(json), length_(json.size()) {}
  ~JsonWriter() { json_.resize(length_); }

  void Write(const Value& value) {
    if (const auto* flag = value.AsBool()) {
      Put(*flag ? std::string_view("true") : std::string_view("false"));
    } else if (const auto* number = value.AsNumber()) {
      WriteNumber(*number);
    } else if (const auto* text = value.AsText()) {
      WriteText(*text);
    } else if (const auto* list = value.AsList()) {
      Put('[');
      for (const Value& item : *list) {
        Write(item);
        Put(',');
      }
      Close(']');
    } else if (const auto* record = value.AsRecord()) {
      Put('{');
      for (const auto& [key, item] : *record) {
        WriteText(key);
        Put(':');
        Write(item);
        Put(',');
      }
      Close('}');
    } else {
      Put("null");
    }
  }

 private:
  char* Room(std::size_t count) {
    if (length_ + count > json_.size()) json_.resize(std::max(2 * json_.size(), length_ + count + 256));
    return json_.data() + length_;
  }

  void Put(char c) {
    *Room(1) = c;
    ++length_;
  }

  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    length_ += text.size();
  }

  void WriteNumber(double number) {
    if (!std::isfinite(number)) return Put('0');  // As `NumberToJson` has it.
    if (number != std::floor(number) || std::abs(number) > MAX_EXACT_INTEGER) return Put(FlatJson(number).dump());
    char* at = Room(24);
    length_ += static_cast<std::size_t>(std::to_chars(at, at + 24, static_cast<std::int64_t>(number)).ptr - at);
  }

  // Text that JSON takes as it is goes in whole; anything else is left to the library, which escapes and mends broken
  // UTF-8.
  void WriteText(const std::string& text) {
    if (!std::ranges::all_of(text, [](char c) { return PLAIN[static_cast<unsigned char>(c)]; })) {
      return Put(FlatJson(text).dump(-1, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace));
    }
    char* at = Room(text.size() + 2);
    *at = '"';
    std::memcpy(at + 1, text.data(), text.size());
    at[text.size() + 1] = '"';
    length_ += text.size() + 2;
  }

  // In place of the comma after the last item, if there is one.
  void Close(char bracket) {
    if (json_[length_ - 1] == ',') {
      json_[length_ - 1] = bracket;
    } else {
      Put(bracket);
    }
  }

  std::string& json_;
  std::size_t length_;
};

}  // namespace

const Value* Value::Find(const std::string& key) const {
  const Record* record = AsRecord();
  if (!record) return nullptr;
  const auto found = record->find(key);
  return found == record->end() ? nullptr : &found->second;
}

Value& Value::operator[](const std::string& key) {
  if (!AsRecord()) data_ = Record();
  return std::get<Record>(data_)[key];
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

Record::Record(std::initializer_list<value_type> fields) {
  for (const value_type& field : fields) emplace(field.first, field.second);
}

std::size_t Record::Place(std::string_view name) const {
  if (fields_.empty() || fields_.back().first < name) return fields_.size();
  return std::ranges::lower_bound(fields_, name, std::less<>(), &value_type::first) - fields_.begin();
}

bool Record::Holds(std::size_t place, std::string_view name) const {
  return place < fields_.size() && fields_[place].first == name;
}

Record::const_iterator Record::find(std::string_view name) const {
  const std::size_t place = Place(name);
  return Holds(place, name) ? begin() + static_cast<std::ptrdiff_t>(place) : end();
}

Value& Record::operator[](std::string_view name) {
  const std::size_t place = Place(name);
  if (Holds(place, name)) return fields_[place].second;
  return fields_.emplace(fields_.begin() + static_cast<std::ptrdiff_t>(place), std::string(name), Value())->second;
}

std::pair<Record::iterator, bool> Record::emplace(std::string name, Value value) {
  const std::size_t place = Place(name);
  const auto at = fields_.begin() + static_cast<std::ptrdiff_t>(place);
  if (Holds(place, name)) return {at, false};
  return {fields_.emplace(at, std::move(name), std::move(value)), true};
}

std::size_t Record::erase(std::string_view name) {
  const std::size_t place = Place(name);
  if (!Holds(place, name)) return 0;
  fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(place));
  return 1;
}

bool Record::operator==(const Record& other) const { return fields_ == other.fields_; }

std::string ToJson(const Value& value, int indent) {
  if (indent >= 0) return ToTree(value).dump(indent, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace);
  std::string json;
  JsonWriter(json).Write(value);
  return json;
}

std::optional<Value> ParseJson(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Value value;
  if (json.is_discarded() || !FromTree(json, 0, value)) return std::nullopt;
  return value;
}

}  // namespace host
