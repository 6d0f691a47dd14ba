// The dark labyrinth in a small chapter of its own: the courtyard with its gate into it, the storage that it leads to,
// and the flashlight and the plan in the bar.
#include <memory>
#include <string>

#include "game/framework/hub.h"
#include "game/kit/level_inventory.h"
#include "game/levels/level3/modules.h"
#include "game/levels/minigame_test.h"
#include "game/puzzles/dark_labyrinth.h"
#include "game/rules/cursors.h"
#include "game/rules/progress.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using puzzles::DarkLabyrinth;

class LabyrinthsTest : public MinigameTest {
 protected:
  LabyrinthsTest() : MinigameTest("level3") {
    AddRoom("rm_storage",
            "<area name='grm_storage_courtyard' at='512 600' size='80 80'><decor name='grm_storage_courtyard_focus' "
            "emoji='⬇️' size='60 60'/></area>");
    const ModuleRow storage = plan.rooms.back();
    const ModuleRow game =
        AddGame(level3::LabyrinthsGame(), "rm_courtyard",
                "<area name='grm_courtyard_storage' at='900 600' size='80 80' visible='0' input='0'><decor "
                "name='grm_courtyard_storage_focus' emoji='⬇️' size='60 60' alpha='0'/></area>"
                "<area name='grm_courtyard_entrancetoheadquarters' at='100 600' size='80 80'><decor "
                "name='grm_courtyard_entrancetoheadquarters_focus' emoji='⬇️' size='60 60'/></area>");
    AddBar(
        "<picture name='inv_flashlight' emoji='🔦' size='80 80' drag='carried' "
        "drop='UseItem(mg_labyrinths.use_flashlight)'/>"
        "<picture name='inv_map' emoji='🗺️' size='80 80' drag='carried' drop='UseItem(mg_labyrinths.use_map)'/>");
    Chapter chapter{.number = 3, .start_room = "rm_courtyard", .rooms = {plan.rooms.back(), storage, game}};
    for (const char* event : {"use_flashlight", "use_map", "win_labyrinths"}) chapter.events.push_back({event});
    PlayAs(chapter);
    Start("level3");
    for (const char* item : {"inv_flashlight", "inv_map"}) LevelInventory::Of(cmn()).Give(item, "", "");
    Enter();
  }

  void Light() {
    Play(
        "use flashlight obj_labyrinths_use_flashlight \n expect done use_flashlight \n use map obj_labyrinths_use_map "
        "\n expect done use_map \n expect obj_int_lock.input false");
  }
  // Through a door of the room, to the end of the step.
  void Walk(const std::string& door) {
    Play("click spr_labyrinths_room_" + door + " \n expect obj_int_lock.input false");
  }
  void Back() { Play("click spr_labyrinths_exit_button \n expect obj_int_lock.input false"); }
  int Room() { return cmn().progress.Record("win_labyrinths").State<DarkLabyrinth>().cur_room; }
  bool Shown(int room) { return Object("spr_labyrinths_room_" + std::to_string(room)).Visible(); }
};

TEST_F(LabyrinthsTest, ThePlanWaitsForTheLightAndThePuzzleForThePlan) {
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Object("obj_labyrinths_back").Input());
  EXPECT_FALSE(Try("now click obj_int_button_skip_button"));
  Play("use map obj_labyrinths_use_flashlight \n wait 1 \n expect has map");
  EXPECT_FALSE(cmn().progress.Record("use_map").done);
  Play("use flashlight obj_labyrinths_use_flashlight \n expect done use_flashlight");
  EXPECT_FALSE(Object("spr_labyrinths_dark").Exists());
  EXPECT_EQ(Object("spr_labyrinths_shadow_over").Alpha(), 0.8);
  Play("move 100,100 \n wait 0.5");
  EXPECT_EQ(Object("spr_labyrinths_shadow_over").Position(), (host::Vec2{512, 384}));  // Still, until the plan.
  Play("use map obj_labyrinths_use_map \n expect done use_map \n expect spr_labyrinths_map.y 932");
  EXPECT_TRUE(Object("obj_labyrinths_back").Input());
  Play("move 300,200 \n wait 0.1 \n expect spr_labyrinths_shadow_over.x 300 \n click obj_int_button_info");
}

// In the dark the pointer asks for an item only at the corridor's dark end ahead, not over its walls and floor.
TEST_F(LabyrinthsTest, TheDarkAsksForTheLightOnlyAtTheEndOfTheCorridor) {
  for (const char* point : {"250,300", "512,560", "780,200"}) {
    SCOPED_TRACE(point);
    Play(std::string("move ") + point + " \n wait 0.2");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
  }
  Play("move obj_labyrinths_use_flashlight \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);
  Play("use flashlight obj_labyrinths_use_flashlight \n expect done use_flashlight");
}

TEST_F(LabyrinthsTest, AStepGoesThroughTheDoorAndBackLeadsTowardsTheEntrance) {
  Light();
  Play("click spr_labyrinths_room_1_door_left_11");
  EXPECT_EQ(Room(), 11);  // Saved as the step begins.
  Play("wait 1");
  EXPECT_GT(Object("obj_labyrinths_back").Position().x, 512);  // A left door slides the corridor to the right.
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Object("obj_labyrinths_back").Position(), (host::Vec2{512, 384}));
  EXPECT_TRUE(Shown(11));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Object("grm_labyrinths_courtyard").Visible());
  Walk("11_door_front_12");
  Back();
  Back();
  EXPECT_EQ(Room(), 1);
  Play("wait 0.5");
  EXPECT_EQ(Object("spr_labyrinths_room_1_door_left_11_focus").Alpha(), 0);  // Not lit from the last time.
  EXPECT_TRUE(Object("grm_labyrinths_courtyard").Visible());
  EXPECT_FALSE(Object("spr_labyrinths_exit_button").Input());
  Walk("1_door_right_2");  // The way out is only in the first room.
  EXPECT_FALSE(Try("now click grm_labyrinths_courtyard"));
}

TEST_F(LabyrinthsTest, TheOpenPlanKeepsTheCorridorAndTheStepBackAway) {
  Light();
  Walk("1_door_front_7");
  Play("click spr_labyrinths_map \n expect spr_labyrinths_map.y 350 \n expect obj_int_lock.input false");
  EXPECT_FALSE(Object("obj_labyrinths_back").Input());
  EXPECT_FALSE(Object("spr_labyrinths_exit_button").Input());
  EXPECT_EQ(Object("spr_labyrinths_map_cursor").Position(), (host::Vec2{19, 218}));
  EXPECT_FALSE(Try("now click spr_labyrinths_exit_button"));  // The plan is in the way.
  Play("click spr_labyrinths_map \n expect spr_labyrinths_map.y 932 \n expect obj_int_lock.input false");
  EXPECT_TRUE(Object("obj_labyrinths_back").Input());
  Back();
  EXPECT_EQ(Room(), 1);
}

// Put away or peeking, the plan goes down into the row of the Task tab as into a slot: it shows, and takes the
// pointer, down to the tab's top edge and not below it, where it would lie half under the tab.
TEST_F(LabyrinthsTest, ThePlanPutAwayEndsAtTheTopEdgeOfTheTaskTab) {
  Light();
  const host::Rect tab = Object("obj_int_button_task").StageBounds();
  ASSERT_GT(tab.height, 0);
  // Right of the tab, above the bar, over the plan.
  const double x = tab.x + tab.width + 60;
  for (const char* rest : {"932", "850"}) {
    SCOPED_TRACE(rest);
    if (std::string(rest) == "850") Play("move spr_labyrinths_map");
    Play(std::string("expect spr_labyrinths_map.y ") + rest);
    EXPECT_EQ(engine().pointer.HitTest({x, tab.y - 4}), "spr_labyrinths_map");
    EXPECT_NE(engine().pointer.HitTest({x, tab.y + 4}), "spr_labyrinths_map");
  }
}

TEST_F(LabyrinthsTest, AScareFiresOnceUntilTheResetWhichAlsoBringsThePlayerBackToTheStart) {
  Light();
  for (const char* door : {"1_door_right_2", "2_door_front_3", "3_door_left_4"}) Walk(door);
  Take(Kind::Sound);
  Play("move obj_labyrinths_rat \n expect obj_int_lock.input false");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::HasSubstr("aud_rat_mg_labyrinths")));
  EXPECT_FALSE(Object("obj_labyrinths_rat").Input());
  Play("click obj_int_button_reset_impl_root");
  EXPECT_EQ(Room(), 1);
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Object("obj_labyrinths_rat").Input());
}

TEST_F(LabyrinthsTest, TheBombTicksInItsRoomUntilTheNextStep) {
  Light();
  for (const char* door : {"1_door_left_11", "11_door_front_12", "12_door_front_13", "13_door_right_14",
                           "14_door_right_16", "16_door_left_17"}) {
    Walk(door);
  }
  Take(Kind::Sound);
  Walk("17_door_front_20");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::HasSubstr("aud_bomb_mg_labyrinths")));
  EXPECT_TRUE(Object("anm_labyrinths_scare_20_1").Playing());
  Walk("20_door_front_22");
  EXPECT_THAT(Take(Kind::Sound), testing::Not(testing::Contains(testing::HasSubstr("aud_bomb_mg_labyrinths"))));
}

TEST_F(LabyrinthsTest, TheWalkthroughPlaysAndTheCourtyardOpensOnTheStorage) {
  Play(Stretch("level3", "labyrinths"));
  Play("click grm_storage_courtyard");
}

TEST_F(LabyrinthsTest, ASkipFromAnyRoomOpensTheWayOut) {
  Light();
  Walk("1_door_right_2");
  Play("wait 200 \n click obj_int_button_skip_button \n expect room rm_storage");
  EXPECT_TRUE(cmn().progress.Record("win_labyrinths").done);
  EXPECT_EQ(Room(), DarkLabyrinth::EXIT);
}

}  // namespace
}  // namespace casebook
