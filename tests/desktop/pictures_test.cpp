// The game's pictures ask nothing of the picture reader that it draws wrong: it leaves out text, and it begins the
// dashes of a dashed circle or ellipse with a stray mark.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace desktop {
namespace {

TEST(Pictures, NoneHoldsTextOrADashedRing) {
  const std::regex text(R"(<text[\s>])");
  const std::regex dashed_ring(R"(<(circle|ellipse)\b[^>]*stroke-dasharray)");
  std::vector<std::string> wrong;
  int pictures = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator("assets")) {
    if (!file.is_regular_file() || file.path().extension() != ".svg") continue;
    ++pictures;
    std::ifstream in(file.path());
    const std::string markup{std::istreambuf_iterator<char>(in), {}};
    if (std::regex_search(markup, text)) wrong.push_back(file.path().string() + " holds text");
    if (std::regex_search(markup, dashed_ring)) wrong.push_back(file.path().string() + " holds a dashed ring");
  }
  EXPECT_GT(pictures, 0);
  EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
}  // namespace desktop
