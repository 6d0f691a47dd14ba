// The lamp board behind the hanged man, with a plain living room around it that has the gate in.
#include <string>
#include <vector>

#include "game/kit/steps.h"
#include "game/levels/levelext/minigame_test.h"
#include "game/levels/levelext/modules.h"
#include "game/puzzles/lamp_sockets.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using puzzles::LampSockets;

// Two views of the board are checked against each other here: Board() reads the saved puzzle
// state, Lit() reads what the pictures show. A change that updates one but not the other fails the
// tests that assert both.
class LampsTest : public BonusMinigameTest {
 protected:
  LampsTest() {
    // The two pictures with names under zz_hangman_ext are there so that the walkthrough can be
    // seen to remove them; input='0' keeps them from taking clicks.
    Host(levelext::LampsGame(), "rm_livingroom_ext",
         "<picture name='spr_livingroom_ext_zz_hangman_ext_gameclosed' emoji='🚪' at='200 200' input='0'/>"
         "<picture name='spr_livingroom_ext_zz_hangman_ext_magnifier' emoji='🔍' at='800 200' input='0'/>"
         "<area name='grm_livingroom_ext_porch_ext' at='512 500' size='110 110'>"
         "<picture name='grm_livingroom_ext_porch_ext_focus' emoji='✨' alpha='0' input='0'/></area>");
  }

  // This is a reference into the progress record, so tests that need the earlier layout copy it
  // into a LampSockets first, and call Board() again after a Restart().
  LampSockets& Board() { return cmn().progress.Record("win_behindhangman_ext").State<LampSockets>(); }
  std::vector<int> Lit() {
    std::vector<int> lit;
    // Lights are numbered from 1 and gathered in ascending order, so the expected lists must be
    // ascending too. A light counts as lit once its animation has left frame 0.
    for (int light = 1; light <= LampSockets::LIGHTS; ++light)
      if (Object("anm_behindhangman_ext_light_" + std::to_string(light) + "_1").Frame() > 0) lit.push_back(light);
    return lit;
  }
};

TEST_F(LampsTest, TheStartLayoutShowsEachLampInItsSocketAndLightsTwoAndSeven) {
  EXPECT_EQ(Lit(), (std::vector<int>{2, 7}));
  // A lamp's name ends in its own number, a socket's in its two coordinates: lamp big_1 hangs in
  // the socket that Holds() calls {BIG, 1, 1}.
  EXPECT_EQ(Object("obj_behindhangman_ext_big_1").Parent(), "obj_behindhangman_ext_big_1_1");
  EXPECT_EQ(Object("obj_behindhangman_ext_small_5").Parent(), "obj_behindhangman_ext_small_3_14");
  EXPECT_TRUE(Object("anm_behindhangman_ext_big_4").Visible());  // The lamp at big (2,2) feeds light 2.
  EXPECT_FALSE(Object("anm_behindhangman_ext_big_1").Visible());
}

// A refused drop sends the lamp back, and the socket that kept it out flashes red; a drop that goes nowhere near a
// socket flashes nothing.
TEST_F(LampsTest, ARefusedDropGoesBackAndAnAllowedOneMovesTheLamp) {
  const LampSockets before = Board();
  Play("drag obj_behindhangman_ext_big_1 obj_behindhangman_ext_big_1_8 \n wait 0.2");  // Above the lamp at (2,8).
  EXPECT_EQ(Board().big, before.big);
  EXPECT_EQ(Object("obj_behindhangman_ext_big_1").Parent(), "obj_behindhangman_ext_big_1_1");
  EXPECT_EQ(Object("anm_behindhangman_ext_refused").Parent(), "obj_behindhangman_ext_big_1_8");
  EXPECT_TRUE(Object("anm_behindhangman_ext_refused").Playing());
  // The flash has to run out first, or the drop below could not be told from the refused one
  // above.
  Play("wait 1");
  EXPECT_FALSE(Object("anm_behindhangman_ext_refused").Playing());
  EXPECT_EQ(Object("anm_behindhangman_ext_refused").Alpha(), 0);
  Play("drag obj_behindhangman_ext_big_1 512,640 \n wait 0.2");
  EXPECT_FALSE(Object("anm_behindhangman_ext_refused").Playing());
  Play("drag obj_behindhangman_ext_big_1 obj_behindhangman_ext_big_1_9");
  EXPECT_TRUE(Board().Holds({LampSockets::BIG, 1, 9}));
  EXPECT_FALSE(Board().Holds({LampSockets::BIG, 1, 1}));
  // Moving the lamp from (1,1) to (1,9) adds light 1 and costs none: {2, 7} becomes {1, 2, 7}.
  EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 7}));
  Restart();
  EXPECT_TRUE(Board().Holds({LampSockets::BIG, 1, 9}));
  EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 7}));
  Play("click obj_int_button_reset_impl_root");
  // A default-constructed LampSockets is the start layout, so reset must undo the move even after
  // it was saved and reloaded.
  EXPECT_EQ(Board().big, LampSockets{}.big);
  EXPECT_EQ(Lit(), (std::vector<int>{2, 7}));
}

// A lamp is taken by its middle as well as by its rim: the socket's picture, its glow and its drop spot lie there.
TEST_F(LampsTest, EveryLampIsTakenByItsMiddle) {
  Play("expect obj_behindhangman_ext_big_1.visible 1 \n wait 1");
  for (const auto size : {LampSockets::BIG, LampSockets::SMALL}) {
    for (int n = 1; n <= LampSockets::Lamps(size); ++n) {
      const std::string lamp =
          std::string("obj_behindhangman_ext_") + (size == LampSockets::BIG ? "big_" : "small_") + std::to_string(n);
      // The hit test names the object that would take the press, so a socket or glow lying over a
      // lamp's middle would show up here under its own name.
      EXPECT_EQ(engine().pointer.HitTest(Object(lamp).StagePosition()), lamp);
    }
  }
  const host::Vec2 middle = Object("obj_behindhangman_ext_big_1").StagePosition();
  // Press, move and release are spelled out so that the grab happens at exactly the middle point
  // read above.
  Play("move " + std::to_string(middle.x) + "," + std::to_string(middle.y) +
       " \n press \n move obj_behindhangman_ext_big_1_9 \n release");
  EXPECT_TRUE(Board().Holds({LampSockets::BIG, 1, 9}));
}

TEST_F(LampsTest, TheWalkthroughLightsEveryLightAndTakesTheRitualItem) {
  PlayStretch("lamps");
  EXPECT_TRUE(Board().IsSolved());
  EXPECT_FALSE(Object("gmg_livingroom_ext_behindhangman_ext").Exists());
  EXPECT_FALSE(Object("spr_livingroom_ext_zz_hangman_ext_magnifier").Exists());
  EXPECT_FALSE(Object("spr_livingroom_ext_zz_hangman_ext_gameclosed").Exists());
}

TEST_F(LampsTest, SkipKeepsTheLampsAndSlidesTheBoardOffTheItem) {
  const LampSockets before = Board();
  Play("wait 200 \n click obj_int_button_skip_button \n expect done win_behindhangman_ext");
  // Skipping marks the event done without solving the layout, so done does not imply IsSolved()
  // here.
  EXPECT_EQ(Board().big, before.big);
  EXPECT_DOUBLE_EQ(Object("obj_behindhangman_ext_field").Position().y, 619);
  Play(
      "click spr_behindhangman_ext_ritualitem3_ext \n expect room rm_livingroom_ext \n expect has inv_ritualitem3_ext");
}

}  // namespace
}  // namespace casebook
