// The bonus chapter's scenes under the replay's stem "<base>_scr", each won twice by its walkthrough stretch, renamed.
#include "game/levels/scene_stem_test.h"

namespace casebook {
namespace {

class BonusSceneStemTest : public SceneStemBase {};

TEST_F(BonusSceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"brokencamera_ext"}, {"jamessuitcase_ext"}, {"christinestoys_ext"}, {"scaryshed_ext"}};
  WinEachTwice("levelext", ProgressType::Ext, cases);
}

}  // namespace
}  // namespace casebook
