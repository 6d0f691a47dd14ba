// The bubbles that pop out of chapter 2's close-ups: each opens inside its close-up's frame, and covers none of the
// things that lie in the close-up beside it.
#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

struct Box {
  double left, top, right, bottom;
};

struct InsetCase {
  std::string before;  // The save holds every event ahead of this one.
  std::string room;
  std::string gate;
  std::string close_up;
  std::string inset;
  std::vector<std::string> beside;  // What lies in the close-up around the bubble, and must stay in sight.
};

class InsetsTest : public Level2Test, public testing::WithParamInterface<InsetCase> {
 protected:
  Box StageBox(const std::string& name) {
    const host::Object object = Object(name);
    const host::Vec2 middle = object.StagePosition();
    const host::Vec2 half{object.DrawnSize().x * object.Scale().x / 2, object.DrawnSize().y * object.Scale().y / 2};
    return {middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
  }
  // A group has no size of its own: it covers what it holds.
  Box Covered(const std::string& group) {
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const std::string& child : Object(group).Children()) {
      if (Object(child).DrawnSize().x == 0) continue;
      const Box one = StageBox(child);
      box = {std::min(box.left, one.left), std::min(box.top, one.top), std::max(box.right, one.right),
             std::max(box.bottom, one.bottom)};
    }
    return box;
  }
};

TEST_P(InsetsTest, TheBubbleOpensInsideItsFrameAndCoversNothingBesideIt) {
  const InsetCase& inset = GetParam();
  StartAt(inset.before, inset.room);
  Play("click " + inset.gate + " \n expect " + inset.inset + ".alpha 1 \n expect obj_int_lock.input false \n wait 0.5");

  const Box bubble = Covered(inset.inset);
  const Box frame = StageBox(inset.close_up);
  EXPECT_GE(bubble.left, frame.left);
  EXPECT_GE(bubble.top, frame.top);
  EXPECT_LE(bubble.right, frame.right);
  EXPECT_LE(bubble.bottom, frame.bottom);
  for (const std::string& thing : inset.beside) {
    const Box box = StageBox(thing);
    const bool apart =
        box.right <= bubble.left || box.left >= bubble.right || box.bottom <= bubble.top || box.top >= bubble.bottom;
    EXPECT_TRUE(apart) << thing << " lies under " << inset.inset;
  }
}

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
