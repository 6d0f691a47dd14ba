// Chapter 3's scenes under the replay's stem "<base>_scr", each won twice by its walkthrough stretch, renamed.
#include "game/levels/level3/modules.h"
#include "game/levels/scene_stem_test.h"

namespace casebook {
namespace {

class Chapter3SceneStemTest : public SceneStemBase {};

TEST_F(Chapter3SceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"agencygarden", level3::MakeAgencyGarden},
                        {"shadedesk", level3::MakeShadeDesk},
                        {"alfardimixtures", level3::MakeAlfardiMixtures}};
  WinEachTwice("level3", ProgressType::Std, cases);
}

}  // namespace
}  // namespace casebook
