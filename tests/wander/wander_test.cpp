// That wander notices a broken game, and that its records replay.
#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "game/levels/levels.h"
#include "game/rules/items.h"
#include "host/scene.h"
#include "playtest/queries.h"
#include "wander/any_order.h"
#include "wander/finisher.h"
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
  Hand hand(recorder);
  hand.Settle(CHAPTER);
  GetParam().apply(recorder.player().hub());

  EXPECT_THAT([&] { Finisher(hand, CHAPTER).Finish(); },
              ThrowsMessage<playtest::Failure>(HasSubstr(GetParam().complaint)));
  EXPECT_THROW(recorder.Do(std::string(last_line)), playtest::Failure);
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenGameTest,
    testing::Values(Breakage{"lock", [](Hub& cmn) { cmn.items.Lock(true); }, "the input stays locked"},
                    Breakage{"gate", [](Hub& cmn) { cmn.scene["gzz_palacehall_table"].Delete(); },
                             "get_perfume; the last obstacle: gzz_palacehall_table is missing"},
                    Breakage{"handler", [](Hub& cmn) { cmn.scene["spr_royalportrait_strangepaper"].OnPress({}); },
                             "no progress towards get_strangepaper"}));

}  // namespace
}  // namespace wander
