// The rain-cliff square, stretch by stretch as the walkthrough plays it, with what rooms not played here give handed
// over.
#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/kit/steps.h"
#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

constexpr auto SQUARE = "rm_raincliffsquare";

class RainCliffSquareTest : public Level3Test {
 protected:
  // The square and its close-ups; the morphing object and the collectible blink.
  Scenery Square() {
    return {.roots = {SQUARE, "zz_flashlight", "zz_keyhole", "zz_brokencar", "zz_fences"},
            .blinking = {"obj_raincliffsquare_morph", "obj_raincliffsquare_collect"}};
  }

  bool InCloseUp() { return cmn().subroom.IsInSubRoom(); }
};

TEST_F(RainCliffSquareTest, TheArrivalPlaysAndTheSquareComesBackAsItWasLeft) {
  StartAt("opn_raincliffsquare", SQUARE);
  PlayStretch("raincliffsquare_arrival");
  ExpectTheSameAfterARelaunch(Square());
}

// The lamp's tools wait for its tripod, the key for the leg that blocks the keyhole, and the amulet for the car's open
// door: until then the close-up's gate does not take them, nor does their place where it can be seen, and they stay in
// the bar.
TEST_F(RainCliffSquareTest, AToolThatComesTooEarlyOpensNothing) {
  struct Case {
    std::string first, item, gate, place;
    std::vector<std::string> undone;
  };
  for (const Case& each : std::vector<Case>{
           {"get_tripod", "inv_hacksaw_lvl3", "gzz_raincliffsquare_flashlight", "obj_flashlight_use_hacksaw_lvl3", {}},
           {"get_tripod", "inv_nuts", "gzz_raincliffsquare_flashlight", "obj_flashlight_use_nuts", {}},
           {"get_tripod",
            "inv_flintandsteel",
            "gzz_raincliffsquare_flashlight",
            "obj_flashlight_use_flintandsteel",
            {}},
           {"get_tripodpart", "inv_drugstorekey", "gzz_raincliffsquare_keyhole", "", {}},
           {"use_fireamulet1", "inv_fireamulet1", "gzz_raincliffsquare_brokencar", "", {"use_metalrod"}},
       }) {
    SCOPED_TRACE(each.item);
    StartAt(each.first, SQUARE, each.undone);
    if (each.item != "inv_fireamulet1") Hand(each.item);
    Play("use " + each.item + " " + each.gate + " \n wait 1 \n expect has " + each.item);
    EXPECT_FALSE(InCloseUp());
    if (!each.place.empty()) {
      Play("click " + each.gate + " \n wait 1 \n use " + each.item + " " + each.place + " \n wait 1 \n expect has " +
           each.item);
    }
    EXPECT_FALSE(IsDone(cmn(), "use_" + each.item.substr(4)));
  }
}

// Only the whole fire amulet can be dragged: the square's half alone stays in the bar.
TEST_F(RainCliffSquareTest, HalfAFireAmuletCannotBeDragged) {
  StartAt("use_fireamulet1", SQUARE, {"get_fireamulet2"});
  Play("wait 1 \n expect has inv_fireamulet1");
  EXPECT_FALSE(Object("inv_fireamulet1").Draggable());
  StartAt("use_fireamulet1", SQUARE);
  Play("wait 1");
  EXPECT_TRUE(Object("inv_fireamulet1").Draggable());
}

// A save with all the square's events done shows both ways on, lit, the lamp burning, and nothing left to open but the
// broken car while its puzzle piece is still in it; the car closes for good as the piece is taken.
TEST_F(RainCliffSquareTest, ALoadAfterTheSquaresLastEventShowsOnlyTheWaysOn) {
  StartAt("opn_backstreet", SQUARE);
  Play("wait 2");
  for (const char* passage : {"grm_raincliffsquare_drugstore", "grm_raincliffsquare_backstreet"}) {
    EXPECT_TRUE(Object(passage).Visible()) << passage;
    EXPECT_TRUE(Object(passage).Input()) << passage;
  }
  EXPECT_EQ(Object("anm_raincliffsquare_3_plan_light").Alpha(), 1);
  for (const char* gone :
       {"gzz_raincliffsquare_flashlight", "gzz_raincliffsquare_keyhole", "gzz_raincliffsquare_fences",
        "gmg_raincliffsquare_briefcase", "spr_raincliffsquare_fireamulet1", "anm_raincliffsquare_3_plan_dark"}) {
    EXPECT_FALSE(Object(gone).Exists()) << gone;
  }
  Play("click gzz_raincliffsquare_brokencar \n click spr_brokencar_collect2_item_12 \n wait 1.5");
  EXPECT_FALSE(InCloseUp());
  EXPECT_FALSE(Object("gzz_raincliffsquare_brokencar").Exists());
}

// The square's first visit gives the next task: a game closed while its dialog is up announces it again, and the
// arrival goes on from there.
TEST_F(RainCliffSquareTest, ANewTaskLeftUnreadIsAnnouncedAgain) {
  StartAt("opn_raincliffsquare", SQUARE);
  Play("expect obj_int_dialog_task_root.input 1");
  Restart();
  Play(R"(expect room rm_raincliffsquare
          expect state task_current lvl3_3_find_family
          click obj_int_dialog_task
          expect done see_skull_6)");
}

// A game closed during the ghost's words asks for the skull again, and the words then give the amulet's half.
TEST_F(RainCliffSquareTest, ADialogueLeftHalfwayIsHeardAgainFromTheSkull) {
  StartAt("opn_raincliffsquare", SQUARE);
  Play(
      "click obj_int_dialog_task \n expect done see_skull_6 \n click obj_int_button_skull \n click "
      "obj_int_dialog_character_continue");
  Restart();
  Play(R"(expect room rm_raincliffsquare
          click obj_int_button_skull
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect done get_fireamulet1
          expect has inv_fireamulet1)");
}

}  // namespace
}  // namespace casebook
