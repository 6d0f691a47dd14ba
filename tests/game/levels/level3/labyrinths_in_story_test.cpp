// The dark labyrinth in the real chapter, entered from the courtyard once its third-floor door is open.
#include <string>

#include "game/levels/level3/level3_test.h"
#include "game/puzzles/dark_labyrinth.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

// Starts in the courtyard with the flashlight still to be used, and hands over the two items that
// the test uses in the dark.
class LabyrinthsInStoryTest : public Level3Test {
 protected:
  LabyrinthsInStoryTest() {
    StartAt("use_flashlight", "rm_courtyard");
    Hand("inv_flashlight");
    Hand("inv_map");
  }
  void Enter() { Play("click gmg_courtyard_labyrinths \n expect room mg_labyrinths"); }
  // Reads the room from the progress record, not from the scene, so after a restart it tells what
  // the load brought back.
  int Room() { return cmn().progress.Record("win_labyrinths").State<puzzles::DarkLabyrinth>().cur_room; }
};

TEST_F(LabyrinthsInStoryTest, TheLitLabyrinthKeepsItsRoomAcrossAVisitToTheCourtyardAndALoad) {
  Enter();
  // A step ends when the lock's input goes off; waiting for that keeps the next click from falling
  // into a step still running.
  Play(
      "use flashlight obj_labyrinths_use_flashlight \n expect done use_flashlight \n use map obj_labyrinths_use_map "
      "\n expect done use_map \n expect obj_int_lock.input false");
  Play("click spr_labyrinths_room_1_door_front_7 \n expect obj_int_lock.input false");
  // Back to the first room, and out by its way to the courtyard.
  Play("click spr_labyrinths_exit_button \n expect obj_int_lock.input false \n click grm_labyrinths_courtyard");
  Play("expect room rm_courtyard");
  // The button hangs in the bar while the labyrinth is open, so leaving must return it to
  // mg_labyrinths.
  EXPECT_EQ(Object("spr_labyrinths_exit_button").Parent(), "mg_labyrinths");
  Enter();
  // Saved in room 7, not 1, so a load that fell back to the first room would show.
  Play("click spr_labyrinths_room_1_door_front_7 \n expect obj_int_lock.input false");
  Restart();
  Play("expect room mg_labyrinths");
  EXPECT_EQ(Room(), 7);
  EXPECT_FALSE(Object("spr_labyrinths_dark").Exists());
  EXPECT_EQ(Object("spr_labyrinths_map").Position().y, 932);
  EXPECT_TRUE(Object("obj_labyrinths_back").Input());
  EXPECT_EQ(Object("spr_labyrinths_exit_button").Parent(), "spr_int_inventory");
  Play("click spr_labyrinths_room_7_door_right_8 \n expect obj_int_lock.input false");
  EXPECT_EQ(Room(), 8);
}

}  // namespace
}  // namespace casebook
