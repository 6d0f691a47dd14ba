// The hunt's four real rooms, as a player presses about in them.
#include <gmock/gmock.h>

#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/collection_records.h"
#include "game/framework/game_mode.h"
#include "game/levels/levels.h"
#include "game/rules/cursors.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LocationsTest : public GameTest {
 protected:
  LocationsTest() {
    levels = FixtureLevels(plan);
    (*levels)["secretroom"] = Levels().at("secretroom");
    profile.gamemode = GameMode::Advanced;  // No tutorial pages in the way.
  }

  void BeginTheHunt() {
    Start("secretroom");
    Play("expect obj_int_dialog_secret_root.scale_x 1 \n wait 0.1 \n click obj_int_dialog_secret_button \n wait 1.3");
  }
};

// The hint's recharge keeps to the hunt's clock: both stand while a task's card is up, and both go on once it closes.
TEST_F(LocationsTest, TheHintRechargeStandsWithTheClockWhileATaskIsTold) {
  profile.progress[ProgressType::Secret].common.hinttimer = 0.5;
  Start("secretroom");
  Play("expect obj_int_dialog_secret_root.scale_x 1");
  const auto recharge = [&] { return Object("tmr_int_button_hint_reload").Time(); };
  const auto dial = [&] { return Object("vid_int_button_hint_loader").Frame(); };
  const double time = recharge();
  const int frame = dial();
  Play("wait 5");
  EXPECT_EQ(recharge(), time) << "the recharge ran on behind the card";
  EXPECT_EQ(dial(), frame) << "the dial turned behind the card";

  Play("click obj_int_dialog_secret_button \n wait 1.3 \n wait 5");
  EXPECT_NE(recharge(), time) << "the recharge goes on with the hunt";
  EXPECT_NE(dial(), frame);
}

// A press that takes no piece, on the bare room or on a piece in its false shape, is answered where it fell, so that a
// miss is told from a press that was lost; a piece taken in its true shape is no miss. The pointer stays plain.
TEST_F(LocationsTest, AMissIsAnsweredWhereItFalls) {
  BeginTheHunt();
  const std::string room = "entrancetoheadquarters_secret";
  const std::string ring = "spr_" + room + "_miss";
  Take(Kind::Sound);
  Play("click 300,420");
  EXPECT_GT(Object(ring).Alpha(), 0);
  EXPECT_NEAR(Object(ring).Position().x, 300, 1);
  EXPECT_NEAR(Object(ring).Position().y, 420, 1);
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_clk_wrong")));
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT) << "the pointer tells nothing of a miss";
  Play("wait 1");
  EXPECT_EQ(Object(ring).Alpha(), 0) << "the ring is gone by itself";

  // The mask in its false shape is a miss; in its true shape it is taken.
  const std::string mask = "spr_" + room + "_collectors_mask_1";
  const host::Vec2 at = Object("obj_" + room + "_collectors_mask_1").Position();
  Play("expect " + mask + ".alpha 0 \n now click " + std::to_string(static_cast<int>(at.x)) + "," +
       std::to_string(static_cast<int>(at.y)));
  EXPECT_GT(Object(ring).Alpha(), 0);
  Play("wait 1 \n expect " + mask + ".input 1");
  Take(Kind::Sound);
  Play("now click " + mask);
  EXPECT_EQ(Object(ring).Alpha(), 0);
  EXPECT_THAT(Take(Kind::Sound), Not(Contains(HasSubstr("aud_clk_wrong"))));
}

// A piece takes a press only while it is fully shown; one still fading in or out is plainly there all the same, so a
// press on it, by a click or by a tap whose press and release come in one frame, is told no miss, and takes nothing.
TEST_F(LocationsTest, APressOnAFadingPieceIsNoMiss) {
  BeginTheHunt();
  const std::string room = "entrancetoheadquarters_secret";
  const std::string ring = "spr_" + room + "_miss";
  const std::string mask = "spr_" + room + "_collectors_mask_1";
  const host::Vec2 at = Object("obj_" + room + "_collectors_mask_1").Position();
  const std::string point = std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
  // Lets the game run until the piece is half faded, on its way in or out.
  const auto half_faded = [&](bool coming_in) {
    constexpr double STEP = 1.0 / 60;
    Play(std::string("expect ") + mask + ".alpha " + (coming_in ? "0" : "1"));
    for (int frame = 0; frame < 600; ++frame) {
      const double alpha = Object(mask).Alpha();
      if (alpha > 0.3 && alpha < 0.7 && !Object(mask).Input()) return;
      Wait(STEP);
    }
    FAIL() << "the piece never faded";
  };
  for (const std::string press : {"click", "tap"}) {
    for (const bool coming_in : {true, false}) {
      SCOPED_TRACE(press + (coming_in ? " as it fades in" : " as it fades out"));
      half_faded(coming_in);
      Take(Kind::Sound);
      Play("now " + press + " " + point);
      EXPECT_EQ(Object(ring).Alpha(), 0) << "a miss was drawn on a piece in sight";
      EXPECT_THAT(Take(Kind::Sound), Not(Contains(HasSubstr("aud_clk_wrong"))));
      EXPECT_TRUE(Object(mask).Exists()) << "a piece was taken before it was fully shown";
    }
  }
  // Beside the piece, a press is still a miss.
  half_faded(true);
  Play("now tap " + std::to_string(static_cast<int>(at.x) + 80) + "," + std::to_string(static_cast<int>(at.y)));
  EXPECT_GT(Object(ring).Alpha(), 0);
}

}  // namespace
}  // namespace casebook
