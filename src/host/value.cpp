#include "host/value.h"

#include <algorithm>
#include <array>
#include <charconv>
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

// Text that JSON takes as it is; anything else is left to the library, which escapes and mends broken UTF-8.
bool IsPlain(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

void AppendText(const std::string& text, std::string& json) {
  if (!IsPlain(text)) {
    json += FlatJson(text).dump(-1, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace);
    return;
  }
  ((json += '"') += text) += '"';
}

// In place of the comma after the last item, if there is one.
void Close(char bracket, std::string& json) {
  if (json.back() == ',') {
    json.back() = bracket;
  } else {
    json += bracket;
  }
}

// As the library would write the same tree on one line, without building its copy of the tree first: a save is
// written in every level switch and after every step of the story.
void AppendJson(const Value& value, std::string& json) {
  if (const auto* flag = value.AsBool()) {
    json += *flag ? "true" : "false";
  } else if (const auto* number = value.AsNumber()) {
    const FlatJson tree = NumberToJson(*number);
    if (!tree.is_number_integer()) {
      json += tree.dump();
      return;
    }
    std::array<char, 24> digits;
    json.append(digits.data(), std::to_chars(digits.begin(), digits.end(), tree.get<std::int64_t>()).ptr);
  } else if (const auto* text = value.AsText()) {
    AppendText(*text, json);
  } else if (const auto* list = value.AsList()) {
    json += '[';
    for (const Value& item : *list) {
      AppendJson(item, json);
      json += ',';
    }
    Close(']', json);
  } else if (const auto* record = value.AsRecord()) {
    json += '{';
    for (const auto& [key, item] : *record) {
      AppendText(key, json);
      json += ':';
      AppendJson(item, json);
      json += ',';
    }
    Close('}', json);
  } else {
    json += "null";
  }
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
  if (indent >= 0) return ToTree(value).dump(indent, ' ', /*ensure_ascii=*/false, FlatJson::error_handler_t::replace);
  std::string json;
  AppendJson(value, json);
  return json;
}

std::optional<Value> ParseJson(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Value value;
  if (json.is_discarded() || !FromTree(json, 0, value)) return std::nullopt;
  return value;
}

}  // namespace host
