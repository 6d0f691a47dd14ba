// Every chapter's start leaves the inventory bar where its auto-hide says, however its intro ends.
#include <string>
#include <tuple>

#include "game/fixture/game_test.h"
#include "game/levels/levels.h"

namespace casebook {
namespace {

constexpr double UP = 708;
constexpr double DOWN = 781;
constexpr double WHOLE_INTRO = 120;  // Longer than any chapter's film and what follows it.

enum class IntroEnd { Skipped, Played };

class ChapterStartBarTest : public GameTest,
                            public testing::WithParamInterface<std::tuple<std::string, bool, IntroEnd>> {
 protected:
  double BarY() { return Object("int_inventory_impl").Position().y; }
};

TEST_P(ChapterStartBarTest, TheBarIsWhereItsLockSaysAfterTheIntroAndARelaunch) {
  const auto& [level, autohide, end] = GetParam();
  profile.inventory_autohide = autohide;
  levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
  (*levels)[level] = Levels().at(level);
  Start(level);
  if (end == IntroEnd::Skipped) Play("click obj_int_dialog_video_skip");
  Wait(WHOLE_INTRO);
  const double where = autohide ? DOWN : UP;
  EXPECT_EQ(BarY(), where);
  EXPECT_EQ(Object("spr_int_button_unlock").Visible(), autohide);
  EXPECT_EQ(Object("int_inventory").Alpha(), 1);

  Restart();
  Wait(WHOLE_INTRO);
  EXPECT_EQ(BarY(), where);
  EXPECT_EQ(Object("spr_int_button_unlock").Visible(), autohide);
}

std::string CaseName(const testing::TestParamInfo<ChapterStartBarTest::ParamType>& info) {
  const auto& [level, autohide, end] = info.param;
  return level + (autohide ? "_Hides" : "_Pinned") + (end == IntroEnd::Skipped ? "_Skipped" : "_Played");
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterStartBarTest,
                         testing::Combine(testing::Values("level1", "level2", "level3", "levelext"), testing::Bool(),
                                          testing::Values(IntroEnd::Skipped, IntroEnd::Played)),
                         CaseName);

}  // namespace
}  // namespace casebook
