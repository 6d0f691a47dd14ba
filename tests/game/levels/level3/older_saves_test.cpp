// Chapter 3's puzzles, half played in a save of an earlier build: each is drawn as it stood, and goes back to the
// save as it came.
#include <functional>
#include <string>
#include <vector>

#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

// The records are spelled out as raw JSON, so they keep the older form whatever the present code
// writes.
TEST_F(Level3Test, HalfPlayedPuzzlesOfAnOlderSaveAreDrawnAndWrittenBackAsTheyStood) {
  // `into` is the script that brings the puzzle into view for `expect_drawn`; the device stands in
  // the room itself, so its script only waits.
  struct Case {
    std::string event, room, record, into;
    std::function<void()> expect_drawn;
  };
  const std::vector<Case> cases = {
      {"win_mixtures", "rm_drugstore", R"({"done":0,"start":1,"state":[7,2,1,1]})", "click gzz_drugstore_mixtures",
       [this] {
         // The saved 7 in the first place puts its digits at 244, and the 1 in the third place
         // puts them at -42.
         EXPECT_EQ(Object("spr_mixtures_digits_1").Position().y, 244);
         EXPECT_EQ(Object("spr_mixtures_digits_3").Position().y, -42);
       }},
      {"win_arch", "rm_storage", R"({"done":0,"start":1,"states":3})", "click gzz_storage_arch",
       [this] {
         EXPECT_FALSE(Object("obj_arch_zone_4").Input());
         EXPECT_EQ(Object("obj_arch_hint").Parent(), "obj_arch_zone_6");
       }},
      {"win_device_lvl3", "rm_storage",
       R"({"device":[],"device_stage":2,"done":0,"stage_2_green":1,"stage_2_red":0,"stage_3_green_1":0,)"
       R"("stage_3_green_2":0,"stage_3_red_1":0,"stage_3_red_2":0,"start":1})",
       "wait 0",
       [this] {
         // Stage 2 is half done: green is 1, so its node is deaf, while red is 0 and its node
         // still takes the pointer.
         EXPECT_EQ(Object("obj_storage_stage_2").Alpha(), 1);
         EXPECT_FALSE(Object("obj_storage_stage_2_obj_n_2_3").Input()) << "the green path is done";
         EXPECT_TRUE(Object("obj_storage_stage_2_obj_n_4_3").Input());
       }},
      {"win_fuses", "rm_entrancetoheadquarters",
       R"({"done":0,"start":1,"states":[false,true,true,false,false,false,false]})",
       "click gzz_entrancetoheadquarters_alarm",
       [this] {
         // The list counts from zero and the names from one: states[0] is false, so piece 1 is
         // live; states[1] is true, so piece 2 is not.
         EXPECT_TRUE(Object("spr_alarm_puz_1").Input());
         EXPECT_FALSE(Object("spr_alarm_puz_2").Input());
         EXPECT_EQ(Object("spr_alarm_puz_sh_2").Alpha(), 0);
       }},
  };
  for (const Case& each : cases)
    ExpectAnOlderRecordKept(each.event, each.room, each.record, each.into, each.expect_drawn);
}

}  // namespace
}  // namespace casebook
