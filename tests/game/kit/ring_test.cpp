// Pieces that turn together about a pivot.
#include "game/kit/ring.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/fixture/game_test.h"

namespace casebook {
namespace {

// Compares a point with half a unit to spare on each axis, enough to absorb rounding in the turned
// coordinates.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.5 && std::abs(arg.y - y) < 0.5; }

class RingTest : public GameTest {
 protected:
  RingTest() {
    // The pieces' places count from their group at (100, 100), so spr_wheel_a stands at (600, 400)
    // on the stage: 100 to the right of the pivot and 100 above it.
    AddRoom("rm_wheel", R"(<group name="obj_wheel_pieces" at="100 100">
          <picture name="spr_wheel_a" at="500 300" emoji="🔺" size="40 40"/>
          <picture name="spr_wheel_b" at="400 400" emoji="🔷" size="40 40" angle="0.5"/></group>
        <group name="obj_wheel_pivot" at="500 500"/>)");
    plan.start_room = "rm_wheel";
  }
};

TEST_F(RingTest, PiecesTurnAboutThePivotFromWhereTheyStandAndGoHome) {
  Start();
  Object("obj_wheel_pivot").SetAngle(1);  // Left turned by an earlier move.
  bool ended = false;
  Steps{TurnRing({.pivot = "obj_wheel_pivot",
                  .pieces = {"spr_wheel_a", "spr_wheel_b"},
                  .angle = std::numbers::pi,
                  .time = 1,
                  .home = "obj_wheel_pieces"})}
      .Run(cmn(), [&] { ended = true; });
  // Checked before any time passes: changing the parent must not move a piece on the stage, even
  // though the pivot had been left at an angle of 1.
  EXPECT_EQ(Object("spr_wheel_a").Parent(), "obj_wheel_pivot");
  EXPECT_THAT(Object("spr_wheel_a").StagePosition(), IsAt(600, 400));
  EXPECT_DOUBLE_EQ(Object("spr_wheel_b").Angle(), 0.5);

  Wait(0.5);  // Half way, it has gone a quarter round the pivot.
  const host::Vec2 half = Object("spr_wheel_a").StagePosition();
  // The distance from the pivot stays at about 141.4, the root of 100² + 100². A quarter turn puts
  // the piece 141.4 * √2 = 200 from its start, whichever way the ring turns.
  EXPECT_NEAR(std::hypot(half.x - 500, half.y - 500), std::hypot(100, 100), 0.5);
  EXPECT_NEAR(std::hypot(half.x - 600, half.y - 400), 200, 0.5);

  // That makes 1.1 s in all, just past the turn's 1 s, so the pieces are back under their home
  // group.
  Wait(0.6);
  EXPECT_TRUE(ended);
  EXPECT_EQ(Object("spr_wheel_a").Parent(), "obj_wheel_pieces");
  EXPECT_EQ(Object("spr_wheel_b").Parent(), "obj_wheel_pieces");
}

}  // namespace
}  // namespace casebook
