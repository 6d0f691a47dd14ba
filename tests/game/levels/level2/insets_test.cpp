// The bubbles that pop out of chapter 2's close-ups: each opens inside its close-up's frame, and covers none of the
// things that lie in the close-up beside it.

#include "game/levels/insets.h"

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

using InsetsTest = InsetsCheck<Level2Test>;

// The body runs once for each InsetCase listed below, and the case reaches the inherited check
// through the fixture's parameter, so the test names no room or object itself. A further bubble of
// this chapter needs only another entry in that list.
TEST_P(InsetsTest, TheBubbleOpensInsideItsFrameAndCoversNothingBesideIt) {
  ExpectTheBubbleInsideItsFrameAndClearOfWhatIsBeside();
}

// The strings of a case are matched by position, so their order matters: the step and room to
// start at, the gate pressed in that room, the close-up, its bubble, then the things beside it.
// For the fountain, play starts at get_woodenpattern2 in rm_distortedhall,
// gzz_distortedhall_fountain leads to zz_fountain, and obj_fountain_zz is held against four names.
// The cases are numbered from 0 in this order, so a failure ending in /1 is the well's, and a case
// put in front shifts the numbers.
INSTANTIATE_TEST_SUITE_P(Level2, InsetsTest,
                         testing::Values(InsetCase{"get_woodenpattern2",
                                                   "rm_distortedhall",
                                                   "gzz_distortedhall_fountain",
                                                   "zz_fountain",
                                                   "obj_fountain_zz",
                                                   {"spr_fountain_woodenpattern2", "spr_fountain_hook",
                                                    "obj_fountain_use_valve", "obj_fountain_use_clockhands"}},
                                         InsetCase{"use_umbrellahandle",
                                                   "rm_outsidehotel",
                                                   "gzz_outsidehotel_well",
                                                   "zz_well",
                                                   "obj_well_zz",
                                                   {"spr_well_coldwater", "obj_well_use_gear"}},
                                         InsetCase{"use_vaseline",
                                                   "rm_greenhouse",
                                                   "gzz_greenhouse_statue_lvl2",
                                                   "zz_statue_lvl2",
                                                   "obj_statue_lvl2_zz",
                                                   {"spr_statue_lvl2_herbicide", "spr_statue_lvl2_blackswan2"}}));

}  // namespace
}  // namespace casebook
