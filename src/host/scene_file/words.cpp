/*
 * Cuts attribute text into trimmed pieces, words and numbers. The pieces are views into the
 * caller's text, which must outlive them.
 */
#include "host/scene_file/words.h"

#include <charconv>
#include <cmath>

namespace host {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Gives at least one piece, even for empty text, so callers may read the first without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  ForEachPiece(text, separator, [&](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t end = 0;
  // Each quote flips the state and stays in the word; one left open runs to the end of the text.
  for (bool quoted = false; end < rest.size() && (quoted || !IsSpace(rest[end])); ++end) quoted ^= rest[end] == '\'';
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  words.reserve(4);  // Most are points, sizes and rectangles.
  for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text)) words.push_back(word);
  return words;
}

// "12px" fails because reading stops before the end. from_chars accepts "inf" and "nan", hence the
// check for finite numbers.
std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace host
