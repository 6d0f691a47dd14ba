/*
 * Folds text by looking each code point up in a sorted table; the UTF-8 overload decodes, folds
 * and encodes again.
 */
#include "game/framework/letter_case.h"

#include <algorithm>

#include "game/framework/code_points.h"
#include "game/framework/letter_case_table.h"

namespace casebook {

std::string FoldCase(std::string_view utf8) { return Utf8(FoldCase(CodePoints(utf8))); }

std::u32string FoldCase(std::u32string_view code_points) {
  std::u32string folded;
  folded.reserve(code_points.size());
  for (const char32_t code : code_points) {
    const auto found = std::ranges::lower_bound(FOLDINGS, code, {}, &Folding::letter);
    // The search may stop at a larger letter, so equality is checked before the entry is used.
    if (found == FOLDINGS.end() || found->letter != code) {
      folded += code;
      continue;
    }
    for (const char32_t part : found->folded) {
      if (part != 0) folded += part;
    }
  }
  return folded;
}

}  // namespace casebook
