// The slats of the kids' bed, half played in a save of an earlier build: they are drawn as they stood, and go back to
// the save as they came.
#include "game/levels/levelext/levelext_test.h"

namespace casebook {
namespace {

TEST_F(LevelExtTest, HalfPlayedSlatsOfAnOlderSaveAreDrawnAndWrittenBackAsTheyStood) {
  ExpectAnOlderRecordKept("win_kidsbed_ext_2", "rm_attic_ext", R"({"done":0,"start":1,"states":[1,0,3,0,0,0,0,0]})",
                          "click gzz_attic_ext_kidsbed_ext \n click gzz_kidsbed_ext_kidsbed_ext_2", [this] {
                            EXPECT_EQ(Object("spr_kidsbed_ext_part1").Position(), (host::Vec2{67, 39}));
                            EXPECT_EQ(Object("spr_kidsbed_ext_part3").Position(), (host::Vec2{-41, 66}));
                            EXPECT_EQ(Object("spr_kidsbed_ext_part2").Position(), (host::Vec2{-132, 59}));
                          });
}

}  // namespace
}  // namespace casebook
