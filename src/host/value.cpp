/*
 * Holds values as sorted records, and turns them into JSON and back. `ToJson` writes compact text
 * through `JsonWriter`, straight into a buffer, and indented text through a tree of the JSON
 * library; both give numbers and broken UTF-8 the same treatment. `ParseJson` runs a `JsonReader`
 * over the text, which moves one position forward and gives up at the first error. `Record` keeps
 * its fields in the order of their names, which lookup, comparison and the writer rely on.
 */
#include "host/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <span>
#include <string_view>

#include "host/json_writer.h"

namespace host {
namespace {

using FlatJson = nlohmann::ordered_json;  // Its objects are vectors: quick to fill with keys that are known to differ.

constexpr std::size_t MAX_DEPTH = 64;
// Up to 2 to the power of 53 a double holds every integer exactly, so the cast to an integer loses
// nothing.
constexpr double MAX_EXACT_INTEGER = 0x1p53;

FlatJson NumberToJson(double number) {
  if (!std::isfinite(number)) return 0;  // JSON would make it null, and the whole save unreadable with it.
  // Whole numbers go out as integers: 3.0 becomes 3, where the library would write a double as
  // 3.0.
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
    // Appends without the search for an equal key that the map's own `emplace` makes; a `Record`
    // has each name once.
    for (const auto& [key, item] : *record) fields.emplace_back(key, ToTree(item));
    return FlatJson(std::move(fields));
  }
  return nullptr;
}

// The bytes that JSON takes as they are in a text.
constexpr std::array<bool, 256> PLAIN = [] {
  std::array<bool, 256> plain{};
  // DEL and the bytes of multi-byte characters stay false, so they take the slower ways through
  // `ReadText` and `JsonWriter::Text`.
  for (int c = 0x20; c < 0x7f; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return PLAIN[static_cast<unsigned char>(c)]; });
}

// Reads JSON straight into a value, a profile at every level start, as strictly as the library does: one value with
// blanks around it (and a byte-order mark before, and anything after a zero byte after), strings of well-formed UTF-8
// without control characters, numbers as the grammar has them and within range, and of two fields of a name the last.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
  }

  bool Read(Value& value) {
    SkipBlanks();
    if (!ReadValue(value, 0)) return false;
    SkipBlanks();
    return at_ == text_.size() || text_[at_] == '\0';  // The library ends a text at a zero byte, as a file cut off may.
  }

 private:
  // A list or record at that depth is still read when it is empty, and the value in it is not.
  bool ReadValue(Value& value, std::size_t depth) {
    // Bounds the recursion. The outermost value has depth 0, so 65 nested lists are read if the
    // innermost is empty, while a number inside it would have depth 65 and fails the whole text.
    if (depth > MAX_DEPTH || at_ == text_.size()) return false;
    switch (text_[at_]) {
      case '{': return ReadRecord(value, depth + 1);
      case '[': return ReadList(value, depth + 1);
      case '"': {
        std::string text;
        if (!ReadText(text)) return false;
        value = std::move(text);
        return true;
      }
      case 't': return ReadWord("true", value, true);
      case 'f': return ReadWord("false", value, false);
      case 'n': return ReadWord("null", value, Value());
      // Whatever begins no other value ends here too, and `ReadNumber` turns it down, such as the
      // "]" after a trailing comma.
      default: return ReadNumber(value);
    }
  }

  bool ReadRecord(Value& value, std::size_t depth) {
    ++at_;
    Value::Record record;
    SkipBlanks();
    if (Take('}')) return Put(value, std::move(record));
    do {
      SkipBlanks();
      std::string name;
      // A name must follow each comma, so "{"a":1,}" fails here at the bracket.
      if (!ReadText(name)) return false;
      SkipBlanks();
      if (!Take(':')) return false;
      SkipBlanks();
      // Reads into the field itself. A repeated name finds the same field again and overwrites it,
      // which is how the last one wins.
      if (!ReadValue(record[name], depth)) return false;
      SkipBlanks();
    } while (Take(','));
    return Take('}') && Put(value, std::move(record));
  }

  bool ReadList(Value& value, std::size_t depth) {
    ++at_;
    Value::List list;
    SkipBlanks();
    if (Take(']')) return Put(value, std::move(list));
    do {
      SkipBlanks();
      // The reference to the new item stays good during the call, because nested values grow lists
      // of their own.
      if (!ReadValue(list.emplace_back(), depth)) return false;
      SkipBlanks();
    } while (Take(','));
    return Take(']') && Put(value, std::move(list));
  }

  static bool Put(Value& value, Value read) {
    value = std::move(read);
    return true;
  }

  bool ReadWord(std::string_view word, Value& value, Value meant) {
    // Near the end `substr` gives fewer characters, which then differ from the word. Letters that
    // follow a word, as in "trueish", are left for the caller to stumble over.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    value = std::move(meant);
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool ReadNumber(Value& value) {
    const std::size_t begin = at_;
    Take('-');
    // After a leading 0 no more digits are taken, so "01" is read as 0 and the caller fails at the
    // "1".
    if (!Take('0')) {
      if (at_ == text_.size() || text_[at_] < '1' || text_[at_] > '9') return false;
      SkipDigits();
    }
    // Settled before the fraction and the exponent are taken, while `at_` is still at the end of
    // the integer part.
    const bool whole = at_ == text_.size() || (text_[at_] != '.' && text_[at_] != 'e' && text_[at_] != 'E');
    if (Take('.') && !SkipDigits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!SkipDigits()) return false;
    }

    const char* first = text_.data() + begin;
    const char* last = text_.data() + at_;
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // Here "1e-400" becomes 0 and "1e400" becomes infinity, which is refused. The copy gives
    // `strtod` the closing zero that the view lacks.
    if (error == std::errc::result_out_of_range) {
      // Too small to tell from zero is zero, as the library reads it; too large is no number.
      number = std::strtod(std::string(first, last).c_str(), nullptr);
      if (!std::isfinite(number)) return false;
    } else if (error != std::errc{} || end != last) {
      return false;
    }
    // A "-0.0" is not whole in this sense and keeps its sign.
    value = whole && number == 0 ? 0.0 : number;  // The library reads "-0" as the integer 0.
    return true;
  }

  bool SkipDigits() {
    const std::size_t begin = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > begin;
  }

  bool ReadText(std::string& text) {
    if (!Take('"')) return false;
    while (true) {
      const std::size_t begin = at_;
      while (at_ < text_.size() && PLAIN[static_cast<unsigned char>(text_[at_])]) ++at_;
      text.append(text_.substr(begin, at_ - begin));
      if (at_ == text_.size()) return false;
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c == '\\') {
        if (!ReadEscape(text)) return false;
      } else if (c >= 0x80) {
        if (!ReadUtf8(text)) return false;
      } else if (c < 0x20) {
        return false;  // A control character, which must be escaped.
      } else {
        // Of the bytes that are not plain, DEL is the one left for this branch; JSON allows it
        // unescaped.
        text += static_cast<char>(c);
        ++at_;
      }
    }
  }

  bool ReadEscape(std::string& text) {
    ++at_;
    if (at_ == text_.size()) return false;
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/': text += c; return true;
      case 'b': text += '\b'; return true;
      case 'f': text += '\f'; return true;
      case 'n': text += '\n'; return true;
      case 'r': text += '\r'; return true;
      case 't': text += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::uint32_t code = 0;
    // The second half of a surrogate pair cannot come first.
    if (!ReadHex(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (!Take('\\') || !Take('u') || !ReadHex(low) || low < 0xDC00 || low > 0xDFFF) return false;
      // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(code, text);
    return true;
  }

  bool ReadHex(std::uint32_t& code) {
    if (text_.size() - at_ < 4) return false;
    const char* first = text_.data() + at_;
    const auto [end, error] = std::from_chars(first, first + 4, code, 16);
    // All four characters must be digits: "0x41" stops at the "x" and fails.
    if (error != std::errc{} || end != first + 4) return false;
    at_ += 4;
    return true;
  }

  // Spreads the code over groups of six bits behind the lead byte: 0x20AC becomes E2 82 AC.
  // Surrogates must have been joined or refused before, as nothing here checks for them.
  static void AppendUtf8(std::uint32_t code, std::string& text) {
    const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
      text += byte(code);
    } else if (code < 0x800) {
      text += byte(0xC0 | (code >> 6));
      text += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += byte(0xE0 | (code >> 12));
      text += byte(0x80 | ((code >> 6) & 0x3F));
      text += byte(0x80 | (code & 0x3F));
    } else {
      text += byte(0xF0 | (code >> 18));
      text += byte(0x80 | ((code >> 12) & 0x3F));
      text += byte(0x80 | ((code >> 6) & 0x3F));
      text += byte(0x80 | (code & 0x3F));
    }
  }

  // One character of two to four bytes, without overlong forms, surrogates or anything past U+10FFFF.
  bool ReadUtf8(std::string& text) {
    const auto lead = static_cast<unsigned char>(text_[at_]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // The range of the byte after the lead.
    // C0 and C1 could begin nothing but overlong forms, so they are refused like a stray
    // continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // After E0 a smaller byte would make an overlong form, and after ED a larger one would make
      // a surrogate.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // In the same way, F0 needs 90 or more to get past U+FFFF, and F4 needs 8F or less to stay
      // within U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text_.size() - at_ < length) return false;
    for (std::size_t i = 1; i < length; ++i) {
      const auto c = static_cast<unsigned char>(text_[at_ + i]);
      if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
    }
    text.append(text_.substr(at_, length));
    at_ += length;
    return true;
  }

  bool Take(char c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  void SkipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

const Value* Value::Find(const std::string& key) const {
  const Record* record = AsRecord();
  if (!record) return nullptr;
  const auto found = record->find(key);
  return found == record->end() ? nullptr : &found->second;
}

// Anything that is not a record, a list or a text as well, is replaced by an empty one, and a
// missing field is added as a null value. `Find` changes nothing.
Value& Value::operator[](const std::string& key) {
  if (!AsRecord()) data_ = Record();
  return std::get<Record>(data_)[key];
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

Record::Record(std::initializer_list<value_type> fields) {
  // Of two fields with one name the first stays, as `emplace` keeps what is there.
  for (const value_type& field : fields) emplace(field.first, field.second);
}

// Where the name is, or where it must be inserted to keep the order. Names that arrive in
// ascending order skip the search: with "a" and "b" present, "c" gets place 2 at once. The place
// may be the end, so callers check it with `Holds`.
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
  // Inserting shifts the later fields, so references to fields should not be kept across it.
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

// Since both sides are sorted, the order in which fields were added makes no difference.
bool Record::operator==(const Record& other) const { return fields_ == other.fields_; }

std::string JsonWriter::Take() {
  // The buffer is usually longer than its text, and `length_` tells how much of it is written.
  // Setting that to 0 starts the next text afresh.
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
      // Each item gets its comma, and the closing bracket overwrites the last: "[1,2," becomes
      // "[1,2]".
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
  // Sixteen digits and a sign are the most that can come here. `Room` leaves `length_` alone, so
  // it is moved on by what was really written.
  char* at = Room(24);
  length_ += static_cast<std::size_t>(std::to_chars(at, at + 24, static_cast<std::int64_t>(number)).ptr - at);
}

// Text that JSON takes as it is goes in whole; anything else is left to the library, which escapes and mends broken
// UTF-8.
void JsonWriter::Text(std::string_view text) {
  // Characters beyond ASCII are not plain, so they go this way as well, though they come out
  // unescaped.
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
  // Remembers where the record's text, fields and names begin. Records nest, and all open ones
  // share `fields_` and `names_` as stacks.
  levels_.push_back({length_, fields_.size(), names_.size()});
}

void JsonWriter::Key(std::string_view name) {
  // Noted before the key is written, so that the field's text begins at its opening quote. The
  // name is kept unescaped, for sorting by the same order as `Record`.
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
  // Inner records have removed their own fields by now, so all from here on belong to this one.
  const auto first = fields_.begin() + static_cast<std::ptrdiff_t>(level.fields);
  const bool in_order = std::adjacent_find(first, fields_.end(), [this](const Field& a, const Field& b) {
                          // Equal neighbours count as out of order too, so that `PutInOrder` drops
                          // the repeated field.
                          return NameOf(a) >= NameOf(b);
                        }) == fields_.end();
  if (!in_order) PutInOrder(level);
  fields_.erase(first, fields_.end());
  names_.resize(level.names);
  Close('}');
}

// Each field's text runs from its key to the next one's, its comma and all.
void JsonWriter::PutInOrder(const Level& level) {
  // A copy, because the sorted fields are written over the same stretch of the buffer. For
  // example, "b":1,"a":2, becomes "a":2,"b":1, and `Close` then replaces the last comma.
  const std::string written(json_.data() + level.begin, length_ - level.begin);
  const std::span<const Field> fields(fields_.begin() + static_cast<std::ptrdiff_t>(level.fields), fields_.end());
  std::vector<std::size_t> order(fields.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return NameOf(fields[a]) < NameOf(fields[b]); });
  length_ = level.begin;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t field = order[i];
    // The sort is stable, so the field that was written first stays and later ones of its name are
    // left out, unlike in reading, where the last wins.
    if (i > 0 && NameOf(fields[order[i - 1]]) == NameOf(fields[field])) continue;
    const std::size_t begin = fields[field].begin - level.begin;
    const std::size_t end = field + 1 < fields.size() ? fields[field + 1].begin - level.begin : written.size();
    Put(std::string_view(written).substr(begin, end - begin));
  }
}

// Doubling keeps the copying rare as the text grows; the other size covers an empty buffer and a
// single piece larger than the doubled one.
void JsonWriter::Grow(std::size_t count) { json_.resize(std::max(2 * json_.size(), length_ + count + 256)); }

// In place of the comma after the last item, if there is one.
void JsonWriter::Close(char bracket) {
  // Needs the opening bracket to be in the buffer already. In an empty record that is the last
  // character, so the closing one is added after it. A comma inside a text cannot be mistaken, as
  // a quote follows it.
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
  // What was read before an error is dropped. The text "null" is no error and gives a null value,
  // not an empty optional.
  if (!JsonReader(text).Read(value)) return std::nullopt;
  return value;
}

}  // namespace host
