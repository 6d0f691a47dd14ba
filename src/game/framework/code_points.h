// UTF-8 taken apart into code points and put together again, for the few places that must look at characters.
#pragma once

#include <string>
#include <string_view>

namespace casebook {

// A byte that begins no character stands for itself, as a value above every code point, and comes back as it was.
std::u32string CodePoints(std::string_view utf8);
std::string Utf8(std::u32string_view code_points);

}  // namespace casebook
