/*
 * Hands out an element's attributes as typed values and strikes each off as it goes, so that what
 * is left at the end is known to no reader. The typed readers go through Text, and Text through
 * TakeEvenIfEmpty, which blanks the name in the list: a blank name means a taken attribute.
 * CheckAllTaken therefore has to come after the last reader. Bad values end in Fail, which throws
 * a DataError with the place where the element is used.
 */
#include "host/scene_file/element.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "host/data_error.h"
#include "host/scene_file/words.h"

namespace host {
namespace {

constexpr std::size_t USUAL_ATTRIBUTES = 8;

// "file:line", made in one go: every binding of a scene keeps where it was written.
std::string WithLine(std::string_view file, std::uint32_t line) {
  // A 32-bit number has at most ten digits, so `to_chars` cannot run out of room.
  std::array<char, 16> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), line).ptr;
  const std::string_view number(digits.data(), static_cast<std::size_t>(end - digits.data()));
  std::string where;
  where.reserve(file.size() + 1 + number.size());
  where.append(file).append(1, ':').append(number);
  return where;
}

}  // namespace

std::string Origin::Where() const { return WithLine(*file, line); }

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole name.
std::string Origin::ShortWhere() const { return WithLine(std::string_view(*file).substr(file->rfind('/') + 1), line); }

void Element::Set(std::string_view name, std::string value) {
  // An earlier value is struck off first, or both would stand in the list. The new one goes to the
  // end, not to the old one's place.
  TakeEvenIfEmpty(name);
  Add(name, std::move(value));
}

void Element::Add(std::string_view name, std::string value) {
  attributes_.reserve(USUAL_ATTRIBUTES);
  // The value is owned, but the name is only a view, so the text behind it must outlive the
  // element.
  attributes_.emplace_back(name, std::move(value));
  given_ |= BitOf(name);
}

bool Element::Has(std::string_view name) const {
  // The bit can only rule a name out: two names may share one, and it outlasts the taking, so a
  // set bit still needs the search.
  return MayHave(name) &&
         std::ranges::find(attributes_, name, &decltype(attributes_)::value_type::first) != attributes_.end();
}

void Element::PassAttributesTo(Element& other) {
  for (auto& [name, value] : std::exchange(attributes_, {})) {
    // Through Set, so that a value passed on replaces one that the other element already has.
    if (!name.empty()) other.Set(name, std::move(value));
  }
  given_ = 0;
}

std::optional<std::string> Element::TakeEvenIfEmpty(std::string_view name) {
  if (!MayHave(name)) return std::nullopt;
  for (auto attribute = attributes_.begin(); attribute != attributes_.end(); ++attribute) {
    if (attribute->first != name) continue;
    attribute->first = {};  // Taken. The list keeps its order for what is left.
    return std::move(attribute->second);
  }
  return std::nullopt;
}

std::optional<std::string> Element::Text(std::string_view name) {
  std::optional<std::string> text = TakeEvenIfEmpty(name);
  // An empty attribute is reported as absent, yet it has been taken, so CheckAllTaken will not
  // complain of it.
  if (text && text->empty()) text.reset();
  return text;
}

std::string Element::Required(std::string_view name) {
  std::optional<std::string> text = Text(name);
  if (!text) Fail("<" + std::string(tag) + "> needs the attribute \"" + std::string(name) + '"');
  return std::move(*text);
}

Element::Numbers_ Element::Numbers(std::string_view name, std::size_t least, std::size_t most, const char* expected) {
  Numbers_ numbers;
  const std::optional<std::string> text = Text(name);
  if (!text) return numbers;
  std::string_view rest = *text;
  for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
    const std::optional<double> number = ParseNumber(word);
    // The count is tested before the number is stored: with `most` at 4, a fifth word fails here
    // instead of landing beyond the array.
    if (!number || numbers.count == most) FailValue(name, *text, expected);
    numbers.values[numbers.count++] = *number;
  }
  if (numbers.count < least) FailValue(name, *text, expected);
  return numbers;
}

std::optional<double> Element::Number(std::string_view name) {
  const Numbers_ numbers = Numbers(name, 1, 1, "a number");
  return numbers.count == 0 ? std::nullopt : std::optional(numbers.values[0]);
}

std::optional<double> Element::Duration(std::string_view name) {
  const std::optional<double> time = Number(name);
  if (time && *time < 0) Fail('"' + std::string(name) + "\" must not be negative");
  return time;
}

std::optional<bool> Element::Flag(std::string_view name) { return Choice<bool>(name, {{"0", false}, {"1", true}}); }

std::optional<Vec2> Element::Point(std::string_view name) {
  const auto [values, count] = Numbers(name, 2, 2, "two numbers");
  return count == 0 ? std::nullopt : std::optional(Vec2{values[0], values[1]});
}

std::optional<Vec2> Element::Size(std::string_view name) {
  const auto [values, count] = Numbers(name, 1, 2, "one number or two");
  // "5" gives a count of 1, so both sides come from values[0] and are 5; "5 7" gives 5 and 7.
  return count == 0 ? std::nullopt : std::optional(Vec2{values[0], values[count - 1]});
}

std::optional<Rect> Element::Rectangle(std::string_view name) {
  const auto [values, count] = Numbers(name, 4, 4, "four numbers");
  return count == 0 ? std::nullopt : std::optional(Rect{values[0], values[1], values[2], values[3]});
}

std::optional<Element::Paint> Element::Colour(std::string_view name) {
  const std::optional<std::string> text = Text(name);
  if (!text) return std::nullopt;
  // "#ff8000" has 7 characters and becomes "ff8000ff", which is opaque: its channels are 255, 128,
  // 0 and 255, each then divided by 255.
  const std::string digits = text->substr(1) + (text->size() == 7 ? "ff" : "");
  const char* last = digits.data() + digits.size();
  unsigned rgba = 0;
  // `from_chars` stops at the first character that is no hex digit, so only an end at `last` shows
  // that all eight were read.
  if (text->front() != '#' || digits.size() != 8 || std::from_chars(digits.data(), last, rgba, 16).ptr != last) {
    FailValue(name, *text, "#rrggbb or #rrggbbaa");
  }
  const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
  return Paint{{channel(24), channel(16), channel(8)}, channel(0)};
}

std::vector<std::pair<std::string_view, std::string_view>> Element::Attributes() const {
  std::vector<std::pair<std::string_view, std::string_view>> left;
  for (const auto& [name, value] : attributes_) {
    if (!name.empty()) left.emplace_back(name, value);
  }
  return left;
}

void Element::CheckAllTaken() const {
  const auto left = std::ranges::find_if(attributes_, [](const auto& attribute) { return !attribute.first.empty(); });
  if (left == attributes_.end()) return;
  Fail("unknown attribute \"" + std::string(left->first) + "\" on <" + std::string(tag) + '>');
}

void Element::CheckChildless() const {
  if (!children.empty()) Fail('<' + std::string(tag) + "> takes no children");
}

void Element::Fail(const std::string& what) const {
  // The two places differ only when a template made the element; the message then names both,
  // since the mistake may be in either.
  const bool from_template = origin_ != use_;
  throw DataError(use_.Where(), from_template ? what + " (from the template at " + origin_.Where() + ')' : what);
}

void Element::FailValue(std::string_view name, std::string_view value, const std::string& expected) const {
  Fail(std::string(name) + "=\"" + std::string(value) + "\" should be " + expected);
}

}  // namespace host
