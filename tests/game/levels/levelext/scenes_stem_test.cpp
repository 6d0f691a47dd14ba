// The bonus chapter's scenes under the replay's stem "<base>_scr", each won twice by its walkthrough stretch, renamed.
#include "game/levels/levelext/modules.h"
#include "game/levels/scene_stem_test.h"

namespace casebook {
namespace {

class BonusSceneStemTest : public SceneStemBase {};

TEST_F(BonusSceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"brokencamera_ext", levelext::MakeBrokenCamera},
                        {"jamessuitcase_ext", levelext::MakeJamesSuitcase},
                        {"christinestoys_ext", levelext::MakeChristinesToys},
                        {"scaryshed_ext", levelext::MakeScaryShed}};
  WinEachTwice("levelext", ProgressType::Ext, cases);
}

}  // namespace
}  // namespace casebook
