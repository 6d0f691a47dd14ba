#include "host/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <span>
#include <string_view>

#include "host/json_writer.h"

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

std::string JsonWriter::Take() {
  json_.resize(std::exchange(length_, 0));
  return std::move(json_);
}

void JsonWriter::Write(const Value& value) {
  if (const auto* flag = value.AsBool()) {
    Bool(*flag);
  } else if (const auto* number = value.AsNumber()) {
    Number(*number);
  } else if (const auto* text = value.AsText()) {
    Text(*text);
  } else if (const auto* list = value.AsList()) {
    OpenList();
    for (const Value& item : *list) {
      Write(item);
      Comma();
    }
    CloseList();
  } else if (const auto* record = value.AsRecord()) {
    // Already in the order of the names.
    Put('{');
    for (const auto& [key, item] : *record) {
      Text(key);
      Put(':');
      Write(item);
      Comma();
    }
    Close('}');
  } else {
    Null();
  }
}

void JsonWriter::Bool(bool flag) { Put(flag ? std::string_view("true") : std::string_view("false")); }

void JsonWriter::Null() { Put("null"); }

void JsonWriter::Number(double number) {
  if (!std::isfinite(number)) return Put('0');  // As `NumberToJson` has it.
  if (number != std::floor(number) || std::abs(number) > MAX_EXACT_INTEGER) return Put(FlatJson(number).dump());
  char* at = Room(24);
  length_ += static_cast<std::size_t>(std::to_chars(at, at + 24, static_cast<std::int64_t>(number)).ptr - at);
}

// Text that JSON takes as it is goes in whole; anything else is left to the library, which escapes and mends broken
// UTF-8.
void JsonWriter::Text(std::string_view text) {
  if (!std::ranges::all_of(text, [](char c) { return PLAIN[static_cast<unsigned char>(c)]; })) {
    return Put(FlatJson(text).dump(-1, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace));
  }
  char* at = Room(text.size() + 2);
  *at = '"';
  std::memcpy(at + 1, text.data(), text.size());
  at[text.size() + 1] = '"';
  length_ += text.size() + 2;
}

void JsonWriter::OpenRecord() {
  Put('{');
  levels_.push_back({length_, fields_.size(), names_.size()});
}

void JsonWriter::Key(std::string_view name) {
  fields_.push_back({names_.size(), name.size(), length_});
  names_.append(name);
  Text(name);
  Put(':');
}

void JsonWriter::CloseRecord() {
  const Level level = levels_.back();
  levels_.pop_back();
  const auto first = fields_.begin() + static_cast<std::ptrdiff_t>(level.fields);
  const bool in_order = std::adjacent_find(first, fields_.end(), [this](const Field& a, const Field& b) {
                          return NameOf(a) >= NameOf(b);
                        }) == fields_.end();
  if (!in_order) PutInOrder(level);
  fields_.erase(first, fields_.end());
  names_.resize(level.names);
  Close('}');
}

// Each field's text runs from its key to the next one's, its comma and all.
void JsonWriter::PutInOrder(const Level& level) {
  const std::string written(json_.data() + level.begin, length_ - level.begin);
  const std::span<const Field> fields(fields_.begin() + static_cast<std::ptrdiff_t>(level.fields), fields_.end());
  std::vector<std::size_t> order(fields.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return NameOf(fields[a]) < NameOf(fields[b]); });
  length_ = level.begin;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t field = order[i];
    if (i > 0 && NameOf(fields[order[i - 1]]) == NameOf(fields[field])) continue;
    const std::size_t begin = fields[field].begin - level.begin;
    const std::size_t end = field + 1 < fields.size() ? fields[field + 1].begin - level.begin : written.size();
    Put(std::string_view(written).substr(begin, end - begin));
  }
}

char* JsonWriter::Room(std::size_t count) {
  if (length_ + count > json_.size()) json_.resize(std::max(2 * json_.size(), length_ + count + 256));
  return json_.data() + length_;
}

void JsonWriter::Put(char c) {
  *Room(1) = c;
  ++length_;
}

void JsonWriter::Put(std::string_view text) {
  std::memcpy(Room(text.size()), text.data(), text.size());
  length_ += text.size();
}

// In place of the comma after the last item, if there is one.
void JsonWriter::Close(char bracket) {
  if (json_[length_ - 1] == ',') {
    json_[length_ - 1] = bracket;
  } else {
    Put(bracket);
  }
}

std::string ToJson(const Value& value, int indent) {
  if (indent >= 0) return ToTree(value).dump(indent, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace);
  JsonWriter json;
  json.Write(value);
  return json.Take();
}

std::optional<Value> ParseJson(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Value value;
  if (json.is_discarded() || !FromTree(json, 0, value)) return std::nullopt;
  return value;
}

}  // namespace host
