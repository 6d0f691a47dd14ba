// The widgets through which the story leads the player: teleport hint, task note, portraits, skull and panorama arrows.
#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_slider.h"
#include "game/interface/story_cues.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/agents.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "host/display.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class StoryButtonsTest : public GameTest {
 protected:
  // The ids carry the names used by the tests: KeyTaskAdd("second") shows the text of
  // str_dialog_task_second, and pop_hall names the hall on the teleport card.
  StoryButtonsTest() {
    AddAsset("assets/strings/story.xml", R"(<strings>
      <s id="pop_hall">Hall</s>
      <s id="str_dialog_task_first">Find the key.</s>
      <s id="str_dialog_task_second">Open the door.</s>
    </strings>)");
  }

  // Asks for the hub at each call and keeps no reference, so a test can use it on both sides of a
  // restart.
  Interface& ui() { return cmn().interface; }
};

TEST_F(StoryButtonsTest, AHintForAnotherRoomOffersTheWayThere) {
  Start();
  // The hint asked for in the garden concerns the hall, so a card with that room's picture and
  // name appears. Closing the card declines the offer and leaves the player in the garden.
  Play("click grm_hall_garden \n expect room rm_garden \n click obj_int_button_hint_button \n wait 0.5");
  EXPECT_EQ(Object("spr_int_dialog_hint").Res(), "assets/levels/level1/rm_hall/miniback");
  EXPECT_EQ(Object("txt_int_dialog_hint_room_name").Text(), "Hall");
  Play("click obj_int_dialog_hint_teleport_close \n wait 0.5 \n expect room rm_garden");
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());

  Play(
      "wait 60 \n click obj_int_button_hint_button \n click obj_int_dialog_hint_teleport_frame \n expect room rm_hall");
  Wait(0.5);
  EXPECT_FALSE(Object("obj_int_dialog_hint_root").Visible());
}

// The card shows the room as it stands, not as its small picture was made: what has gone from it is gone on the
// card too, also what the story did to it while the player was away, which waits for the room to be entered. The
// copy takes no press, the card's own area does, and the copy goes with the card.
TEST_F(StoryButtonsTest, TheTeleportCardShowsTheRoomAsItStandsNow) {
  Start();
  // The handler is bound to rm_hall. Called from the garden, it waits for the player to enter that
  // room.
  cmn().events.AddSubscriber(
      "taken_far_away", [this] { Object("spr_hall_key").SetAlpha(0); }, "rm_hall");
  Play("click grm_hall_garden \n expect room rm_garden");
  cmn().events.CallEventHandler("taken_far_away");
  // The real key is still opaque, so the handler has not run on the room. The copy's alpha of 0
  // below then shows that the card applied the waiting change to itself.
  ASSERT_EQ(Object("spr_hall_key").Alpha(), 1);
  Play("click obj_int_button_hint_button \n wait 0.5");

  // A copy bears the name of its original with "_int_dialog_hint" added, which is how the test
  // tells the two apart.
  const host::Object key = Object("spr_hall_key_int_dialog_hint");
  ASSERT_TRUE(key.Exists());
  EXPECT_EQ(key.Alpha(), 0);
  const host::Object door = Object("obj_hall_door_int_dialog_hint");
  const host::Vec2 card = Object("spr_int_dialog_hint").StagePosition();
  const host::Vec2 drawn = door.StagePosition();
  // The copy is scaled by 0.3125 about the stage centre, 512,384. The door at 720,420 thus lies
  // 208 * 0.3125 = 65 to the right of the card's middle and 36 * 0.3125 = 11.25 below it.
  EXPECT_NEAR(drawn.x, card.x + (720 - 512) * 0.3125, 1);
  EXPECT_NEAR(drawn.y, card.y + (420 - 384) * 0.3125, 1);
  EXPECT_FALSE(Try("now click " + door.Name()));

  Play("click obj_int_dialog_hint_teleport \n expect room rm_hall \n wait 0.5");
  // The copies have to be deleted with the card, or their names would be taken when the next one
  // is built.
  EXPECT_FALSE(Object("rm_hall_int_dialog_hint").Exists());
  EXPECT_FALSE(Object("spr_hall_key_int_dialog_hint").Exists());
}

TEST_F(StoryButtonsTest, HidingTheUnseenTeleportDialogStillClearsTheHints) {
  Start();
  // The hint points at an object in the present room, so it is marked there and no card appears.
  // Hiding the card must clear the marks all the same.
  Play("click obj_int_button_hint_button");
  ASSERT_TRUE(Object("obj_hint_spr_hall_key").Exists());
  ui().DialogHintHide();
  Wait(0.35);
  EXPECT_FALSE(Object("obj_hint_spr_hall_key").Exists());
}

TEST_F(StoryButtonsTest, TheTaskIsAnnouncedAndKeptOnItsButton) {
  // Brings the task button in line with the saved task after a load, which the part after the
  // restart depends on.
  AfterLoad([](Hub& cmn) { cmn.interface.KeyUpdate(); });
  const auto header = [this] { return Object("txt_int_dialog_task_header").Text(); };
  const auto description = [this] { return Object("txt_int_dialog_task_description").Text(); };
  Start();
  EXPECT_FALSE(Try("now click obj_int_button_task"));

  int closings = 0;
  // A new task opens the note under the lock. The callback counts closings, and must run for the
  // first one alone although the note is opened and closed again below.
  ui().KeyTaskAdd("first", [&] { ++closings; });
  EXPECT_TRUE(ui().IsLocked());
  EXPECT_EQ(header(), "New task");
  Play("click obj_int_dialog_task \n click obj_int_button_task \n wait 0.6");
  EXPECT_EQ(header(), "Current task");

  // A task that is given while the note is open only closes it.
  Take(Kind::Sound);
  // The new task is taken over without being announced: the note fades, no sound is played and the
  // first callback does not run again. The text is found on the button after the restart.
  ui().KeyTaskAdd("second");
  Wait(0.6);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(Object("obj_int_dialog_task").Alpha(), 0);
  EXPECT_THAT(Take(Kind::Sound), IsEmpty());

  Restart();
  // The first press opens the note and the second closes it; the text stays readable on the hidden
  // note.
  Play("click obj_int_button_task \n click obj_int_button_task \n wait 0.6");
  EXPECT_EQ(description(), "Open the door.");
  ui().KeyTaskDone();
  EXPECT_EQ(ox_global().task_current, "none");
  EXPECT_FALSE(Try("now click obj_int_button_task"));
}

// A note that the player left up does not lie over the close-up that they open; the task stays on its button.
TEST_F(StoryButtonsTest, ATaskNoteLeftUpGoesAsACloseUpOpens) {
  Start();
  ui().KeyTaskAdd("first");
  Wait(0.6);
  ASSERT_EQ(Object("obj_int_dialog_task").Alpha(), 1);
  Play("click gzz_hall_desk \n wait 0.6");
  EXPECT_EQ(Object("obj_int_dialog_task").Alpha(), 0);
  // The note took the lock when the task was given, so it has to return it as it goes. Otherwise
  // the close-up could not be played.
  EXPECT_FALSE(ui().IsLocked());
  EXPECT_EQ(ox_global().task_current, "first");
  Play("click obj_int_button_task \n expect obj_int_dialog_task.alpha 1");
}

// The switch is due once use_workingdevice is done and see_game_for_james is not, and it can be
// played in rm_chambers alone. Elsewhere the button just brings a remark.
TEST_F(StoryButtonsTest, OnlyTheDueDetectiveTakesOverAndOnlyInTheRightRoom) {
  AddRoom("rm_chambers", R"(<group name="grm_chambers_palacehall"/><group name="grm_chambers_palacehall_focus"/>)");
  AddEvents({"use_workingdevice", "see_game_for_james"});
  Start();
  cmn().agents.SetPortrait(2);
  cmn().agents.SetCurrentPortrait(1);
  cmn().progress.SetEventDone("use_workingdevice");
  Play("click obj_int_button_portrait");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_wrong_button_portrait"));

  Goto("rm_chambers");
  // Drops the calls logged while entering the room, since the list compared at the end must hold
  // nothing but the switch.
  TakeCalls();
  Play("click obj_int_button_portrait \n click obj_portrait_close \n click obj_int_button_portrait");
  Play("click obj_portrait_zada");
  // One remark in total: the button is right in this room, and just the press on the wrong
  // detective is answered.
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_wrong_portrait"));
  // With SetPortrait(2) the third detective is not yet introduced, so the picture is the nameless
  // one.
  EXPECT_THAT(Object("spr_portrait_zada").Res(), EndsWith("noname"));
  EXPECT_TRUE(Object("vid_portrait_james_focus").Visible());
  EXPECT_EQ(Object("obj_portrait_james_big").Alpha(), 1);

  // The room takes the lock itself as it performs the event. The overlay closes at about the same
  // time and must not lift it.
  Room("rm_chambers").on_perform = [this](const std::string&) { ui().LockShow(); };
  Play("click obj_portrait_james \n wait 1.1");
  EXPECT_THAT(TakeCalls(), ElementsAre("rm_chambers.Perform see_game_for_james"));
  EXPECT_TRUE(ui().IsLocked());  // The room's lock is left alone.
  EXPECT_FALSE(Object("int_portrait").Visible());
  EXPECT_TRUE(Object("int_button_portrait").Visible());
  // The chosen portrait ends exactly over its small counterpart on the button, so the change from
  // overlay to button does not jump.
  EXPECT_EQ(Object("obj_portrait_james").StagePosition(), Object("obj_int_button_portrait_james").StagePosition());
}

// Whoever is on the case wears a plate that says so, whichever detective takes over.
TEST_F(StoryButtonsTest, ThePortraitsMarkTheDetectiveInPlay) {
  AddRoom("rm_chambers", R"(<group name="grm_chambers_palacehall"/><group name="grm_chambers_palacehall_focus"/>)");
  AddEvents({"use_workingdevice", "see_game_for_james"});
  Start();
  Goto("rm_chambers");
  cmn().agents.SetPortrait(3);
  cmn().progress.SetEventDone("use_workingdevice");
  // The overlay is opened anew for each detective in play, so the plates must be set at opening
  // and not just once.
  for (const int playing : {1, 3}) {
    cmn().agents.SetCurrentPortrait(playing);
    Play("click obj_int_button_portrait \n wait 1.1");
    for (const int agent : {1, 2, 3}) {
      // AGENTS counts from 0 and the detectives from 1: detective 2 is AGENTS.at(1).
      const std::string plate = "obj_portrait_" + AGENTS.at(agent - 1) + "_playing";
      EXPECT_EQ(Object(plate).Visible(), agent == playing) << plate << " with " << playing << " in play";
    }
    Play("click obj_portrait_close \n wait 1.1");
  }
}

// The overlay shuts the open close-ups, whose zoom-out ends half-way through its own opening. A close-up opened in
// that gap lay under the portraits, and the room that played the switch stood still beneath it.
TEST_F(StoryButtonsTest, NothingOpensUnderThePortraitsWhileTheyFlyOut) {
  // The raw string needs its own delimiter because the press attribute contains a bracket followed
  // by a quote, which would end a plain one early.
  AddRoom("rm_chambers",
          R"xml(<group name="grm_chambers_palacehall"/><group name="grm_chambers_palacehall_focus"/>
             <plate name="gzz_chambers_cabinet" at="895 385" caption="Cabinet" press="GotoZz(zz_cabinet)"/>)xml",
          R"(<picture name="zz_cabinet" size="400 300" shape="rect" color="#7a5a3a"/>)");
  AddEvents({"use_workingdevice", "see_game_for_james"});
  Start();
  cmn().agents.SetPortrait(2);
  cmn().progress.SetEventDone("use_workingdevice");
  Goto("rm_chambers");
  // The second wait stops between two moments: the close-up has finished zooming out, but the
  // portraits, given 1.1 seconds in other tests, are still flying.
  Play("click gzz_chambers_cabinet \n wait 0.6 \n click obj_int_button_portrait \n wait 0.7");
  EXPECT_TRUE(ui().IsLocked());
  EXPECT_FALSE(Try("now click gzz_chambers_cabinet"));

  Play("wait 0.4 \n click obj_portrait_james");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  // The room must be active and take input again, or the event it performs would stand still.
  EXPECT_TRUE(Object("rm_chambers").Active() && Object("rm_chambers").Input());
  EXPECT_THAT(TakeCalls(), Contains("rm_chambers.Perform see_game_for_james"));
}

// The pause menu stays within reach over the portraits, and its credits are a room without the display.
TEST_F(StoryButtonsTest, ThePortraitsGoWithTheDisplayAndTheButtonComesBackWithIt) {
  // The credits room has to be in the plan before the start, as the menu's button leads to it.
  plan.credits = menu::MakeCredits;
  AddRoom("rm_chambers", R"(<group name="grm_chambers_palacehall"/><group name="grm_chambers_palacehall_focus"/>)");
  AddEvents({"use_workingdevice", "see_game_for_james"});
  Start();
  cmn().agents.SetPortrait(2);
  cmn().progress.SetEventDone("use_workingdevice");
  Goto("rm_chambers");
  Play("click obj_int_button_portrait \n wait 1.1 \n click obj_int_button_menu \n click dialog_options_button_credits");
  Play("expect room rm_credits \n wait 1.1");
  EXPECT_FALSE(Object("int_portrait").Visible());
  EXPECT_FALSE(Object("int_button_portrait").Visible());
  // The overlay is left without a choice having been made, so its lock must go with it for the
  // credits to be usable.
  EXPECT_FALSE(ui().IsLocked());

  // Leaving the overlay this way uses nothing up: the switch is still due and can be played after
  // the return.
  Play("click obj_credits_btn_quit \n expect room rm_chambers \n click obj_int_button_portrait \n wait 1.1");
  Play("click obj_portrait_james");
  EXPECT_THAT(TakeCalls(), Contains("rm_chambers.Perform see_game_for_james"));
}

TEST_F(StoryButtonsTest, ThePortraitCardRunsItsFollowUpOnce) {
  Start();
  cmn().agents.SetCurrentPortrait(3);
  int follow_ups = 0;
  ui().DialogPortraitShow([&] { ++follow_ups; });
  // A second request while the card is up, without a callback, must neither drop the first
  // callback nor make it run twice.
  ui().DialogPortraitShow();
  EXPECT_EQ(Object("txt_int_dialog_portrait_name").TextId(), "str_int_dialog_portrait_zada");
  Play("click obj_int_dialog_portrait_button \n wait 0.7");
  EXPECT_EQ(follow_ups, 1);

  ui().DialogPortraitShow();
  // A press beside the card closes it too. The count stays at 1, so the callback of the earlier
  // card was not kept, and the key can be pressed again.
  Play("wait 0.7 \n click 100,100 \n wait 0.7 \n now click spr_hall_key");
  EXPECT_EQ(follow_ups, 1);
}

TEST_F(StoryButtonsTest, TheSkullTalksWhereItsDialogueIsDue) {
  AddRoom("rm_garden_ext", R"(<group name="grm_garden_ext_kitchen_ext"/>)");
  AddEvents({"see_garden_ext_anm_1", "dlg_garden_ext_rizuzad_1"});
  Start("levelext");
  cmn().agents.SkullShow();
  EXPECT_TRUE(ui().IsLocked());
  cmn().progress.SetEventDone("see_garden_ext_anm_1");
  ui().ButtonSkullState(true);
  Play("click obj_int_button_skull");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_wrong_skull_ce"));
  // The wrong room brings a remark, but the skull goes on beckoning because its dialogue is still
  // due.
  EXPECT_EQ(Object("anm_int_button_skull").Sequence(), "skull_doit");

  Goto("rm_garden_ext");
  // The press comes from inside a close-up, which must be closed before the room performs the
  // dialogue.
  cmn().subroom.GotoSubRoom("zz_tin");
  Play("wait 1 \n click obj_int_button_skull");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_THAT(TakeCalls(), Contains("rm_garden_ext.Perform dlg_garden_ext_rizuzad_1"));

  cmn().agents.SkullHide();
  Wait(1);
  EXPECT_FALSE(Object("int_button_skull").Visible());
}

TEST_F(StoryButtonsTest, ASkullTakenAwayAsItArrivesLeavesNoLock) {
  Start();
  cmn().agents.SkullShow();
  // Taken away in the same step, before the arrival that would release the lock has played. The
  // hiding has to release it instead.
  cmn().agents.SkullHide();
  ui().ButtonSkullUpdate();
  EXPECT_FALSE(ui().IsLocked());
}

TEST_F(StoryButtonsTest, PointingAtAnArrowScrollsAPanorama) {
  AddRoom("rm_car", R"(<group name="obj_car_center"/><group name="rm_car_providence"/>)");
  const auto offset = [this] { return Object("obj_car_center").Position().x; };
  Start();
  // The hall is not a panorama, so setting up the slider there must give no arrow to point at.
  ui().InitSlider("rm_hall");
  Wait(1);
  EXPECT_FALSE(Try("now move obj_int_slider_clk_left"));

  Goto("rm_car");
  ui().InitSlider("rm_car");
  Play("move obj_int_slider_clk_left \n wait 1.1");
  EXPECT_EQ(offset(), 256);
  EXPECT_EQ(ui().SliderPosition(), "left");
  EXPECT_FALSE(Try("now move obj_int_slider_clk_left"));
  engine().display.SetWidescreen(false);
  // The narrower display adds 171 to the offset at once, without another scroll: 256 + 171 = 427.
  EXPECT_EQ(offset(), 256 + 171);

  // The pointer leaves the arrow straight after touching it, and the view goes one step, from the
  // left end to the middle.
  Play("move obj_int_slider_clk_right \n move 512,300 \n wait 1.1");
  EXPECT_EQ(offset(), 0);
  EXPECT_EQ(ui().SliderPosition(), "mid");

  // The lock does not show until the slider is set up again, which hides the right arrow with its
  // sound and keeps the left one.
  ui().Find<PanoramaSlider>()->Lock("rm_car", {PanoramaSlider::RIGHT});
  Take(Kind::Sound);
  ui().InitSlider("rm_car");
  Wait(1);
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_display_hide_arrow")));
  EXPECT_FALSE(Try("now move obj_int_slider_clk_right"));
  Play("now move obj_int_slider_clk_left");
}

TEST_F(StoryButtonsTest, AnUnlockedPanoramaScrollsUpAndIsPutBackByItsClosing) {
  AddRoom("rm_car", R"(<group name="obj_car_center"/><group name="rm_car_providence"/>)");
  plan.start_room = "rm_car";
  Start();
  PanoramaSlider& slider = *ui().Find<PanoramaSlider>();
  // Up has to be unlocked before the slider is set up, for its arrow to be there.
  slider.Unlock("rm_car", {PanoramaSlider::UP});
  ui().InitSlider("rm_car");
  Play("move obj_int_slider_clk_up \n move 512,384 \n wait 1.1");
  EXPECT_EQ(Object("obj_car_center").Position(), (host::Vec2{0, 256}));
  EXPECT_EQ(ui().SliderPosition(), "up");
  Play("now move obj_int_slider_clk_down \n move 512,384 \n wait 1.1");
  EXPECT_EQ(ui().SliderPosition(), "mid");

  ui().InitSlider("rm_car");
  Play("move obj_int_slider_clk_right \n move 512,384 \n wait 1.1");
  EXPECT_EQ(Object("obj_car_center").Position().x, -256);
  // Closing puts the view back from -256 to 0 without a scroll, as the next line reads the
  // position with no wait between.
  slider.CloseSlider("rm_car");
  EXPECT_EQ(Object("obj_car_center").Position(), host::Vec2{});
}

}  // namespace
}  // namespace casebook
