// That wander notices a broken game, that its records replay, and that it plays as a player might.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/hud/mod_interface.h"
#include "game/kit/level_inventory.h"
#include "game/levels/levels.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/items.h"
#include "host/scene.h"
#include "playtest/queries.h"
#include "wander/any_order.h"
#include "wander/finisher.h"
#include "wander/guide.h"
#include "wander/walkthrough.h"

namespace wander {
namespace {

using casebook::Hub;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Chapter& CHAPTER = CHAPTERS.front();

class WanderTest : public testing::Test {
 protected:
  const host::Options options = OptionsOfSeed({.asset_dirs = {"assets"}}, CHAPTER, 1);
  std::string record;
  std::string last_line;
  Recorder recorder{options, [this](const std::string& line) { record += (last_line = line) + "\n"; }};
};

TEST_F(WanderTest, TheRecordOfAGameReplaysIt) {
  PlayInAnyOrder(recorder, CHAPTER, 1);

  playtest::Player replayer(options, casebook::Levels());
  playtest::Script(replayer).RunLines(record);
  EXPECT_EQ(replayer.Time(), recorder.player().Time());
  EXPECT_EQ(host::ToJson(State(replayer)), host::ToJson(State(recorder.player())));
}

struct Breakage {
  const char* name;
  void (*apply)(Hub& cmn);
  const char* complaint;
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

class BrokenGameTest : public WanderTest, public testing::WithParamInterface<Breakage> {};

TEST_P(BrokenGameTest, FailsTheFinisherAndTheLastLineOfItsRecord) {
  for (const Line& line : ReadWalkthrough(CHAPTER.opening)) recorder.Play(line);
  Hand hand(recorder, CHAPTER);
  hand.Settle();
  GetParam().apply(recorder.player().hub());

  EXPECT_THAT([&] { Finisher(hand, CHAPTER).Finish(); },
              ThrowsMessage<playtest::Failure>(HasSubstr(GetParam().complaint)));
  EXPECT_THROW(recorder.Do(std::string(last_line)), playtest::Failure);
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenGameTest,
    testing::Values(Breakage{"lock", [](Hub& cmn) { cmn.items.Lock(true); }, "the input stays locked"},
                    Breakage{"gate", [](Hub& cmn) { cmn.scene["gzz_palacehall_table"].Delete(); },
                             "the hint button showed nothing of get_perfume"},
                    Breakage{"handler", [](Hub& cmn) { cmn.scene["spr_royalportrait_strangepaper"].OnPress({}); },
                             "no progress towards get_strangepaper"}));

// Its yes would quit the game.
TEST_F(WanderTest, TheFinisherAnswersAQuestionNo) {
  for (const Line& line : ReadWalkthrough(CHAPTER.opening)) recorder.Play(line);
  Hand hand(recorder, CHAPTER);
  hand.Settle();
  recorder.player().hub().dialog.DialogWindowShow("common", "quit");

  Finisher(hand, CHAPTER).Finish();
  EXPECT_TRUE(recorder.player().IsRunning());
}

// A bar that is being pinned rises from below the window: an item still out of sight is waited for, not shoved aside as
// if something lay on it.
TEST_F(WanderTest, AnItemBelowTheWindowIsNotShovedAside) {
  for (const Line& line : ReadWalkthrough(CHAPTER.opening)) recorder.Play(line);
  Hand hand(recorder, CHAPTER);
  hand.Settle();
  Hub& cmn = recorder.player().hub();
  casebook::LevelInventory::Of(cmn).Give("inv_mosaicpart", "", "");
  hand.Settle();
  cmn.interface.InventoryAutoHideSet(false);
  cmn.scene["int_inventory_impl"].SetY(900);

  EXPECT_FALSE(hand.Carry("inv_mosaicpart", "obj_int_button_menu"));
  EXPECT_THAT(hand.obstacle(), HasSubstr("lies outside the window"));
}

// An item opened over a running puzzle covers it, and takes the skip's press: the finisher puts the item away first.
// The device in the second chapter's study is a puzzle below the bar, which holds the task list; the bar takes no
// presses meanwhile, so the list is opened as the game would open it.
TEST(WanderItemTest, TheFinisherPutsAwayAnItemThatCoversThePuzzle) {
  const Chapter& chapter = CHAPTERS[1];
  Recorder recorder(OptionsOfSeed({.asset_dirs = {"assets"}}, chapter, 1), [](const std::string&) {});
  Hand hand(recorder, chapter);
  const Guide guide(hand);
  const std::vector<Line> opening = ReadWalkthrough(chapter.opening),
                          walkthrough = ReadWalkthrough(chapter.walkthrough);
  for (const Line& line : opening) recorder.Play(line);
  auto line = walkthrough.begin() + static_cast<std::ptrdiff_t>(opening.size());
  while (line != walkthrough.end() && !guide.IsPuzzleRunning()) recorder.Play(*line++);
  ASSERT_NE(line, walkthrough.end());
  hand.Settle();
  recorder.player().hub().deploy.ShowDeployInv("inv_list");
  hand.Settle();
  ASSERT_EQ(recorder.player().hub().interface.GetCurrentInv(), "deploy_inv_list");
  ASSERT_TRUE(guide.IsPuzzleRunning());

  Finisher(hand, chapter).Finish();
}

// The hunt opens after the whole story, so its games start from the files that one opening has left, as a long run of
// seeds does: a relaunch leads back into the hunt through the extras.
class HuntTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    opening_ = (std::filesystem::temp_directory_path() / ("casebook_hunt_" + std::to_string(getpid()))).string();
    Recorder recorder(InFolder(opening_, 1), [](const std::string&) {});
    PlayOpening(recorder, HUNT);
    recorder.player().Close();
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(opening_); }

  // By room and task before the cubes, the numbers of the pieces in the order in which they were first pressed.
  static std::map<std::string, std::vector<int>> PiecesTaken(std::uint64_t seed) {
    const std::string folder = opening_ + "_" + std::to_string(seed);
    std::filesystem::copy(opening_, folder, std::filesystem::copy_options::recursive);
    std::map<std::string, std::vector<int>> pieces;
    const std::regex piece(R"(^click .*# spr_(\w+_secret_(?!cube)\w+)_(\d)$)");
    {
      Recorder recorder(InFolder(folder, seed), [&](const std::string& line) {
        std::smatch match;
        if (!std::regex_match(line, match, piece)) return;
        // A kill may lose what was taken since the last save, and then it is taken again.
        std::vector<int>& numbers = pieces[match[1]];
        if (std::ranges::count(numbers, std::stoi(match[2])) == 0) numbers.push_back(std::stoi(match[2]));
      });
      PlayInAnyOrder(recorder, HUNT, seed, /*opened=*/true);
      EXPECT_TRUE(Sight(recorder.player()).HasHandedOver(HUNT));
    }
    std::filesystem::remove_all(folder);
    return pieces;
  }

  static inline const Chapter& HUNT = CHAPTERS.back();
  static inline std::string opening_;

 private:
  static host::Options InFolder(const std::string& folder, std::uint64_t seed) {
    host::Options options = OptionsOfSeed({.asset_dirs = {"assets"}}, HUNT, seed);
    options.data_dir = folder;
    return options;
  }
};

// The hint always shows the first that is left in the room. Seed 8 kills the game, and comes back to a task whose hint
// is not yet set.
TEST_F(HuntTest, TakesThePiecesOfARoomInAnyOrder) {
  bool out_of_order = false;
  for (const std::uint64_t seed : {4, 8}) {
    for (const auto& [task_in_room, numbers] : PiecesTaken(seed)) out_of_order |= !std::ranges::is_sorted(numbers);
  }
  EXPECT_TRUE(out_of_order);
}

}  // namespace
}  // namespace wander
