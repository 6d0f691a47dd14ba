#!/usr/bin/env python3
"""Writes src/game/framework/name_form_table.cpp: what comparing names needs of Unicode beyond case folding, as this
Python knows it: the canonical decompositions, the combining classes, and which characters leave no mark or are
white space.

Usage: tools/name_form_table.py > src/game/framework/name_form_table.cpp
"""
import sys
import unicodedata

HANGUL_SYLLABLES = range(0xAC00, 0xD7A4)  # Decomposed by their own rule, not by the table.
UNMARKED = ("Cc", "Cf")  # Control and format characters.


def characters():
    for code in range(0x110000):
        letter = chr(code)
        if unicodedata.category(letter) != "Cs":
            yield code, letter


def decompositions():
    for code, letter in characters():
        parts = unicodedata.normalize("NFD", letter)
        if parts != letter and code not in HANGUL_SYLLABLES:
            yield code, [ord(part) for part in parts]


def ranges(value_of):
    """Runs of neighbouring characters with the same value, for every value but None."""
    run = None
    for code, letter in characters():
        value = value_of(letter)
        if run and run[1] == code - 1 and run[2] == value:
            run[1] = code
            continue
        if run and run[2] is not None:
            yield tuple(run)
        run = [code, code, value]
    if run and run[2] is not None:
        yield tuple(run)


def combining_class(letter):
    return unicodedata.combining(letter) or None


def unmarked(letter):
    return True if unicodedata.category(letter) in UNMARKED else None


def space(letter):
    return True if letter.isspace() and unicodedata.category(letter) not in UNMARKED else None


def code_list(codes):
    return ", ".join(f"0x{code:04X}" for code in codes)


def main():
    decomposed = list(decompositions())
    widest = max(len(parts) for _, parts in decomposed)
    classes = list(ranges(combining_class))
    print(f"// Unicode {unicodedata.unidata_version}'s canonical decompositions of {len(decomposed)} characters, "
          "with the combining classes and the\n// characters that leave no mark or are white space. Written by "
          "tools/name_form_table.py: change that, not this.")
    print('#include "game/framework/name_form_table.h"\n')
    print("namespace casebook {\n")
    print(f"static_assert(MAX_DECOMPOSED == {widest});\n")
    print("namespace {\n")
    print("// clang-format off")
    print("constexpr Decomposition DECOMPOSITION_TABLE[]{")
    for code, parts in decomposed:
        print(f"    {{0x{code:04X}, {{{code_list(parts)}}}}},")
    print("};\n")
    print("constexpr ClassRange CLASS_TABLE[]{")
    for first, last, value in classes:
        print(f"    {{0x{first:04X}, 0x{last:04X}, {value}}},")
    print("};\n")
    for name, value_of in (("UNMARKED_TABLE", unmarked), ("SPACE_TABLE", space)):
        print(f"constexpr CodeRange {name}[]{{")
        for first, last, _ in ranges(value_of):
            print(f"    {{0x{first:04X}, 0x{last:04X}}},")
        print("};\n")
    print("// clang-format on\n")
    print("}  // namespace\n")
    print("const std::span<const Decomposition> DECOMPOSITIONS(DECOMPOSITION_TABLE);")
    print("const std::span<const ClassRange> COMBINING_CLASSES(CLASS_TABLE);")
    print("const std::span<const CodeRange> UNMARKED_CHARACTERS(UNMARKED_TABLE);")
    print("const std::span<const CodeRange> SPACES(SPACE_TABLE);\n")
    print("}  // namespace casebook")


if __name__ == "__main__":
    sys.exit(main())
