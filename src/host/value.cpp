#include "host/value.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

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

std::string ToJson(const Value& value, int indent) {
  return ToTree(value).dump(indent, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace);
}

std::optional<Value> ParseJson(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Value value;
  if (json.is_discarded() || !FromTree(json, 0, value)) return std::nullopt;
  return value;
}

}  // namespace host
