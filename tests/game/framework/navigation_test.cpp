// The event queue, the room switch and the close-up stack.
#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hints.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NavigationTest : public GameTest {
 protected:
  // Registers a handler that notes its label among the calls, and then does the rest.
  void On(Hub& hub, const std::string& event, const std::string& label, const std::string& place,
          const host::Callback& rest = {}) {
    // Label and rest are copied, because the handler runs long after On has returned and its
    // arguments are gone.
    const auto handler = [=, this] {
      plan.calls.push_back(label);
      if (rest) rest();
    };
    hub.events.AddSubscriber(event, handler, place);
  }

  // Drops the calls that the start itself makes, so that a test's expected list holds only what
  // the test causes.
  void StartQuietly() {
    Start();
    TakeCalls();
  }
};

TEST_F(NavigationTest, HandlersWaitForTheirPlaceAndRunBeforeTheOldRoomCloses) {
  StartQuietly();
  On(cmn(), "rain", "garden", "rm_garden");
  On(cmn(), "rain", "instant", INSTANT);
  On(cmn(), "rain", "item", "inv_box");
  On(cmn(), "rain", "hall", "rm_hall");

  // Called without a place, the first event drains for the current room: instant and hall run,
  // garden and item stay queued. The second appends its four handlers behind those two and drains
  // for inv_box, so the old item runs, then instant, then the new item.
  cmn().events.CallEventHandler("rain");
  cmn().events.CallEventHandler("rain", "inv_box");
  EXPECT_THAT(TakeCalls(), ElementsAre("instant", "hall", "item", "instant", "item"));

  // Both events left a garden handler waiting, hence two of them. They run as soon as the switch
  // to their room begins, ahead of the hall's PreClose.
  Play("click grm_hall_garden");
  EXPECT_THAT(TakeCalls(), ElementsAre("garden", "garden", "rm_hall.PreClose"));
}

TEST_F(NavigationTest, AnOuterDrainGoesOnFromItsPositionAfterAnInnerOne) {
  StartQuietly();
  // The inner drain takes "hall" from ahead of the outer position, which so steps over "second".
  On(cmn(), "storm", "hall", "rm_hall");
  // Thunder is called without a place, so the inner drain works for the hall: it runs "hall" and
  // leaves "third" queued for the garden. "Second" has then moved up one place while the outer
  // position has not, so the outer drain meets "third" next.
  On(cmn(), "storm", "first", "rm_garden", [this] { cmn().events.CallEventHandler("thunder"); });
  On(cmn(), "storm", "second", "rm_garden");
  On(cmn(), "thunder", "third", "rm_garden");

  cmn().events.CallEventHandler("storm", "rm_garden");
  EXPECT_THAT(TakeCalls(), ElementsAre("first", "hall", "third"));
  // The handler that was stepped over is still queued, not lost, and the next drain for its place
  // runs it.
  cmn().events.CallRoomEventHandlers("rm_garden");
  EXPECT_THAT(TakeCalls(), ElementsAre("second"));
}

TEST_F(NavigationTest, TheLoadReplaysDoneAndStartedEventsInTheLevelsOrder) {
  AddEvents({"see_first", "see_fresh", "see_started", "see_new"});
  auto& events = profile.Current().events;
  events["see_first"].done = true;
  // An entry with neither flag set: the event is known to the profile but was never started, so
  // its handler must not run at the load.
  events["see_fresh"] = {};
  events["see_started"].start = true;
  profile.Common().currentroom = "rm_garden";
  OnInit([this](Hub& hub) {
    plan.calls.clear();
    // Registered in the reverse of the order given to AddEvents, so that see_first before
    // see_started in the result can only come from the level's order.
    for (const char* event : {"see_new", "see_started", "see_fresh", "see_first"}) On(hub, event, event, "rm_garden");
    On(hub, "update_performance_mode_garden", "performance", "rm_garden");
    On(hub, "update_game_mode_garden", "mode", "rm_garden");
    // An instant handler does not wait for a room, so "items" comes even before the first room's
    // Load, whereas the garden's handlers run just before its PreOpen.
    On(hub, "update_game_mode_level1_inv_deploy", "items", INSTANT);
  });

  Start();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("items", "rm_hall.Load", "rm_garden.Load", "ho_attic.Load", "mg_safe.Load", "mode",
                          "performance", "see_first", "see_started", "rm_garden.PreOpen", "rm_garden.Open"));
  // The profile had no entry for see_new; the load adds one and stores it.
  EXPECT_TRUE(Stored().Current().Find("see_new"));
}

TEST_F(NavigationTest, ARestartRebuildsWhatWasPlayed) {
  Start();
  // The key is spent on the door, so only the box is left in the inventory. The click at 30,384
  // lands beside the desk and closes it. The two presses on the dial leave the safe unsolved, and
  // the one after the restart wins it.
  Play(R"(click spr_hall_key
          use inv_key obj_hall_door
          click gzz_hall_desk
          click spr_desk_box
          click 30,384
          click gmg_hall_safe
          click obj_safe_dial
          click obj_safe_dial)");
  Restart();

  EXPECT_EQ(cmn().room.GetCurrentRoom(), "mg_safe");
  EXPECT_THAT(cmn().interface.InventoryItems(), ElementsAre("inv_box"));
  EXPECT_TRUE(Object("obj_hall_door").Exists()) << "the hall's handlers wait for the hall";
  Play("click obj_safe_dial \n expect done win_safe \n expect room rm_hall");
  EXPECT_FALSE(Object("obj_hall_door").Exists());
}

TEST_F(NavigationTest, ASwitchGoesThroughBlackAndSavesThere) {
  StartQuietly();
  cmn().room.GotoRoom("rm_garden");
  // The black needs about half a second to cover the screen, so at 0.45 s its alpha is near 0.9.
  // The rooms change only at full black: the recorded room is already the garden, but the current
  // and the stored one are still the hall.
  Wait(0.45);
  EXPECT_THAT(TakeCalls(), ElementsAre("rm_hall.PreClose"));
  EXPECT_NEAR(Object("spr_room_black_screen").Alpha(), 0.9, 0.04);
  EXPECT_FALSE(Try("now click spr_hall_key"));
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_hall");
  EXPECT_EQ(cmn().room.GetRecordedRoom(), "rm_garden");
  EXPECT_EQ(Stored().Common().currentroom, "rm_hall");

  // At 0.95 s the garden is current and saved, but the black is still clearing, so a click on its
  // gate must fail. Open comes only when the black has gone, at about one second.
  Wait(0.5);
  EXPECT_THAT(TakeCalls(), ElementsAre("rm_hall.Close", "rm_garden.PreOpen"));
  EXPECT_FALSE(Try("now click grm_garden_hall"));
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_garden");
  EXPECT_EQ(Stored().Common().currentroom, "rm_garden");

  Wait(0.1);
  EXPECT_THAT(TakeCalls(), ElementsAre("rm_garden.Open"));
  EXPECT_FALSE(Object("spr_room_black_screen").Visible());
  Play("now click grm_garden_hall");
}

TEST_F(NavigationTest, OfTheSwitchesAskedForDuringAnotherTheLatestFollowsIt) {
  StartQuietly();
  // The first request starts at once and the other two arrive while it runs. The last replaces
  // mg_safe, which is never entered, and is carried out although the hall was still the current
  // room when it was asked for.
  for (const char* room : {"rm_garden", "mg_safe", "rm_hall"}) cmn().room.GotoRoom(room);
  // Two switches of about one second each, with a little to spare.
  Wait(2.1);
  EXPECT_THAT(TakeCalls(), ElementsAre("rm_hall.PreClose", "rm_hall.Close", "rm_garden.PreOpen", "rm_garden.Open",
                                       "rm_garden.PreClose", "rm_garden.Close", "rm_hall.PreOpen", "rm_hall.Open"));
  EXPECT_EQ(Stored().Common().currentroom, "rm_hall");
}

TEST_F(NavigationTest, AnUnrecordedMoveNeitherRecordsNorDrains) {
  StartQuietly();
  On(cmn(), "rain", "garden", "rm_garden");
  cmn().events.CallEventHandler("rain");
  cmn().room.GotoRoomUnrecorded("rm_garden");
  Play("expect room rm_garden");
  // Being in the garden is not enough to run its waiting handler: this kind of move leaves the
  // queue alone, and the recorded and the saved room stay the hall.
  EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("garden")));
  EXPECT_EQ(cmn().room.GetRecordedRoom(), "rm_hall");
  EXPECT_EQ(Stored().Common().currentroom, "rm_hall");
}

TEST_F(NavigationTest, AnErrorInARoomsCodeDoesNotStrandThePlayer) {
  Start();
  // PreOpen runs while the screen is black and input is blocked, so a switch that stopped at this
  // error would leave the player with nothing to click.
  Room("rm_garden").hooks.pre_open = [] { throw std::runtime_error("weeds"); };
  Goto("rm_garden");
  EXPECT_THAT(Take(Kind::ScriptError), ElementsAre(testing::HasSubstr("weeds")));
  EXPECT_THAT(Take(Kind::Debug), testing::Contains(testing::StartsWith("the game goes on after a script error: ")));
  Play("click grm_garden_hall \n expect room rm_hall");
}

TEST_F(NavigationTest, ACloseUpZoomsInAndOutUnderTheLock) {
  StartQuietly();
  bool zooming_in_open = false;
  // Notes whether the zoom still counts as running when the open hook is called. It does: the hook
  // comes at the end of the zoom, just before the flag and the lock are cleared.
  cmn().subroom.Define("zz_tin").open = [&] { zooming_in_open = cmn().subroom.IsAnim(); };
  cmn().subroom.GotoSubRoom("zz_tin", {.from = host::Vec2{100, 100}});
  Wait(0.4);
  EXPECT_NEAR(Object("zz_tin").Scale().x, 1.1, 0.01);
  EXPECT_TRUE(cmn().interface.IsLocked());
  EXPECT_FALSE(zooming_in_open);

  Wait(0.15);
  EXPECT_TRUE(zooming_in_open);
  EXPECT_FALSE(cmn().subroom.IsAnim() || cmn().interface.IsLocked());
  EXPECT_EQ(Object("zz_tin").Position(), (host::Vec2{512, 360}));
  EXPECT_DOUBLE_EQ(Object("spr_subroom_black_screen").Alpha(), 0.8);
  // The room beneath a settled close-up is both inactive and deaf to input; closing must undo
  // this.
  EXPECT_FALSE(Object("rm_hall").Active() || Object("rm_hall").Input());

  // The close-up leaves the stack at once, while its picture takes about another half second to
  // shrink back to the point it came from and only then is detached.
  cmn().subroom.CloseSubRoom();
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_TRUE(cmn().subroom.IsAnim() && cmn().interface.IsLocked());
  Wait(0.55);
  EXPECT_EQ(Object("zz_tin").Position(), (host::Vec2{100, 100}));
  EXPECT_EQ(Object("zz_tin").Parent(), "");
  EXPECT_TRUE(Object("rm_hall").Active());
  Play("now click spr_hall_key");
}

// As the map, the portraits and an item's view do when they open over the close-ups that they shut.
TEST_F(NavigationTest, AZoomLeavesTheLockToWhoeverTookItLater) {
  StartQuietly();
  Play("click gzz_hall_desk \n click gzz_desk_drawer \n wait 0.6");
  cmn().subroom.CloseSubRoomAll();
  cmn().items.Lock(true);
  // Long enough for the zooms out to end. They began under a lock of their own, and their end must
  // not release the one that the items took in the meantime.
  Wait(0.55);
  EXPECT_FALSE(cmn().subroom.IsAnim());
  EXPECT_TRUE(cmn().interface.IsLocked());
  EXPECT_FALSE(Try("now click gzz_hall_desk"));
  cmn().items.Lock(false);
  Play("now click gzz_hall_desk \n wait 0.6 \n now click spr_desk_box");
}

TEST_F(NavigationTest, CloseUpsStackAndOnlyTheTopOneTakesInput) {
  StartQuietly();
  Play("click gzz_hall_desk \n click gzz_desk_drawer \n click gzz_drawer_tin \n wait 0.6");
  EXPECT_THAT(TakeCalls(), ElementsAre("zz_desk.PreOpen", "zz_desk.Open", "zz_drawer.PreOpen", "zz_drawer.Open",
                                       "zz_tin.PreOpen", "zz_tin.Open"));

  // A press beside the close-ups shuts only the top one. The dark screen keeps its 0.8 as long as
  // one is left.
  Play("click 30,384 \n wait 0.6");
  EXPECT_THAT(TakeCalls(), ElementsAre("zz_tin.PreClose", "zz_tin.Close"));
  EXPECT_DOUBLE_EQ(Object("spr_subroom_black_screen").Alpha(), 0.8);
  // The desk shows around the drawer, but a press there is a press beside the drawer.
  Play("click 240,360 \n wait 0.6");
  EXPECT_THAT(cmn().subroom.list_zz(), ElementsAre("zz_desk"));
  Play("now click spr_desk_box");
  EXPECT_FALSE(Object("rm_hall").Input());
}

TEST_F(NavigationTest, ClosingAllGoesFromTheTopDown) {
  Start();
  Play("click gzz_hall_desk \n click gzz_desk_drawer \n click gzz_drawer_tin \n wait 0.6");
  TakeCalls();
  cmn().subroom.CloseSubRoomAll();
  // Each PreClose comes within the call itself, and each Close only after the zooms, both from the
  // top down.
  EXPECT_THAT(TakeCalls(), ElementsAre("zz_tin.PreClose", "zz_drawer.PreClose", "zz_desk.PreClose"));
  Wait(0.55);
  EXPECT_THAT(TakeCalls(), ElementsAre("zz_tin.Close", "zz_drawer.Close", "zz_desk.Close"));
  EXPECT_EQ(Object("spr_subroom_black_screen").Alpha(), 0);
  Play("now click spr_hall_key");
}

TEST_F(NavigationTest, ZoomsThatOvertakeEachOtherLeaveTheStackSound) {
  StartQuietly();
  SubroomStack& subroom = cmn().subroom;
  subroom.GotoSubRoom("zz_desk");
  // Shorter than the zoom, so the desk is closed before it has opened: it gets PreClose and Close
  // without an Open, and both come before the drawer's PreOpen.
  Wait(0.2);
  subroom.CloseSubRoom();
  Wait(0.2);
  subroom.GotoSubRoom("zz_drawer");
  // Asking again for the close-up that is already opening must not stack it twice: the list has
  // one PreOpen and one Open.
  subroom.GotoSubRoom("zz_drawer");
  Wait(0.6);
  EXPECT_THAT(TakeCalls(), ElementsAre("zz_desk.PreOpen", "zz_desk.PreClose", "zz_desk.Close", "zz_drawer.PreOpen",
                                       "zz_drawer.Open"));
  EXPECT_FALSE(subroom.IsAnim());
  Play("click 30,384 \n click spr_hall_key");
  EXPECT_THAT(subroom.list_zz(), IsEmpty());
}

TEST_F(NavigationTest, ACloseUpThatClosesDuringASwitchLeavesTheOldRoomDeaf) {
  StartQuietly();
  cmn().subroom.GotoSubRoom("zz_tin");
  Wait(1);
  cmn().subroom.CloseSubRoom();
  // The zoom out has about 0.2 s left, so it ends in the middle of the switch that starts next.
  // Its end normally gives the room its input back, which must not happen to a room that is being
  // left.
  Wait(0.3);
  cmn().room.GotoRoom("rm_garden");
  Wait(0.3);
  EXPECT_FALSE(Object("rm_hall").Input());
}

TEST_F(NavigationTest, MovingOnTakesAHintAway) {
  Start();
  // The first move opens a close-up and shuts it again, ending in the hall, where the second
  // starts. Either one must clear the hint.
  for (const std::string move :
       {"click gzz_hall_desk \n wait 0.6 \n click 30,384 \n wait 0.6", "click grm_hall_garden"}) {
    cmn().hints.ButtonHint_Click(true);
    EXPECT_EQ(cmn().hints.ShownTarget("rm_hall"), "spr_hall_key");
    Play(move);
    EXPECT_EQ(cmn().hints.ShownTarget("rm_hall"), "");
  }
}

TEST_F(NavigationTest, ADropIsTestedWithinTheTopCloseUp) {
  Start();
  // The same point is used twice. With the desk open, the door beneath it is not offered the key;
  // once the desk is shut, the same drop does use_key.
  Play("click spr_hall_key \n click gzz_hall_desk \n wait 0.6 \n use inv_key 720,420 \n wait 1");
  EXPECT_FALSE(cmn().progress.IsEventDone("use_key"));
  Play("click 30,384 \n wait 0.6 \n use inv_key 720,420 \n expect done use_key");
}

}  // namespace
}  // namespace casebook
