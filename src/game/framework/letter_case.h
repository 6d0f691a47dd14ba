// Letter case, for the names that must not differ by it alone.
#pragma once

#include <string>
#include <string_view>

namespace casebook {

// By the full case folding of Unicode, in every script that has case: "АННА" and "анна" fold alike, and so do
// "STRASSE" and "straße". A byte that begins no character is kept as it is.
std::string FoldCase(std::string_view utf8);
std::u32string FoldCase(std::u32string_view code_points);

}  // namespace casebook
