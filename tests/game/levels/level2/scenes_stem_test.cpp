// Chapter 2's scenes under the replay's stem "<base>_scr", each won twice by its walkthrough stretch, renamed.
#include "game/levels/scene_stem_test.h"

namespace casebook {
namespace {

class SceneStemTest : public SceneStemBase {};

TEST_F(SceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"behindmonsterbed"}, {"collectorchildrenstuff"}, {"shackles"}, {"wellbucket"}};
  WinEachTwice("level2", ProgressType::Std, cases);
}

}  // namespace
}  // namespace casebook
