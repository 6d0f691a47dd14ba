// The table by which letter case is folded.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace casebook {

inline constexpr std::size_t MAX_FOLDED = 3;  // Of the letters that one folds into, as "ß" into "ss".

struct Folding {
  char32_t letter;
  std::array<char32_t, MAX_FOLDED> folded;  // The places that it does not need are 0.
};

// Every letter that folding changes, in ascending order.
extern const std::span<const Folding> FOLDINGS;

}  // namespace casebook
