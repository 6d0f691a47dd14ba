// The cheat panel of touch builds, loaded by hand as a build that wants it would, on the fixture's level.
#include "game/console/cheater_ios.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/hub.h"
#include "game/framework/level.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/saved_state.h"
#include "game/rules/progress.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/profiles.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The tests call the panel's methods directly, by the button name each button would pass, and use
// scripted clicks only where a list row itself has to react. The panel holds on to the running
// game's hub, so a test starts the game first and loads the panel after it.
class CheaterIosTest : public GameTest {
 protected:
  // A second call builds the new panel before the assignment drops the old one, so both exist for
  // a moment.
  void Load() { panel_ = LoadCheaterIos(cmn()); }
  void Press(const std::string& dir) { panel_->CheIOS_Cheater(dir); }
  // Goes in key by key, as the search runs again after each tap.
  void Type(const std::string& text) {
    for (const char key : text) panel_->CheIOS_ButtonTap(key);
  }
  // The number is the event's place in the whole progress list, counted from 1, not its place on
  // the screen.
  host::Color RowColor(int number) {
    return Object("obj_dialog_cheater_progress_" + std::to_string(number)).GetColor();
  }
  std::string Result() { return Object("txt_dialog_cheater_keyboard_info").Text(); }

  void TearDown() override { panel_.reset(); }

  std::unique_ptr<CheaterIos> panel_;
};

TEST_F(CheaterIosTest, TheFrameRateReadsWholeAndRefreshesTenTimesASecond) {
  Start();
  Load();
  struct Case {
    double rate;
    std::string reads;
  };
  // The rate is cut, not rounded: 59.9 reads 59 and 9.5 reads 9.
  for (const Case& row : std::vector<Case>{{120, "120"}, {60, "60"}, {59.9, "59"}, {9.5, "9"}}) {
    engine().display.SetFrameRate(row.rate);
    Wait(CheaterIos::FPS_PERIOD);  // Started by the show button, not before.
    Press("visible");
    Wait(CheaterIos::FPS_PERIOD);
    EXPECT_EQ(Object("txt_dialog_cheater_fps_check").Text(), row.reads) << row.rate;
    Press("visible");  // Hidden again, the readout stops where it stands.
    // A rate unlike any in the table, so a readout still running would show 1 within the three
    // periods.
    engine().display.SetFrameRate(1);
    Wait(3 * CheaterIos::FPS_PERIOD);
    EXPECT_EQ(Object("txt_dialog_cheater_fps_check").Text(), row.reads);
  }
}

TEST_F(CheaterIosTest, TheShowButtonShowsTheButtonsWithWhereThePlayerIs) {
  Start();
  // Opens the desk's view, so that the panel has a subroom to name beside the room.
  Play("click gzz_hall_desk");
  Load();
  EXPECT_EQ(Object("wnd_dialog_cheater").Parent(), host::INTERFACE_LAYER);
  EXPECT_EQ(Object("wnd_dialog_cheater_button").Alpha(), 0);
  Press("visible");
  EXPECT_EQ(Object("wnd_dialog_cheater_button").Alpha(), 1);
  EXPECT_TRUE(Object("wnd_dialog_cheater_button").Input());
  EXPECT_EQ(Object("txt_dialog_cheater_fps").Text(), "Hide");
  EXPECT_EQ(Object("txt_dialog_cheater_room").Text(), "rm_hall");
  EXPECT_EQ(Object("txt_dialog_cheater_sub").Text(), "zz_desk");
  EXPECT_EQ(Object("txt_dialog_cheater_info_prog").Text(), "get_key");
  EXPECT_EQ(Object("txt_dialog_cheater_info_level").Text(), "level1");
  EXPECT_TRUE(Object("wnd_dialog_cheater_next").Input());
  Press("visible");
  EXPECT_EQ(Object("txt_dialog_cheater_fps").Text(), "Show");
  EXPECT_FALSE(Object("wnd_dialog_cheater_button").Input());
}

TEST_F(CheaterIosTest, TappingAnEventCompletesItAndEveryUndoneOneBeforeItWithTheirHandlers) {
  Start();
  Load();
  // One step completes just the first undone event, which leaves get_box as the next.
  Press("next");
  EXPECT_TRUE(cmn().progress.IsEventDone("get_key"));
  EXPECT_FALSE(cmn().progress.IsEventDone("get_box"));
  Press("progress");
  EXPECT_EQ(Object("obj_dialog_cheater_list_full").Alpha(), 1);
  EXPECT_TRUE(Object("obj_dialog_cheater_keyboard").Visible());
  EXPECT_FALSE(Object("obj_dialog_cheater_progress_1").Exists());  // Done: not listed.
  // Rows keep the event's number in their names but are stacked by their place among the undone
  // events: with event 1 done, row 2 sits at the top and row 3 one row height below.
  EXPECT_EQ(Object("obj_dialog_cheater_progress_2").Position().y, 0);
  EXPECT_EQ(Object("obj_dialog_cheater_progress_3").Position().y, CheaterIos::ROW_HEIGHT);
  EXPECT_EQ(Object("spr_dialog_cheater_progress_3").GetColor(), (host::Color{0.5, 0.5, 0.5}));
  EXPECT_EQ(Object("txt_dialog_cheater_progress_3").GetColor(), (host::Color{0.7, 1, 0.7}));  // use_key
  EXPECT_EQ(Object("spr_dialog_cheater_progress_4").GetColor(), (host::Color{1, 0.7, 0.7}));  // win_attic

  // Row 3 is use_key. Event 1 is already done, so the tap has get_box and use_key to complete, in
  // that order.
  Play("click spr_dialog_cheater_progress_3");
  EXPECT_TRUE(cmn().progress.IsEventDone("get_box"));
  EXPECT_TRUE(cmn().progress.IsEventDone("use_key"));
  EXPECT_FALSE(Object("obj_hall_door").Exists());  // The use's handler for this room has run.
  EXPECT_FALSE(Object("obj_dialog_cheater_list_full").Visible());
  Press("progress");
  // The list is laid out anew at each opening, so the first event still undone, number 4, moves up
  // to the top.
  EXPECT_EQ(Object("obj_dialog_cheater_progress_4").Position().y, 0);
}

TEST_F(CheaterIosTest, HandlersOfAnotherRoomWaitUntilThePlayerIsThere) {
  Start();
  Goto("rm_garden");
  Load();
  // The range takes in use_key, whose handler belongs to rm_hall, while the player stands in
  // rm_garden. The event counts as done at once, but the door goes only when the hall is entered.
  panel_->CheIOS_ProgressExecute(1, 3);
  EXPECT_TRUE(cmn().progress.IsEventDone("use_key"));
  EXPECT_TRUE(Object("obj_hall_door").Exists());
  Goto("rm_hall");
  EXPECT_FALSE(Object("obj_hall_door").Exists());
}

TEST_F(CheaterIosTest, ARoomRowTravels) {
  Start();
  Load();
  Press("rooms");
  EXPECT_FALSE(Object("obj_dialog_cheater_keyboard").Visible());
  // Row names count from 1, so 0 can stand for a room that was not found.
  std::size_t garden = 0;
  for (std::size_t i = 0; i < cmn().game.rooms.size(); ++i) {
    if (cmn().game.rooms[i].name == "rm_garden") garden = i + 1;
  }
  ASSERT_NE(garden, 0);
  Play("click spr_dialog_cheater_room_" + std::to_string(garden) + " \n expect room rm_garden");
}

TEST_F(CheaterIosTest, AListOfSixteenRowsNeedsNoScrollingAndTheSeventeenthScrollsByOneRow) {
  std::vector<std::string> events;
  // Twelve more events make the list long enough for the loops below to trim it to exactly 16 and
  // then 17 undone ones.
  for (int i = 1; i <= 12; ++i) events.push_back("clk_extra_" + std::to_string(i));
  AddEvents(events);
  Start();
  Load();
  // Counts afresh at each call, because the loops change the progress as they go.
  const auto undone = [&] {
    int count = 0;
    for (const ProgressRow& row : cmn().game.progress_names_room) count += !cmn().progress.IsEventDone(row.event);
    return count;
  };
  while (undone() > 16) cmn().progress.SetEventDone(panel_->CheIOS_ProgressFindName());
  Press("progress");
  EXPECT_EQ(panel_->value(), 0);
  EXPECT_FALSE(Object("obj_dialog_cheater_scroll_full").Visible());

  // Starting again brings the events back undone; after the first half only 16 were left, too few
  // for the case of 17.
  Start();
  Load();
  while (undone() > 17) cmn().progress.SetEventDone(panel_->CheIOS_ProgressFindName());
  Press("progress");
  // The seventeenth row overflows by 32, and the value is that overflow over 474, about 0.07. With
  // the knob at the end of its travel the list has moved up by the same 32.
  EXPECT_DOUBLE_EQ(panel_->value(), 32.0 / 474);
  EXPECT_TRUE(Object("obj_dialog_cheater_scroll_full").Input());
  engine().pointer.Move({750, 700});  // Below the knob's travel.
  panel_->CheIOS_drag();
  EXPECT_EQ(Object("spr_dialog_cheater_scroll").Position().y, CheaterIos::KNOB_TRAVEL);
  EXPECT_DOUBLE_EQ(Object("obj_dialog_cheater_list").Position().y, CheaterIos::LIST_TOP - 32);
}

TEST_F(CheaterIosTest, TheKeyboardSearchesTheUndoneEvents) {
  Start();
  Load();
  Press("progress");
  Type("win");
  EXPECT_EQ(Result(), "Found: 2");
  EXPECT_EQ(Object("txt_dialog_cheater_keyboard_info").GetColor(), (host::Color{1, 1, 0}));
  EXPECT_EQ(RowColor(1), (host::Color{0.3, 0.3, 0.3}));  // get_key
  EXPECT_EQ(RowColor(4), (host::Color{1, 1, 1}));        // win_attic
  // The text is now win_s, which win_attic does not contain, so row 4 turns dim.
  Type("_s");
  EXPECT_EQ(Result(), "Found: 1");
  EXPECT_EQ(RowColor(4), (host::Color{0.3, 0.3, 0.3}));
  Type("x");
  EXPECT_EQ(Result(), "Not Found");
  EXPECT_EQ(Object("txt_dialog_cheater_keyboard_info").GetColor(), (host::Color{1, 0, 0}));
  // With no match at all the rows go back to white instead of all turning dim.
  EXPECT_EQ(RowColor(1), (host::Color{1, 1, 1}));
  // Five taps take win_sx, six characters, down to its first letter.
  for (int i = 0; i < 5; ++i) panel_->CheIOS_BackspaceTap();
  EXPECT_EQ(panel_->search_text(), "w");
  EXPECT_EQ(Result(), "Found: 2");
  panel_->CheIOS_BackspaceTap();
  // An empty text means no search: the message is cleared and no row is dimmed.
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(RowColor(1), (host::Color{1, 1, 1}));
  panel_->CheIOS_BackspaceTap();  // An empty text stays empty.
  EXPECT_EQ(panel_->search_text(), "");

  // Seventeen letters against a limit of fifteen: the last two are dropped and the text before
  // them stays.
  Type("abcdefghijklmnopq");
  EXPECT_EQ(panel_->search_text(), "abcdefghijklmno");
  EXPECT_THAT(Take(Kind::Sound), Contains(testing::HasSubstr("aud_enter_name")));
}

// From its first opening the log window takes every debug line, which no longer reaches the host's own output.
TEST_F(CheaterIosTest, TheLogWindowTakesTheDebugOutputAndKeepsItsNewestFiveThousandBytes) {
  Start();
  Load();
  // Empties the host's record, so that the check for no debug lines below covers only what came
  // after the window opened.
  Take(Kind::Debug);
  panel_->CheIOS_LogShow();
  engine().diagnostics.Debug("one\ttab");
  panel_->CheIOS_LogHide();
  panel_->CheIOS_LogShow();  // A second capture adds no second copy.
  // Each line is stored behind the separator, a space and a line break, and a tab becomes four
  // spaces.
  EXPECT_EQ(panel_->log_text(), " \none    tab");
  EXPECT_EQ(Object("txt_dialog_cheater_log_text").Text(), " \none    tab");
  EXPECT_THAT(Take(Kind::Debug), ElementsAre());

  // With the two bytes of the separator each entry takes 100, so 5000 bytes hold 50 of the 60
  // lines. Whole entries are dropped from the old end, never part of one.
  const std::string hundred(98, 'x');
  for (int i = 0; i < 60; ++i) engine().diagnostics.Debug(hundred);
  EXPECT_EQ(panel_->log_text().size(), 50 * 100u);
  EXPECT_TRUE(panel_->log_text().starts_with(CheaterIos::SEPARATOR + hundred));
  engine().diagnostics.Debug(std::string(6000, 'y'));  // Alone too long: it stays whole, the rest goes.
  EXPECT_EQ(panel_->log_text(), CheaterIos::SEPARATOR + std::string(6000, 'y'));

  engine().pointer.Move({0, 1000});
  panel_->CheIOS_LogScrollDrag();
  EXPECT_EQ(Object("spr_dialog_cheater_scroll_log_drag").Position().y, 305);
  // While the drag lasts only the knob's sprite moves; letting go brings the object that takes the
  // input to the same place.
  panel_->CheIOS_LogScrollDragDrop();
  EXPECT_EQ(Object("obj_dialog_cheater_scroll_log_drag").Position().y, 305);
  panel_->CheIOS_LogHide();
  EXPECT_EQ(Object("obj_dialog_cheater_scroll_log_drag").Position().y, CheaterIos::min_y_scroll_pos);
  EXPECT_EQ(Object("txt_dialog_cheater_log_text").Text(), "");
}

TEST_F(CheaterIosTest, FinishMarksBothStoriesWonAndTheDragSwitchesGoToTheHost) {
  Start();
  Load();
  Take(Kind::Bridge);
  Press("finish");
  EXPECT_TRUE(ox_global().progress[ProgressType::Std].common.gamewin);
  EXPECT_TRUE(ox_global().progress[ProgressType::Ext].common.gamewin);
  Press("drag1");
  Press("drag0");
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("drag mode on", "drag mode off"));
  panel_->example_function();
  // The log window was not opened in this test, so the line still reaches the host.
  EXPECT_THAT(Take(Kind::Debug), Contains("the console's example button sends the back button"));
}

// Without a profile, a chapter jump first makes one, then presses the chapter's function key.
TEST_F(CheaterIosTest, InTheMenuAChapterJumpMakesAProfileWhenThereIsNoneAndF6GoesNowhere) {
  // Launched without a stored profile, which the jump below depends on.
  Launch();
  Load();
  // In the menu there is nothing to travel to or to complete.
  Press("visible");
  EXPECT_FALSE(Object("wnd_dialog_cheater_next").Input());
  EXPECT_EQ(Object("wnd_dialog_cheater_next").GetColor(), (host::Color{0.5, 0.5, 0.5}));
  Press("rooms");
  // The press is ignored in the menu, so the list stays transparent.
  EXPECT_EQ(Object("obj_dialog_cheater_list_full").Alpha(), 0);
  Press("levelalt");
  Wait(1);
  EXPECT_THAT(engine().profiles.List(), ElementsAre("Cheater"));
  EXPECT_EQ(engine().profiles.Current().name, "Cheater");
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_menu");
  Press("level2");
  Play("expect room rm_hall");
  // The room alone would not prove the jump, as the fixture's level1 starts in rm_hall too.
  EXPECT_EQ(cmn().level.Name(), "level2");
}

}  // namespace
}  // namespace casebook
