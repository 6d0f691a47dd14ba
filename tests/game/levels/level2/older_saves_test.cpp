// The horse statue, half played in a save of an earlier build: it is drawn as it stood, and goes back to the save as
// it came.
#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

TEST_F(Level2Test, AHalfPlayedStatueOfAnOlderSaveIsDrawnAndWrittenBackAsItStood) {
  ExpectAnOlderRecordKept("win_horsestatue", "rm_terribleroom", R"({"done":0,"start":1,"states":3})",
                          "click gzz_terribleroom_horse \n expect zz_horse.visible true", [this] {
                            EXPECT_FALSE(Object("obj_horse_zone_6").Input());
                            EXPECT_FALSE(Object("obj_horse_zone_3").Input());
                            EXPECT_EQ(Object("obj_horse_hint").Parent(), "obj_horse_zone_1");
                          });
}

}  // namespace
}  // namespace casebook
