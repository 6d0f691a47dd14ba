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
  Play("expect " + mask + ".input 0 \n now click " + std::to_string(static_cast<int>(at.x)) + "," +
       std::to_string(static_cast<int>(at.y)));
  EXPECT_GT(Object(ring).Alpha(), 0);
  Play("wait 1 \n expect " + mask + ".input 1");
  Take(Kind::Sound);
  Play("now click " + mask);
  EXPECT_EQ(Object(ring).Alpha(), 0);
  EXPECT_THAT(Take(Kind::Sound), Not(Contains(HasSubstr("aud_clk_wrong"))));
}

}  // namespace
}  // namespace casebook
