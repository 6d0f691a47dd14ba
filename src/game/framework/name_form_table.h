// The tables by which names are brought into one form: Unicode's canonical decompositions, the combining classes
// that put the marks of a letter in order, and the characters that leave no mark or are white space.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace casebook {

inline constexpr std::size_t MAX_DECOMPOSED = 4;  // Of the characters that one decomposes into, as "ᾂ" into "ᾂ".

struct Decomposition {
  char32_t letter;
  std::array<char32_t, MAX_DECOMPOSED> parts;  // The places that it does not need are 0.
};

struct CodeRange {
  char32_t first;
  char32_t last;
};

struct ClassRange {
  char32_t first;
  char32_t last;
  std::uint8_t combining_class;
};

// Every character that decomposes, but for the Hangul syllables, in ascending order; each into its full decomposition.
extern const std::span<const Decomposition> DECOMPOSITIONS;
// The characters of a combining class other than 0, in ascending order.
extern const std::span<const ClassRange> COMBINING_CLASSES;
// The control and format characters, in ascending order.
extern const std::span<const CodeRange> UNMARKED_CHARACTERS;
// The white space that is no control character, in ascending order.
extern const std::span<const CodeRange> SPACES;

}  // namespace casebook
