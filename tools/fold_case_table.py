#!/usr/bin/env python3
"""Writes src/game/framework/letter_case_table.cpp: Unicode's full case folding, as this Python knows it.

Usage: tools/fold_case_table.py > src/game/framework/letter_case_table.cpp
"""
import sys
import unicodedata


def foldings():
    for code in range(0x110000):
        letter = chr(code)
        if unicodedata.category(letter) == "Cs":
            continue
        folded = letter.casefold()
        if folded != letter:
            yield code, [ord(part) for part in folded]


def main():
    rows = list(foldings())
    widest = max(len(to) for _, to in rows)
    print(f"// Unicode {unicodedata.unidata_version}'s full case folding, {len(rows)} letters. Written by "
          "tools/fold_case_table.py:\n// change that, not this.")
    print('#include "game/framework/letter_case_table.h"\n')
    print("namespace casebook {\n")
    print(f"static_assert(MAX_FOLDED == {widest});\n")
    print("namespace {\n")
    print("// clang-format off")
    print("constexpr Folding TABLE[]{")
    for code, to in rows:
        parts = ", ".join(f"0x{part:04X}" for part in to)
        print(f"    {{0x{code:04X}, {{{parts}}}}},")
    print("};")
    print("// clang-format on\n")
    print("}  // namespace\n")
    print("const std::span<const Folding> FOLDINGS(TABLE);\n")
    print("}  // namespace casebook")


if __name__ == "__main__":
    sys.exit(main())
