// The input lock, held by each of its holders in turn or together.
#include <string>

#include "game/fixture/game_test.h"
#include "game/hud/mod_interface.h"
#include "game/kit/steps.h"
#include "game/rules/items.h"
#include "host/scene.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LockTest : public GameTest {
 protected:
  LockTest() {
    AddRoom("rm_den", R"(<area name="obj_den_bell" at="300 300" size="80 80"/>)");
    plan.start_room = "rm_den";
  }
  void SetUp() override {
    OnInit([this](Hub& cmn) { cmn.scene["obj_den_bell"].OnPress([this] { ++rings; }); });
    Start();
  }
  bool IsLocked() { return cmn().interface.IsLocked(); }
  // Whether a press gets through to the room.
  bool PressReaches() {
    const int before = rings;
    Play("move 300,300 \n press \n release");
    return rings > before;
  }

  int rings = 0;
};

// As a wrong move ending while the win of a puzzle plays, each under the lock.
TEST_F(LockTest, TheEndOfOneLockedSequenceLeavesTheLockToAnotherThatLasts) {
  bool win_ended = false;
  Steps{Locked({casebook::Wait(1)})}.Run(cmn(), [&] { win_ended = true; });
  Steps{Locked({casebook::Wait(0.2)})}.Run(cmn());
  Wait(0.4);
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(PressReaches());
  Wait(0.7);
  EXPECT_TRUE(win_ended);
  EXPECT_FALSE(IsLocked());
  EXPECT_TRUE(PressReaches());
}

TEST_F(LockTest, EachHolderGivesBackOnlyItsOwnClaim) {
  Items& items = cmn().items;
  Items::LockHold zoom = items.HoldLock("a zoom");
  items.Lock("a note", true);
  items.Lock("a note", true);  // One claim a name.
  items.Lock("someone else", false);
  EXPECT_THAT(items.LockHolders(), ElementsAre("a zoom", "a note"));
  items.Lock("a note", false);
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(PressReaches());

  const Items::LockHold copy = zoom;
  zoom->GiveBack();  // For its copy too.
  EXPECT_THAT(items.LockHolders(), IsEmpty());
  EXPECT_FALSE(IsLocked());
  EXPECT_TRUE(PressReaches());
  zoom.reset();
  EXPECT_FALSE(IsLocked());
}

// A sequence that is dropped half way, as the timer of a close-up that closes, cannot give its claim back itself.
TEST_F(LockTest, AClaimGoesWithWhatHeldIt) {
  const host::Object timer = cmn().scene.Create(host::Kind::Timer, "tmr_den_wait", "rm_den");
  timer.StartTimer(100, [hold = cmn().items.HoldLock("a long wait")] {});
  EXPECT_TRUE(IsLocked());
  timer.Delete();
  EXPECT_THAT(cmn().items.LockHolders(), IsEmpty());
  EXPECT_FALSE(IsLocked());

  // What plays in a room or an item's view that the player has left stands still there, with its claim.
  const Items::LockHold still = cmn().items.HoldLock("a film", "rm_den");
  cmn().items.GiveBackClaimsOf("rm_hall");
  EXPECT_TRUE(IsLocked());
  cmn().items.GiveBackClaimsOf("rm_den");
  EXPECT_FALSE(IsLocked());
  still->GiveBack();
  EXPECT_FALSE(IsLocked());
}

// The blocker that the back button lifts by itself comes back with the next claim, while one is held.
TEST_F(LockTest, TheBlockerFollowsTheClaimsAfterTheBackButtonLiftedIt) {
  cmn().items.Lock("a dialogue", true);
  cmn().interface.LockHide();
  EXPECT_TRUE(PressReaches());
  const Items::LockHold fade = cmn().items.HoldLock("a fade");
  EXPECT_FALSE(PressReaches());
  fade->GiveBack();
  EXPECT_TRUE(IsLocked());
  cmn().items.Lock("a dialogue", false);
  EXPECT_FALSE(IsLocked());
}

}  // namespace
}  // namespace casebook
