// The bubbles that pop out of chapter 3's close-ups: each opens inside its close-up's frame, and covers none of the
// things that lie in the close-up beside it.
#include "game/levels/insets.h"

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

using Level3InsetsTest = InsetsCheck<Level3Test>;

TEST_P(Level3InsetsTest, TheBubbleOpensInsideItsFrameAndCoversNothingBesideIt) {
  ExpectTheBubbleInsideItsFrameAndClearOfWhatIsBeside();
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3InsetsTest,
                         testing::Values(InsetCase{"get_latchpart",
                                                   "rm_courtyard",
                                                   "gzz_courtyard_thirdfloor",
                                                   "zz_thirdfloor",
                                                   "obj_thirdfloor_zz",
                                                   {"spr_thirdfloor_latchpart", "obj_thirdfloor_use_picklock_lvl3",
                                                    "obj_thirdfloor_use_glasscutter_pane"}}));

}  // namespace
}  // namespace casebook
