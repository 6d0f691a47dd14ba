/*
 * Splits a script line into words once, in the constructor, then hands them out through a cursor
 * that only moves forward. The taking methods share that cursor, so callers ask in the line's
 * order and can finish with RequireEnd to refuse leftovers.
 */
#include "playtest/words.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "host/value.h"
#include "playtest/failure.h"

namespace playtest {

std::optional<double> ParseNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one finite number: "12px" stops short of the end, and from_chars by
  // itself accepts "inf" and "nan".
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Halves round away from zero: 0.0625 gives 62.5, then 63, then 0.063.
double RoundToMilli(double number) { return std::round(number * 1000) / 1000; }

std::string FormatNumber(double number) { return host::ToJson(RoundToMilli(number)); }

std::string Join(const std::vector<std::string>& parts, const std::string& between) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : between) + parts[i];
  return text;
}

Words::Words(const std::string& line) {
  bool in_word = false;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char letter = line[at];
    // This holds inside a word too: ab#c gives the word ab and the comment c.
    if (!quoted && letter == '#') {
      const std::size_t first = line.find_first_not_of(" \t\r", at + 1);
      if (first != std::string::npos) comment_ = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
      break;
    }
    if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      in_word = false;
      continue;
    }
    // A quotation mark also begins a word, so "" gives an empty one, while a"b c"d stays the
    // single word ab cd.
    if (!in_word) words_.emplace_back();
    in_word = true;
    if (letter == '"') {
      quoted = !quoted;
    } else {
      words_.back() += letter;
    }
  }
  if (quoted) throw Failure("a quotation mark is not closed");
}

// A mismatch leaves the cursor in place, so alternatives can be tried in turn.
bool Words::TakeIf(const std::string& word) {
  if (AtEnd() || words_[next_] != word) return false;
  ++next_;
  return true;
}

std::string Words::Take(const std::string& what) {
  if (AtEnd()) throw Failure("expected " + what + " after \"" + words_.back() + "\"");
  return words_[next_++];
}

double Words::TakeNumber(const std::string& what) {
  const std::string word = Take(what);
  const std::optional<double> number = ParseNumber(word);
  if (!number) throw Failure("expected " + what + ", not \"" + word + "\"");
  return *number;
}

std::string Words::TakeRest(const std::string& what) {
  std::string text = Take(what);
  while (!AtEnd()) text += " " + words_[next_++];
  return text;
}

void Words::RequireEnd() const {
  if (!AtEnd()) throw Failure("\"" + words_[next_] + "\" is one word too many");
}

}  // namespace playtest
