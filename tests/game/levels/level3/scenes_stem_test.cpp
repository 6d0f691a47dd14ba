// Chapter 3's scenes under the replay's stem "<base>_scr", each won twice by its walkthrough stretch, renamed.
#include "game/levels/scene_stem_test.h"

namespace casebook {
namespace {

class Chapter3SceneStemTest : public SceneStemBase {};

TEST_F(Chapter3SceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  const Case cases[] = {{"agencygarden"}, {"shadedesk", "villains"}, {"alfardimixtures"}};
  WinEachTwice("level3", ProgressType::Std, cases);
}

}  // namespace
}  // namespace casebook
