/*
 * Checks how command lines become options and how bad ones are refused. Each test hands its words
 * to one helper, which builds a fresh parser, so only the caller's options outlive a call. An
 * empty result lets the start go on, 2 means the words were refused, and an unusable data folder
 * throws instead.
 */
#include "desktop/command_line.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/installation.h"
#include "host/options.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

std::optional<int> Parse(std::vector<const char*> words, host::Options& options) {
  CLI::App app("", "casebook");
  AddGameOptions(app, options);
  // Bound to no variable: the script's path is accepted as a positional word, but the options do
  // not get it.
  app.add_option("script");
  // Takes the place of the program's name in `argv`; without it the first real word would be taken
  // for that name.
  words.insert(words.begin(), "casebook");
  return ParseCommandLine(app, static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, FillsTheOptionsAndLeavesTheScriptAlone) {
  host::Options options;
  const std::string assets = DefaultAssetsDir();
  const std::string more = fs::temp_directory_path();
  // A setting is cut at its first `=`, so `page.guide` gets `a=b`. Of the two for
  // `inventory.slots` the later stays, while both asset folders are kept, in the order given.
  ASSERT_FALSE(Parse({"--edition", "standard", "--size", "1024x600", "--seed", "7", "--platform", "ios", "--assets",
                      assets.c_str(), "--assets", more.c_str(), "--config", "page.guide=a=b", "--config",
                      "inventory.slots=", "--config", "inventory.slots=1e12", "script.play"},
                     options));
  EXPECT_EQ(options.edition, host::Edition::Standard);
  EXPECT_EQ(options.window_width, 1024);
  EXPECT_EQ(options.window_height, 600);
  EXPECT_FALSE(options.window_fits_screen);
  EXPECT_EQ(options.seed, 7);
  EXPECT_EQ(options.platform, "ios");
  EXPECT_THAT(options.asset_dirs, ElementsAre(assets, more));
  EXPECT_THAT(options.config, ElementsAre(Pair("inventory.slots", "1e12"), Pair("page.guide", "a=b")));
}

TEST(CommandLine, WithoutASizeTheWindowFitsTheScreen) {
  host::Options options;
  ASSERT_FALSE(Parse({"script.play"}, options));
  EXPECT_TRUE(options.window_fits_screen);
  // Multiplied across, to compare the ratio without rounding: 683x384 would pass as well as
  // 1366x768.
  EXPECT_EQ(options.window_width * 768, options.window_height * 1366) << "the shape";
}

TEST(CommandLine, RefusesABadOptionInOneLineThatNamesIt) {
  struct Case {
    const char* word;
    const char* named;
  };
  for (const auto& [word, named] : std::vector<Case>{
           {"--edition=gold", "gold"},
           {"--size=800", "800"},
           {"--size=0x0", "0x0"},
           {"--size=800x600x2", "800x600x2"},
           {"--seed=-1", "-1"},
           {"--config=x", "x"},
           {"--config==1", "=1"},
           {"--unknown", "--unknown"},
           {"--platform=windows", "windows"},
           {"--config=inventory.slot=7", "inventory.slot"},
           {"--config=inventory.slots=many", "inventory.slots"},
           {"--config=inventory.slots=7.5", "inventory.slots"},
           {"--config=display.force_fullscreen=maybe", "display.force_fullscreen"},
           {"--config=hint.casual=1e999", "hint.casual"},
       }) {
    host::Options options;
    testing::internal::CaptureStderr();
    // This must not end the test early: the capture has to be closed below before the next word
    // opens another.
    EXPECT_EQ(Parse({word}, options), 2) << word;
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::MatchesRegex("casebook: [^\n]+\n")) << word;
    EXPECT_THAT(told, HasSubstr(named)) << word;
  }
}

// The game and playtest each end with its one line and the status 1, as they do without their assets.
TEST(CommandLine, ADataFolderThatCannotBeOneStopsTheStart) {
  const fs::path root = fs::temp_directory_path() / "casebook-command-line-XXXXXX";
  // `mkdtemp` writes the real name over the X's, so it needs a text it may change.
  std::string made = root;
  ASSERT_TRUE(mkdtemp(made.data()));
  const std::string file = made + "/saves";
  std::ofstream(file) << "not a folder";
  // The first is itself a plain file; the second would need that file as its parent.
  for (const std::string& dir : {file, file + "/below"}) {
    host::Options options;
    EXPECT_THAT(
        [&] {
          Parse({"--data-dir", dir.c_str()}, options);
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr(dir)));
  }
  host::Options options;
  // Neither `new` nor `saves` is there yet, so missing parents have to be made too.
  EXPECT_FALSE(Parse({"--data-dir", (made + "/new/saves").c_str()}, options));
  EXPECT_TRUE(fs::is_directory(made + "/new/saves"));
  fs::remove_all(made);
}

}  // namespace
}  // namespace desktop
