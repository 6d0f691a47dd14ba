// Counts and cuts UTF-8 text by characters.
#pragma once

#include <algorithm>
#include <string_view>

namespace host {

// Continuation bytes have the form 10xxxxxx; every other byte counts as a beginning.
constexpr bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

inline std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), BeginsCharacter));
}

inline std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Cuts before the character that is one too many: two characters of "aéb" end at byte 3,
    // before the "b".
    if (BeginsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
  }
  return text;
}

}  // namespace host
