#include "game/framework/name_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace casebook {
namespace {

TEST(NameFormTest, NamesThatReadAlikeHaveOneForm) {
  const std::vector<std::pair<std::string, std::string>> alike{
      // White space of every kind at the ends, and inside as a plain space.
      {"Ann", "\u00A0Ann\u00A0"},
      {"Ann", "\u3000Ann\u2028"},
      {"Ann", " \t Ann\n"},
      {"Ann Lee", "Ann\u00A0Lee"},
      // Control and format characters anywhere: zero-width space, right-to-left mark, byte-order mark, DEL, C1.
      {"Ann", "An\u200Bn"},
      {"Ann", "\u200FAnn"},
      {"Ann", "\uFEFFAnn"},
      {"Ann", "Ann\x7F"},
      {"Ann", "A\u0085nn"},
      {"Ann", "\u200D\u2060Ann\u00AD"},
      // One canonical form, on top of the case folding: composed against combining marks, marks in either order,
      // a singleton that stands for another letter, and a Hangul syllable against its letters.
      {"\u00E9", "e\u0301"},
      {"\u00C9", "e\u0301"},
      {"\u01FA", "a\u030A\u0301"},
      {"\u1EA1\u0307", "a\u0307\u0323"},
      {"a\u0323\u0307", "\u0227\u0323"},
      {"\u2126", "ω"},
      {"한", "\u1112\u1161\u11AB"},
      {"가", "\u1100\u1161"},
      {"\u1F82", "\u1F02\u0345"},
  };
  for (const auto& [one, other] : alike) EXPECT_EQ(NameForm(one), NameForm(other)) << one << " | " << other;
}

TEST(NameFormTest, NamesThatReadApartKeepTheirDifference) {
  const std::vector<std::pair<std::string, std::string>> apart{
      {"Ann", "Anna"},         {"Ann Lee", "AnnLee"},
      {"Ann  Lee", "Ann Lee"}, {"e", "\u00E9"},
      {"Ann", "\u0410nn"},     {"a\u0301\u0300", "a\u0300\u0301"},
      {"ＡＢＣ", "ABC"},       {"ß", "s"},
      {"\xff", "\xfe"},        {"가", "각"},
  };
  for (const auto& [one, other] : apart) EXPECT_NE(NameForm(one), NameForm(other)) << one << " | " << other;
}

TEST(NameFormTest, ANameThatShowsNothingHasAnEmptyForm) {
  for (const std::string name : {"", " ", "\u00A0\u200B", "\uFEFF\u3000\t", "\x7F"}) EXPECT_EQ(NameForm(name), "");
  EXPECT_EQ(NameForm("A\xff\xd0Б"), "a\xff\xd0б") << "broken bytes stay as they are";
}

}  // namespace
}  // namespace casebook
