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

constexpr std::size_t MAX_DEPTH = 64;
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

// Builds the value as the library reads the text, without a tree of the library's own in between: a profile is read
// at every level start. Each list or record is filled aside until it closes, and then put in its place.
class ValueBuilder {
 public:
  explicit ValueBuilder(Value& root) : root_(root) {}

  bool null() { return Put(Value()); }
  bool boolean(bool flag) { return Put(flag); }
  bool number_integer(Json::number_integer_t number) { return Put(static_cast<double>(number)); }
  bool number_unsigned(Json::number_unsigned_t number) { return Put(static_cast<double>(number)); }
  bool number_float(Json::number_float_t number, const std::string&) { return Put(number); }
  bool string(std::string& text) { return Put(std::move(text)); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Value::Record()); }
  bool start_array(std::size_t) { return Open(Value::List()); }
  bool key(std::string& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return CloseOpen(); }
  bool end_array() { return CloseOpen(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Open_ {
    std::variant<Value::List, Value::Record> items;
    std::string key;  // Under which it goes in the record around it.
  };

  bool Open(std::variant<Value::List, Value::Record> items) {
    if (open_.size() > MAX_DEPTH) return false;
    open_.push_back({std::move(items), std::move(key_)});
    return true;
  }

  bool CloseOpen() {
    Open_ closed = std::move(open_.back());
    open_.pop_back();
    key_ = std::move(closed.key);
    return std::visit([this](auto& items) { return Put(Value(std::move(items))); }, closed.items);
  }

  // Of two fields of a name, the last stays, as the library has it.
  bool Put(Value value) {
    if (open_.size() > MAX_DEPTH) return false;
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (auto* list = std::get_if<Value::List>(&open_.back().items)) {
      list->push_back(std::move(value));
    } else {
      std::get<Value::Record>(open_.back().items)[key_] = std::move(value);
    }
    return true;
  }

  Value& root_;
  std::vector<Open_> open_;
  std::string key_;
};

// The bytes that JSON takes as they are in a text.
constexpr std::array<bool, 256> PLAIN = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7f; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return PLAIN[static_cast<unsigned char>(c)]; });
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
  if (number == 0 || number == 1) return Put(number == 0 ? '0' : '1');  // The marks of progress, mostly.
  if (!std::isfinite(number)) return Put('0');                          // As `NumberToJson` has it.
  if (number != std::floor(number) || std::abs(number) > MAX_EXACT_INTEGER) return Put(FlatJson(number).dump());
  char* at = Room(24);
  length_ += static_cast<std::size_t>(std::to_chars(at, at + 24, static_cast<std::int64_t>(number)).ptr - at);
}

// Text that JSON takes as it is goes in whole; anything else is left to the library, which escapes and mends broken
// UTF-8.
void JsonWriter::Text(std::string_view text) {
  if (!IsPlain(text)) {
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
  if (!IsPlain(name)) {
    Text(name);
    return Put(':');
  }
  char* at = Room(name.size() + 3);
  *at = '"';
  std::memcpy(at + 1, name.data(), name.size());
  std::memcpy(at + 1 + name.size(), "\":", 2);
  length_ += name.size() + 3;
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

void JsonWriter::Grow(std::size_t count) { json_.resize(std::max(2 * json_.size(), length_ + count + 256)); }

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
  Value value;
  ValueBuilder builder(value);
  if (!Json::sax_parse(text, &builder)) return std::nullopt;
  return value;
}

}  // namespace host
