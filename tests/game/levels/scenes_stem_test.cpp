// The chapters' scenes under the replay's stem "<base>_scr", each won twice by its walkthrough stretch, renamed.
#include "game/levels/scene_stem_test.h"

namespace casebook {
namespace {

class SceneStemTest : public SceneStemBase {};

TEST_F(SceneStemTest, EachSceneOfChapterTwoIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"behindmonsterbed"}, {"collectorchildrenstuff"}, {"shackles"}, {"wellbucket"}};
  WinEachTwice("level2", ProgressType::Std, cases);
}

TEST_F(SceneStemTest, EachSceneOfChapterThreeIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"agencygarden"}, {"shadedesk", "villains"}, {"alfardimixtures"}};
  WinEachTwice("level3", ProgressType::Std, cases);
}

TEST_F(SceneStemTest, EachSceneOfTheBonusChapterIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"brokencamera_ext"}, {"jamessuitcase_ext"}, {"christinestoys_ext"}, {"scaryshed_ext"}};
  WinEachTwice("levelext", ProgressType::Ext, cases);
}

}  // namespace
}  // namespace casebook
