/*
 * Decodes strictly and encodes back, so that text taken apart and put together unchanged has the
 * same bytes, even where it was broken UTF-8. Decode refuses a bad sequence without moving on;
 * CodePoints then stores one byte as a stray value and tries again at the next, and Encode turns
 * such values back into single bytes.
 */
#include "game/framework/code_points.h"

#include <optional>

namespace casebook {
namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t STRAY_BYTE = LAST_CODE_POINT + 1;  // Plus the byte's value.

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that begins at `at`, which moves past it. Nothing, and `at` unmoved, for broken UTF-8.
std::optional<char32_t> Decode(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return text[at++];
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // The length is checked here, before the loop reads the bytes that follow the lead.
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return std::nullopt;
  // The mask keeps the lead's payload bits: for C3 A9 it is 0x1F, which leaves 3, and the loop
  // makes 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  // Indexed by length. A code that a shorter form could hold is refused, since Encode would write
  // it back in fewer bytes than were read.
  constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < SMALLEST[length] || code > LAST_CODE_POINT || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  at += length;
  return code;
}

void Encode(char32_t code, std::string& into) {
  const auto put = [&into](char32_t byte) { into += static_cast<char>(byte); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | code >> 6);
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | code >> 12);
    put(0x80 | (code >> 6 & 0x3F));
    put(0x80 | (code & 0x3F));
  } else if (code <= LAST_CODE_POINT) {
    put(0xF0 | code >> 18);
    put(0x80 | (code >> 12 & 0x3F));
    put(0x80 | (code >> 6 & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(code - STRAY_BYTE);
  }
}

}  // namespace

std::u32string CodePoints(std::string_view utf8) {
  std::u32string codes;
  codes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> code = Decode(utf8, at);
    codes += code ? *code : STRAY_BYTE + static_cast<unsigned char>(utf8[at++]);
  }
  return codes;
}

std::string Utf8(std::u32string_view code_points) {
  std::string text;
  text.reserve(code_points.size());
  for (const char32_t code : code_points) Encode(code, text);
  return text;
}

}  // namespace casebook
