// Every level makes the same objects, in the same order and with the same made-up names, from the scene files that the
// build read ahead as from the files themselves.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "desktop/installation.h"
#include "game/framework/hub.h"
#include "game/framework/level_loader.h"
#include "game/levels/levels.h"
#include "host/engine.h"
#include "host/node_record.h"
#include "host/scene.h"
#include "playtest/player.h"

namespace casebook {
namespace {

// The parameter is a level's name.
class ReadAheadTest : public testing::TestWithParam<std::string> {};

TEST_P(ReadAheadTest, ALevelMakesTheSameObjectsFromTheFormReadAhead) {
  const host::Options parse{.asset_dirs = {"assets"}};
  host::Options read_ahead = parse;
  read_ahead.pre_read = desktop::DefaultPreRead();
  std::vector<std::vector<std::string>> records;
  // The order matters below: the first record comes from the parsed files, the second from those
  // read ahead. A new player for each keeps one run from leaving anything to the other.
  for (const host::Options& options : {parse, read_ahead}) {
    playtest::Player player(options, Levels());
    player.engine().Deliver([&] { player.hub().level.LevelSwitch(GetParam()); });
    player.Wait(1);
    host::Engine& engine = player.engine();
    records.push_back(host::NodeRecord(engine.assets, engine.Now()).OfAll(engine.scene.graph()));

    const host::Scene::FilesRead read = engine.scene.FilesReadSoFar();
    // Makes sure that each run took its own way; otherwise the test could compare one way with
    // itself.
    if (options.pre_read.empty()) {
      EXPECT_EQ(read.ahead, 0);
    } else {
      EXPECT_GT(read.ahead, 10);
      EXPECT_EQ(read.parsed, 0) << "some scene files were not read ahead";
    }
  }
  // A level that failed to load would give two short, equal lists. The sizes must match before the
  // loop, which indexes both lists by the length of the first.
  ASSERT_GT(records[0].size(), 500);
  ASSERT_EQ(records[1].size(), records[0].size());
  for (std::size_t index = 0; index < records[0].size(); ++index) ASSERT_EQ(records[1][index], records[0][index]);
}

// Taken from the level table itself, so a level added there is tested too.
std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Levels()) names.push_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Levels, ReadAheadTest, testing::ValuesIn(LevelNames()));

}  // namespace
}  // namespace casebook
