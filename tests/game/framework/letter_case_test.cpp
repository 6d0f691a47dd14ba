/*
 * Compares folded UTF-8 strings: the pairs in one table must come out equal, those in the other
 * different, and malformed bytes must pass through unchanged.
 */
#include "game/framework/letter_case.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace casebook {
namespace {

TEST(FoldCaseTest, NamesThatDifferOnlyByCaseFoldAlikeInEveryScript) {
  // The final sigma, "ß", a title-case letter, and Cherokee, whose small letters fold into capitals, among them.
  const std::vector<std::pair<std::string, std::string>> alike{
      {"Ann", "aNN"},           {"анна", "АННА"},     {"Ёлка", "ёЛКА"},     {"ΟΔΥΣΣΕΥΣ", "οδυσσευς"},
      {"STRASSE", "straße"},    {"ÀÉÎÕÜ", "àéîõü"},   {"ǅ", "ǆ"},           {"ԾԱՂԻԿ", "ծաղիկ"},
      {"ᲛᲐᲠᲘ", "მარი"}, {"ᏣᎳᎩ", "ꮳꮃꭹ"}, {"ＡＢＣ", "ａｂｃ"}, {"𐐀𐐁", "𐐨𐐩"},
  };
  for (const auto& [one, other] : alike) EXPECT_EQ(FoldCase(one), FoldCase(other)) << one << " " << other;
}

TEST(FoldCaseTest, OtherLettersStayApartAndBrokenBytesStayAsTheyAre) {
  const std::vector<std::pair<std::string, std::string>> apart{
      {"Ann", "Anna"}, {"Ann", "Аnn"}, {"е", "ё"}, {"i", "ı"}, {"ß", "s"}, {"李", "杏"},
  };
  for (const auto& [one, other] : apart) EXPECT_NE(FoldCase(one), FoldCase(other)) << one << " " << other;
  // Folding goes on past a broken byte: A and Б are lowered, while 0xFF, the lead byte 0xD0
  // without its second byte, and the encoded surrogate ED A0 80 keep their bytes and places.
  EXPECT_EQ(FoldCase("A\xff\xd0Б\xed\xa0\x80"), "a\xff\xd0б\xed\xa0\x80");
}

}  // namespace
}  // namespace casebook
