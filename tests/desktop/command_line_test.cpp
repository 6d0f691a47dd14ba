#include "desktop/command_line.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>
#include <vector>

#include "host/options.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::optional<int> Parse(std::vector<const char*> words, host::Options& options) {
  CLI::App app("", "casebook");
  AddGameOptions(app, options);
  app.add_option("script");
  words.insert(words.begin(), "casebook");
  return ParseCommandLine(app, static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, FillsTheOptionsAndLeavesTheScriptAlone) {
  host::Options options;
  ASSERT_FALSE(Parse({"--edition", "standard", "--size", "1024x600", "--seed", "7", "--assets", "a", "--assets", "b",
                      "--config", "x=1=2", "--config", "y=", "script.play"},
                     options));
  EXPECT_EQ(options.edition, host::Edition::Standard);
  EXPECT_EQ(options.window_width, 1024);
  EXPECT_EQ(options.window_height, 600);
  EXPECT_FALSE(options.window_fits_screen);
  EXPECT_EQ(options.seed, 7);
  EXPECT_THAT(options.asset_dirs, ElementsAre("a", "b"));
  EXPECT_THAT(options.config, ElementsAre(Pair("x", "1=2"), Pair("y", "")));
}

TEST(CommandLine, WithoutASizeTheWindowFitsTheScreen) {
  host::Options options;
  ASSERT_FALSE(Parse({"script.play"}, options));
  EXPECT_TRUE(options.window_fits_screen);
  EXPECT_EQ(options.window_width * 768, options.window_height * 1366) << "the shape";
}

TEST(CommandLine, RefusesABadOptionInOneLine) {
  for (const char* word : {"--edition=gold", "--size=800", "--size=0x0", "--size=800x600x2", "--seed=-1", "--config=x",
                           "--config==1", "--unknown"}) {
    host::Options options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse({word}, options), 2) << word;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("casebook: [^\n]+\n")) << word;
  }
}

}  // namespace
}  // namespace desktop
