// The bubbles that pop out of the bonus chapter's close-ups: each opens inside its close-up's frame, and covers none of
// the things that lie in the close-up beside it.
#include "game/levels/insets.h"

#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

using LevelExtInsetsTest = InsetsCheck<LevelExtTest>;

TEST_P(LevelExtInsetsTest, TheBubbleOpensInsideItsFrameAndCoversNothingBesideIt) {
  ExpectTheBubbleInsideItsFrameAndClearOfWhatIsBeside();
}

INSTANTIATE_TEST_SUITE_P(LevelExt, LevelExtInsetsTest,
                         testing::Values(
                             // The gutter's bubble stays open over the puddle while the box's six things are found,
                             // and leaves the whole box in sight.
                             InsetCase{"win_puddle_ext",
                                       "rm_porch_ext",
                                       "gzz_porch_ext_puddle_ext",
                                       "zz_puddle_ext",
                                       "obj_puddle_ext_zz",
                                       {"spr_puddle_ext_box_big", "spr_puddle_ext_ho_subject_1",
                                        "spr_puddle_ext_ho_subject_1_1", "spr_puddle_ext_ho_subject_2_1",
                                        "spr_puddle_ext_ho_subject_3_1", "spr_puddle_ext_ho_subject_4_1",
                                        "spr_puddle_ext_ho_subject_5_1"}},
                             InsetCase{"use_bird_lvl4_ext",
                                       "rm_backyard_ext",
                                       "gzz_backyard_ext_terrace_ext",
                                       "zz_terrace_ext",
                                       "obj_terrace_ext_zz",
                                       {"spr_terrace_ext_collect2_item_19", "spr_terrace_ext_crystal_ext"}}));

// The gutter's bubble moves between two points of its parent's space, and that space is the scene's: small enough that
// the bubble grows out of its own corner. The terrace's two points lie in the close-up's own space, so its nest comes
// from above the close-up.
using LevelExtGrowingInsetTest = InsetsCheck<LevelExtTest>;

TEST_P(LevelExtGrowingInsetTest, TheBubbleGrowsWhereItOpens) { ExpectTheBubbleToGrowWhereItOpens(); }

INSTANTIATE_TEST_SUITE_P(
    LevelExt, LevelExtGrowingInsetTest,
    testing::Values(InsetCase{
        "win_puddle_ext", "rm_porch_ext", "gzz_porch_ext_puddle_ext", "zz_puddle_ext", "obj_puddle_ext_zz", {}}));

}  // namespace
}  // namespace casebook
