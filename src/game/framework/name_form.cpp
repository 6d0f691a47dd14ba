#include "game/framework/name_form.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "game/framework/code_points.h"
#include "game/framework/letter_case.h"
#include "game/framework/name_form_table.h"

namespace casebook {
namespace {

// Unicode's own numbers for the syllables of Hangul, which decompose by rule into two or three letters.
constexpr char32_t SYLLABLE_FIRST = 0xAC00;
constexpr char32_t LEADING_FIRST = 0x1100;
constexpr char32_t VOWEL_FIRST = 0x1161;
constexpr char32_t TRAILING_BEFORE_FIRST = 0x11A7;
constexpr char32_t LEADINGS = 19;
constexpr char32_t VOWELS = 21;
constexpr char32_t TRAILINGS = 28;  // Counting the syllable without a trailing letter.
constexpr char32_t SYLLABLES = LEADINGS * VOWELS * TRAILINGS;

template <class Range>
const Range* Within(std::span<const Range> table, char32_t code) {
  const auto found = std::ranges::upper_bound(table, code, {}, &Range::first);
  return found == table.begin() || std::prev(found)->last < code ? nullptr : &*std::prev(found);
}

int CombiningClass(char32_t code) {
  const ClassRange* range = Within(COMBINING_CLASSES, code);
  return range ? range->combining_class : 0;
}

void Decompose(char32_t code, std::u32string& into) {
  if (code >= SYLLABLE_FIRST && code < SYLLABLE_FIRST + SYLLABLES) {
    const char32_t index = code - SYLLABLE_FIRST;
    into += LEADING_FIRST + index / (VOWELS * TRAILINGS);
    into += VOWEL_FIRST + index % (VOWELS * TRAILINGS) / TRAILINGS;
    if (index % TRAILINGS != 0) into += TRAILING_BEFORE_FIRST + index % TRAILINGS;
    return;
  }
  const auto found = std::ranges::lower_bound(DECOMPOSITIONS, code, {}, &Decomposition::letter);
  if (found == DECOMPOSITIONS.end() || found->letter != code) {
    into += code;
    return;
  }
  for (const char32_t part : found->parts) {
    if (part != 0) into += part;
  }
}

// Unicode's canonical decomposition: every character decomposed as far as it goes, and the marks that follow a
// letter in the order of their classes.
std::u32string Decomposed(std::u32string_view text) {
  std::u32string parts;
  parts.reserve(text.size());
  for (const char32_t code : text) Decompose(code, parts);
  for (auto mark = parts.begin(); mark != parts.end();) {
    const auto marks_end = std::find_if(mark, parts.end(), [](char32_t code) { return CombiningClass(code) == 0; });
    std::stable_sort(mark, marks_end, [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
    mark = marks_end == parts.end() ? marks_end : std::next(marks_end);
  }
  return parts;
}

}  // namespace

std::string NameForm(std::string_view name) {
  std::u32string shown;
  for (const char32_t code : CodePoints(name)) {
    if (!Within(UNMARKED_CHARACTERS, code)) shown += Within(SPACES, code) ? U' ' : code;
  }
  const auto first = shown.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  shown = shown.substr(first, shown.find_last_not_of(U' ') - first + 1);
  // What folding gives need not be in that form, as the iota below folds into a letter, so it is brought into it again.
  return Utf8(Decomposed(FoldCase(Decomposed(shown))));
}

}  // namespace casebook
