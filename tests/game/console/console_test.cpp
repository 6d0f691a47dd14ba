// The debug console of cheat builds: its frame, the progress panel, the command field and the review mode.
#include <string>
#include <vector>

#include "game/console/cheater.h"
#include "game/console/cheater_keyboard.h"
#include "game/console/cheater_review.h"
#include "game/fixture/game_test.h"
#include "game/framework/console_messages.h"
#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/rules/progress.h"
#include "host/bus.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/scene.h"
#include "host/sound.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int KEY_Q = 81;
constexpr int KEY_PAUSE = 19;

// The cheats option is set in the constructor, which runs before the test body, so a test can
// still change the options ahead of Start(), as OtherBuildsHaveNone does to switch the console off
// again.
class ConsoleTest : public GameTest {
 protected:
  ConsoleTest() { options.cheats = true; }

  // Looks the console up anew at each call, so after a reload it gives the one that is loaded now.
  // With none loaded it throws, which fails the test with a message instead of going through a
  // null pointer.
  Cheater& console() {
    Cheater* loaded = cmn().cheater();
    if (!loaded) throw std::runtime_error("no console");
    return *loaded;
  }
  bool Done(const std::string& event) { return cmn().progress.Record(event).done; }
  std::string Text(const std::string& object) { return Object(object).Text(); }
  // True only when the object is both seen and takes presses. A false answer means that at least
  // one of the two is off, so tests that need both off ask for each by itself.
  bool Shown(const std::string& object) { return Object(object).Visible() && Object(object).Input(); }
  void Key(int code) { Play("key " + std::to_string(code)); }
};

TEST_F(ConsoleTest, OtherBuildsHaveNone) {
  options.cheats = false;
  Start();
  EXPECT_EQ(cmn().cheater(), nullptr);
  EXPECT_FALSE(Object("cheater").Exists());
  // No expectation follows: the combination has only to pass harmlessly where there is no console
  // to show.
  Play("key alt 112");
}

TEST_F(ConsoleTest, ItLoadsHiddenAndAltF1ShowsAndHidesIt) {
  Start();
  EXPECT_FALSE(console().IsOnScreen());
  // The negated "or" demands that all three are off, where a negated "and" would be content with
  // one.
  EXPECT_FALSE(Object("cheater").Visible() || Object("cheater").Active() || Object("cheater").Input());
  Play("key alt 112");
  EXPECT_TRUE(Object("cheater").Visible() && Object("cheater").Active() && Object("cheater").Input());
  Play("key alt 112");
  EXPECT_FALSE(Object("cheater").Visible() || Object("cheater").Active() || Object("cheater").Input());
  EXPECT_EQ(cmn().level.Name(), "level1");  // Alt+F1 is no chapter jump.
}

TEST_F(ConsoleTest, AReloadLeavesOneFreshConsole) {
  Start();
  Play("key alt 112");
  // Leaves the old console both shown and with tall buttons, so that the reset has two changes to
  // lose and the checks below cannot pass on an untouched state.
  console().ChangeMode();
  engine().bus.Send(CheaterReset{});
  EXPECT_FALSE(console().IsOnScreen() || console().IsTallButtons());
  EXPECT_FALSE(Object("cheater").Visible());
  EXPECT_EQ(Object("cheater").Parent(), host::APPLICATION_LAYER);
}

TEST_F(ConsoleTest, TheReadoutsFollowRoomsCloseUpsAndTheLock) {
  Start();
  EXPECT_EQ(Text("txt_cheater_current_room"), "rm_hall");
  Play("click gzz_hall_desk");
  EXPECT_EQ(Text("txt_cheater_current_subroom"), "");
  // The readout names the close-up with a delay: it is still empty right after the click and
  // filled by 0.625 seconds.
  Wait(0.625);
  EXPECT_EQ(Text("txt_cheater_current_subroom"), "zz_desk");
  Play("wait 1 \n click obj_int_frame_subroom_button_zz_desk \n wait 0.7");
  EXPECT_EQ(Text("txt_cheater_current_subroom"), "");

  // The close-up stays open while the room changes, so the room change itself has to empty the
  // close-up's readout; no close button is pressed here.
  Play("click gzz_hall_desk \n wait 1");
  Goto("rm_garden");
  EXPECT_EQ(Text("txt_cheater_current_room"), "rm_garden");
  EXPECT_EQ(Text("txt_cheater_current_subroom"), "");

  cmn().interface.LockShow();
  EXPECT_TRUE(Object("spr_cheater_current_lock").Visible());
  cmn().interface.LockHide();
  EXPECT_FALSE(Object("spr_cheater_current_lock").Visible());
}

TEST_F(ConsoleTest, QStepsEvenWhileHiddenAndTakesItemsWithoutAFlight) {
  Start();
  // The console has not been shown in this test, so the key works without its frame.
  Key(KEY_Q);
  EXPECT_TRUE(Done("get_key"));
  EXPECT_FALSE(Done("get_box"));
  // There is no wait after the key: the picture is gone and the item held at once. The box added
  // the usual way further down still has its picture at that point, which is how the two ways are
  // told apart.
  EXPECT_FALSE(Object("spr_hall_key").Exists());
  EXPECT_TRUE(player().Has("inv_key"));
  EXPECT_FALSE(console().is_progress_executing_now);
  // After the marking, items fly again.
  cmn().interface.InventoryItemAdd("inv_box", "spr_desk_box");
  EXPECT_TRUE(Object("spr_desk_box").Exists());
}

TEST_F(ConsoleTest, PressingAnEventMarksItAndThoseBeforeItAndRunsTheirHandlersHere) {
  Start();
  Play("key alt 112 \n click spr_cheater_progress_back");
  EXPECT_EQ(Text("txt_cheater_progress_1"), "get_key");
  EXPECT_TRUE(Shown("cheater_close"));
  // The third record stands for use_key, so get_key and get_box before it are marked as well,
  // while win_attic, the fourth, stays undone.
  Play("click spr_cheater_progress_3");
  EXPECT_TRUE(Done("get_key") && Done("get_box") && Done("use_key"));
  EXPECT_FALSE(Done("win_attic"));
  EXPECT_FALSE(Object("obj_hall_door").Exists());  // The room's own handler ran.
  EXPECT_FALSE(Object("cheater_progress_list").Visible());
  EXPECT_FALSE(Object("cheater_close").Input());

  Play("click spr_cheater_progress_back");
  // Done events are left out of the list, so the numbering starts anew at the first undone one. Of
  // the five events win_attic and win_safe remain as records 1 and 2, and record 3 no longer
  // belongs to a column.
  EXPECT_EQ(Text("txt_cheater_progress_1"), "win_attic");
  EXPECT_FALSE(Object("spr_cheater_progress_3").Parent().starts_with("cheater_progress_column"));
  Play("click spr_cheater_progress_check_back");
  // The label names what the next press will do, not what is on show: it reads "hide done" while
  // the done events are listed.
  EXPECT_EQ(Text("txt_cheater_progress_check"), "hide done");
  EXPECT_EQ(Text("txt_cheater_progress_1"), "get_key");
  EXPECT_DOUBLE_EQ(Object("spr_cheater_progress_1").GetColor().b, 0.8);
  Play("click spr_cheater_progress_check_back");
  EXPECT_EQ(Text("txt_cheater_progress_check"), "show done");
  EXPECT_EQ(Object("spr_cheater_progress_4").Parent(), "");  // Left over from the show-done fill.
}

TEST_F(ConsoleTest, WithEveryEventDoneAStepOnlyRunsWhatWaitsForTheRoom) {
  Start();
  for (const char* event : {"get_key", "get_box", "use_key", "win_attic", "win_safe"}) {
    cmn().progress.SetEventDone(event);
  }
  int ran = 0;
  // The subscriber is bound to rm_hall, the room the game starts in, so once queued it is due in
  // the current room and only needs something to run the queue.
  cmn().events.AddSubscriber(
      "waiting", [&] { ++ran; }, "rm_hall");
  cmn().events.AddSubscribersToQueue("waiting");
  console().ProgressStep();
  EXPECT_EQ(ran, 1);
  // Indexes count from zero: with nothing left to do, the search stays on the last of the five
  // events, 4, and does not run past the end.
  EXPECT_EQ(console().ProgressFind(), 4u);
}

TEST_F(ConsoleTest, HoveringARecordDarkensEveryRecordUpToIt) {
  Start();
  Play("key alt 112 \n click spr_cheater_progress_back");
  // Reads the red channel of the first four records afresh at each call, so the same lambda serves
  // before, during and after the hover.
  const auto colours = [&] {
    std::vector<double> red;
    for (const int n : {1, 2, 3, 4}) red.push_back(Object("spr_cheater_progress_" + std::to_string(n)).GetColor().r);
    return red;
  };
  const std::vector<double> before = colours();
  Play("move spr_cheater_progress_3");
  const std::vector<double> darkened = colours();
  // Index n belongs to record n + 1: 0 to 2 are the hovered third record and the two before it,
  // each at three quarters of its red. Record 4, past the pointer, must not change at all.
  for (const int n : {0, 1, 2}) EXPECT_NEAR(darkened[n], before[n] * 0.75, 1e-9);
  EXPECT_EQ(darkened[3], before[3]);
  Play("move 900,700");
  for (const int n : {0, 1, 2, 3}) EXPECT_NEAR(colours()[n], before[n], 1e-9);
}

TEST_F(ConsoleTest, TheProgressListShowsFiveColumnsOfUndoneEventsAndScrolls) {
  std::vector<std::string> events;
  // With five of the 185 events done, 180 are left to list. Five columns of 35 hold 175 of them,
  // so five records spill into a sixth column and the list has to scroll.
  for (int i = 1; i <= 185; ++i) events.push_back("clk_step_" + std::to_string(i));
  AddEvents(events);
  Start();
  for (int i = 1; i <= 5; ++i) cmn().progress.SetEventDone("clk_step_" + std::to_string(i));
  console().ButtonDown(ConsolePanel::Progress);
  EXPECT_EQ(Text("txt_cheater_progress_1"), "clk_step_6");
  // Record n shows event n + 5 here, because the five done events are skipped: 175 gives
  // clk_step_180.
  EXPECT_EQ(Text("txt_cheater_progress_175"), "clk_step_180");
  EXPECT_FALSE(Object("txt_cheater_progress_176").Exists());
  EXPECT_TRUE(Shown("obj_cheater_progress_arrow_right"));
  EXPECT_FALSE(Shown("obj_cheater_progress_arrow_left"));

  // One step moves the names by one column, 160 to the left. Column 1 is taken out and column 6
  // filled with records 176 to 180, while the records that stay keep their numbers: 36 is still
  // the first of column 2.
  console().MoveList(ConsoleList::Progress, 1);
  EXPECT_EQ(Object("cheater_progress_names").Position().x, -160);
  EXPECT_EQ(Object("cheater_progress_column_1").Parent(), "");
  EXPECT_EQ(Object("txt_cheater_progress_36").Parent(), "cheater_progress_column_2");
  EXPECT_EQ(Text("txt_cheater_progress_180"), "clk_step_185");
  EXPECT_EQ(Object("txt_cheater_progress_176").Parent(), "cheater_progress_column_6");
  EXPECT_FALSE(Shown("obj_cheater_progress_arrow_right"));
  EXPECT_TRUE(Shown("obj_cheater_progress_arrow_left"));
}

class RoomsListTest : public ConsoleTest {
 protected:
  // Rooms have to be added before Start(). The fixture brings four, so a count of 176 adds
  // rm_more_5 to rm_more_176; a count below four fails the size check.
  void StartWithRooms(int count) {
    for (int i = FIXTURE_ROOMS + 1; i <= count; ++i) AddRoom("rm_more_" + std::to_string(i), "");
    Start();
    ASSERT_EQ(cmn().game.rooms.size(), static_cast<std::size_t>(count));
    console().ButtonDown(ConsolePanel::Room);
  }
  static constexpr int FIXTURE_ROOMS = 4;
};

// Five columns of 35 make 175, so exactly one entry is over. It is put in a sixth column at once,
// as the list does not scroll for a single entry.
TEST_F(RoomsListTest, A176thEntryTakesASixthColumnWithoutAnArrow) {
  StartWithRooms(176);
  EXPECT_EQ(Object("spr_cheater_room_176").Parent(), "cheater_room_column_6");
  EXPECT_FALSE(Shown("obj_cheater_room_arrow_right"));
}

// With two entries over, the list keeps to its 175 and offers the arrow; even entry 176, which the
// test above finds at once, is not made until the list is scrolled.
TEST_F(RoomsListTest, A177thEntryIsReachedByTheArrow) {
  StartWithRooms(177);
  EXPECT_FALSE(Object("spr_cheater_room_176").Exists());
  EXPECT_TRUE(Shown("obj_cheater_room_arrow_right"));
  console().MoveList(ConsoleList::Room, 1);
  EXPECT_EQ(Object("spr_cheater_room_177").Parent(), "cheater_room_column_6");
  EXPECT_FALSE(Shown("obj_cheater_room_arrow_right"));
  EXPECT_TRUE(Shown("obj_cheater_room_arrow_left"));
}

TEST_F(ConsoleTest, ARoomRecordTravelsAndTheListClosesAndOtherPanelsCloseEachOther) {
  Start();
  Play("key alt 112 \n click spr_cheater_room_back \n click spr_cheater_music_back");
  EXPECT_FALSE(Object("cheater_room_list").Visible());
  EXPECT_TRUE(Shown("cheater_music_list"));
  // A second press on the button of an open panel closes it, and the close area behind it stops
  // taking presses too.
  Play("click spr_cheater_music_back");
  EXPECT_FALSE(Object("cheater_music_list").Visible() || Object("cheater_close").Input());

  Play("click spr_cheater_room_back");
  EXPECT_EQ(Text("txt_cheater_room_2"), "rm_garden");
  Play("click spr_cheater_room_2 \n expect room rm_garden");
  EXPECT_FALSE(Object("cheater_room_list").Visible());
  EXPECT_EQ(Text("txt_cheater_current_room"), "rm_garden");
}

TEST_F(ConsoleTest, InTheMenuOnlyTheCommandFieldAndTheSoundsAreOffered) {
  StartMenu();
  EXPECT_FALSE(Object("cheater_room").Visible() || Object("cheater_room").Input());
  EXPECT_FALSE(Object("cheater_progress").Visible() || Object("cheater_progress").Input());
  EXPECT_TRUE(Shown("cheater_execute") && Shown("cheater_music"));
  Key(KEY_Q);  // No level: nothing to step.
}

TEST_F(ConsoleTest, TheHeightButtonMovesTheButtonsAndTwiceLeavesThemAsTheyWere) {
  Start();
  const auto heights = [&] {
    return std::vector<double>{Object("spr_cheater_room_back").Scale().y,    Object("cheater_room_back").Position().y,
                               Object("cheater_console_clear").Position().y, Object("cheater_buttons").Position().y,
                               Object("cheater_music_list").Position().y,    Object("spr_cheater_but").Position().y};
  };
  const std::vector<double> normal = heights();
  // The tall mode triples the back's scale, 10 to 30, and shifts each position by 20. The clear
  // button goes the opposite way from the rest, from -20 to -40.
  EXPECT_THAT(normal, ElementsAre(10, 10, -20, 0, 20, 10));
  console().ChangeMode();
  EXPECT_THAT(heights(), ElementsAre(30, 30, -40, 20, 40, 30));
  console().ChangeMode();
  EXPECT_EQ(heights(), normal);
}

TEST_F(ConsoleTest, TheSoundButtonSilencesFirstWhateverTheVolumes) {
  Start();
  // Makes the volumes uneven, so that the first press meets a mixed state and still has to silence
  // every channel.
  engine().sound.SetVolume(host::Channel::Voice, 0.2);
  const auto volumes = [&] {
    std::vector<double> all;
    for (const auto channel : {host::Channel::Sfx, host::Channel::Env, host::Channel::Soundtrack, host::Channel::Voice})
      all.push_back(engine().sound.Volume(channel));
    return all;
  };
  console().SoundOnOff();
  EXPECT_THAT(volumes(), ElementsAre(0, 0, 0, 0));
  console().SoundOnOff();
  // The second press gives all four channels the same 0.7; the voice does not return to the 0.2 it
  // had before.
  EXPECT_THAT(volumes(), ElementsAre(0.7, 0.7, 0.7, 0.7));
  EXPECT_DOUBLE_EQ(Object("spr_cheater_sound_back").GetColor().r, 1.0);
}

TEST_F(ConsoleTest, TheConsoleButtonStopsAndRestartsTheFrameRateReadout) {
  options.config["project.version"] = "";
  Start();
  EXPECT_THAT(Text("txt_cheater_current_version"), testing::EndsWith(" / unknown"));
  EXPECT_EQ(Text("txt_cheater_current_fps"), "fps: 60.0");
  Play("key alt 112 \n click spr_cheater_but");
  engine().display.SetFrameRate(30);
  // Longer than the 0.3 seconds that are enough for a refresh below, so an unchanged text means
  // that the readout has stopped and is not merely late.
  Wait(0.5);
  EXPECT_EQ(Text("txt_cheater_current_fps"), "fps: 60.0");
  Play("click spr_cheater_but \n wait 0.3");
  EXPECT_EQ(Text("txt_cheater_current_fps"), "fps: 30.0");
}

TEST_F(ConsoleTest, HotKeysOneAndThreeWriteTheNextStepsHintEntry) {
  Start();
  // Empties the log of what the start wrote, so that the lines taken next come from the two keys.
  Take(Kind::Debug);
  Play("key 49 \n key 51");
  const std::vector<std::string> lines = Take(Kind::Debug);
  EXPECT_THAT(lines, testing::IsSupersetOf({"the next event is get_key; its hint:", "  type => get",
                                            "  get_obj => spr_hall_key", "  room => rm_hall"}));
  EXPECT_EQ(lines.back(), "the next event, get_key, uses no item");
}

TEST_F(ConsoleTest, SSkipsTheVideoOnShowBeforeItsLabelAppearsButNotDuringAReview) {
  Start();
  Key(83);  // No video: nothing happens.
  int skips = 0;
  cmn().scene.Create(host::Kind::Video, "vid_test");
  cmn().interface.DialogVideoShow(
      "vid_test", false, [&] { ++skips; }, /*skip_delay=*/30);
  // Starts a review, during which S must leave the video alone.
  Key(KEY_PAUSE);
  Key(83);
  EXPECT_EQ(skips, 0);
  console().review().ReleaseReview();
  Key(83);
  EXPECT_EQ(skips, 1);
}

TEST_F(ConsoleTest, TheGraveAccentStartsAndStopsTheBot) {
  Start();
  Play("key 192");
  EXPECT_TRUE(console().bot().IsRunning());
  Play("key 192");
  EXPECT_FALSE(console().bot().IsRunning());
}

// The on-screen keyboard, key by key: each row is a series of presses and the command field's text after them.
TEST_F(ConsoleTest, TheOnScreenKeyboardTypesWithAOneShotShiftAndTwoLayouts) {
  Start();
  Play("key alt 112 \n click spr_cheater_execute_back");
  ConsoleKeyboard& keys = console().keyboard();
  struct Case {
    std::vector<std::pair<int, int>> presses;
    std::string typed;
  };
  // Keys are given as row and place, both counted from 1. These four act on the keyboard or the
  // field in the same way in every case below.
  const std::pair<int, int> shift{3, 1}, back{1, 11}, swap{4, 1}, space{4, 3};
  // Shift holds for one key, so the same key twice gives "Aa", and a second Shift takes the first
  // back. The space uses the Shift up, which leaves a small q after it. Backspace on an empty
  // field does nothing, and after "we" it leaves "w".
  const std::vector<Case> cases = {
      {{shift, {2, 1}, {2, 1}}, "Aa"},        {{shift, shift, {2, 1}}, "a"},  {{swap, shift, {2, 2}, {2, 2}}, "\\/"},
      {{swap, shift, {1, 1}, {2, 9}}, "1\""}, {{shift, space, {1, 1}}, " q"}, {{back, {1, 2}, {1, 3}, back}, "w"},
  };
  for (const Case& test : cases) {
    // The field keeps its text when the keyboard is hidden, so each case clears it first. ShowHide
    // toggles, hence the second call at the end of the loop: without it the next case would hide
    // the keyboard.
    keys.ConsoleClearDown();
    keys.ShowHide();  // Shown afresh: letters, no shift.
    for (const auto& [row, place] : test.presses) Play("click " + ConsoleKeyboard::KeyName(row, place));
    EXPECT_EQ(Text(ConsoleKeyboard::FIELD), test.typed);
    keys.ShowHide();
  }
  keys.ShowHide();
  Play("click " + ConsoleKeyboard::KeyName(4, 1));
  // The switch key is labelled with the layout it leads to: "abc" while the digits are up, "123"
  // while the letters are.
  EXPECT_EQ(Text(ConsoleKeyboard::LabelName(4, 1)), "abc");
  EXPECT_EQ(Text(ConsoleKeyboard::LabelName(1, 1)), "1");
  Play("click " + ConsoleKeyboard::KeyName(4, 1));
  EXPECT_EQ(Text(ConsoleKeyboard::LabelName(4, 1)), "123");
  EXPECT_EQ(Text(ConsoleKeyboard::LabelName(1, 1)), "q");
}

TEST_F(ConsoleTest, EnterOnlyWritesTheCommandToTheLog) {
  options.config["editor"] = "1";
  Start();
  Play("key alt 112 \n click spr_cheater_execute_back \n click spr_cheater_console_keyboard");
  Object(ConsoleKeyboard::FIELD).SetText("cmn.level.LevelSwitch(\"menu\")");
  // Drops the earlier lines, so that the exact match below proves that Enter writes this one line
  // and nothing else.
  Take(Kind::Debug);
  Play("click " + ConsoleKeyboard::KeyName(3, 9));
  EXPECT_THAT(Take(Kind::Debug), ElementsAre("[trace] the console was given: cmn.level.LevelSwitch(\"menu\")"));
  EXPECT_EQ(Text(ConsoleKeyboard::FIELD), "cmn.level.LevelSwitch(\"menu\")");
  EXPECT_FALSE(Object(ConsoleKeyboard::KEYS).Visible());
  // Had the command been run, the level would now be the menu.
  EXPECT_EQ(cmn().level.Name(), "level1");
}

TEST_F(ConsoleTest, TheReviewModeFreezesTheLevelMarksNotesAndEndsWithTheScreenshot) {
  Start();
  // What the screenshot shows is what stands when it is asked for.
  std::vector<std::string> shown;
  // The handler runs while the request is being sent, and so records which marks stand at that
  // moment; after the key press they would all be gone.
  const host::Subscription requested = engine().bus.Subscribe<host::ScreenshotRequest>([&] {
    for (const int n : {1, 2}) {
      if (Object("spr_cheater_review_field_mark_" + std::to_string(n)).Exists()) shown.push_back(std::to_string(n));
    }
  });
  Key(KEY_PAUSE);
  ConsoleReview& review = console().review();
  EXPECT_TRUE(review.Enabled() && cmn().scene.LevelPaused());
  EXPECT_EQ(Object("txt_cheater_review_field").Parent(), ConsoleReview::FIELD);

  Play("click 512,300");
  // The note's box is put 186 beside the mark, on the side with more room: a click at 512 has it
  // to the right, at 698, and one at 513 further down has it to the left, at 327.
  EXPECT_EQ(Object("spr_cheater_review_field_back_1").Position().x, 512 + 186);
  Play("click 100,100");  // No second mark while a note is typed.
  EXPECT_EQ(review.MarkCount(), 1);
  Play("type the lamp floats");
  Play("key 13");
  EXPECT_EQ(Text("txt_cheater_review_field_text_1"), "the lamp floats");
  // Enter turns the note from an edit field into plain text, which also frees the field for the
  // next mark.
  EXPECT_FALSE(Object("ted_cheater_review_field_text_1").Exists());

  Play("click 513,500");
  EXPECT_EQ(Object("spr_cheater_review_field_back_2").Position().x, 513 - 186);
  Key(KEY_Q);  // No step during a review.
  EXPECT_FALSE(Done("get_key"));
  Key(KEY_PAUSE);  // An empty note goes with its mark before the screenshot is asked for; once saved, all goes.
  EXPECT_THAT(shown, ElementsAre("1"));
  EXPECT_FALSE(review.Enabled() || cmn().scene.LevelPaused());
  EXPECT_FALSE(Object(ConsoleReview::FIELD).Exists());
  EXPECT_EQ(Object("txt_cheater_review_field").Parent(), "");
  Key(KEY_PAUSE);
  Play("click 200,200");
  // Mark numbers run on from one review to the next: 1 and 2 were used before, the second even
  // though its note was dropped.
  EXPECT_TRUE(Object("spr_cheater_review_field_mark_3").Exists());
}

TEST_F(ConsoleTest, AMarkDraggedWithTheScaleKeysGrowsAndItsBoxFollowsTheCursor) {
  Start();
  Key(KEY_PAUSE);
  Play("click 300,300 \n type x \n key 13");
  // The button goes down and stays down, so the mark is being dragged until the release below; the
  // scale keys act only in between.
  Play("move 300,300 \n press");
  Play("move 350,320");
  // The third key undoes one of the two steps before it, so a single step of growth is left and
  // the scale ends at 1.1.
  Play("key 187 \n key 187 \n key 109");
  Play("release");
  EXPECT_NEAR(Object("spr_cheater_review_field_mark_1").Scale().x, 1.1, 1e-9);
  Play("key 187");  // No mark is dragged now.
  EXPECT_NEAR(Object("spr_cheater_review_field_mark_1").Scale().x, 1.1, 1e-9);
  EXPECT_EQ(Object("spr_cheater_review_field_mark_1").Position(), (host::Vec2{350, 320}));
}

}  // namespace
}  // namespace casebook
