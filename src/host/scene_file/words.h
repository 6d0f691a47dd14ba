// Takes the text of an attribute apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

std::string_view Trim(std::string_view text);
// The pieces between the separators, trimmed; empty ones are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The same pieces, each handed over as it is found, with no list made.
template <class Take>
void ForEachPiece(std::string_view text, char separator, Take take) {
  while (true) {
    const std::size_t end = text.find(separator);
    take(Trim(text.substr(0, end)));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}
// The pieces between white space, which single quotes hold together: `at='0 0' size` is two words.
std::vector<std::string_view> Words(std::string_view text);
// The first of them, which it takes off the rest; empty when there is none.
std::string_view NextWord(std::string_view& rest);
std::optional<double> ParseNumber(std::string_view text);  // The whole text, and finite.

}  // namespace host
