// The widget manager, the buttons at the screen's edges, the close-up frame and the input lock.
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/messages.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/port.h"
#include "game/hud/frame_grid.h"
#include "game/hud/mod_interface.h"
#include "game/interface/mod_interface_impl.h"
#include "game/rules/progress.h"
#include "host/bus.h"
#include "host/display.h"
#include "host/messages.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The constructor runs before the body of a test, so a test can still change options, profile or
// assets, as several do before they call Start().
class ButtonsTest : public GameTest {
 protected:
  ButtonsTest() {
    // The modes read these numbers differently. The table in RechargeTimesFollowTheGameMode
    // expects half of the casual ones in casual play (15 and 30 seconds), the casual ones
    // themselves in advanced play (30 and 60) and the adv ones in hardcore play (90 and 120).
    options.config = {{"hint.casual", "30"}, {"hint.adv", "90"}, {"skip.casual", "60"}, {"skip.adv", "120"}};
  }

  Interface& ui() { return cmn().interface; }
  double X(const std::string& object) { return Object(object).Position().x; }

  // Sets the global mode first and tells the listeners second, so that a listener which reads the
  // global finds the new mode there. For Custom the message carries Casual and then Custom; for
  // the other modes it carries the same mode twice.
  void ApplyMode(GameMode mode) {
    ox_global().gamemode = mode;
    engine().bus.Send(GameModeUpdated{mode == GameMode::Custom ? GameMode::Casual : mode, mode});
  }
};

TEST_F(ButtonsTest, DefaultDepthsFollowTheRunningCount) {
  Start();
  // The number depends on the widgets added before it: in the standard edition, which has no guide
  // button, the same panel stands at 15.
  EXPECT_EQ(Object("int_itempanel").Depth(), 16);
  EXPECT_EQ(Object("int_dialog_story").Depth(), 21);
  // The hint dialog takes no number from the run, and the hub lies far above the other depths
  // tested here.
  EXPECT_EQ(Object("int_dialog_hint").Depth(), 0);
  EXPECT_EQ(Object("int_window_hub").Depth(), 1'000'000);

  Enter("levelscr");
  EXPECT_EQ(Object("int_dialog_ho").Depth(), 22);  // Above the task panel and the menu button, as in the chapters.
  EXPECT_EQ(Object("int_tutorial").Depth(), 20);
  ui().ButtonHintReload(1);  // The replay level has no hint button.
  EXPECT_EQ(ui().ButtonHintGetTime(), 0);
}

TEST_F(ButtonsTest, AModuleAddedByItselfTakesDepthZeroAndIsCounted) {
  StartMenu();
  // The module goes in without a depth and lands at 0, whereas the story dialog, added next by its
  // id, gets its depth from the count.
  ui().CustomWidgetAdd(WidgetModuleOf(InterfaceWidget::Dialog));
  ui().WidgetAdd(InterfaceWidget::DialogStory);
  EXPECT_EQ(Object("int_dialog").Depth(), 0);
  EXPECT_EQ(Object("int_dialog_story").Depth(), 11);
  // The dialog has to work as well as exist: it opens on a text and its backing takes the press.
  ui().DialogShow("hnt_not_ready");
  Play("click obj_dialog_transpanent");
}

TEST_F(ButtonsTest, WhatALevelLacksCountsAsClosedAndIgnoresEveryCall) {
  Start("secretroom");
  // The calls run back to back. The second of waiting after them gives time to whatever one of
  // them might have started, and then neither a held lock nor a shown part may be left.
  ui().MapShow();
  ui().StrategyGuideShow();
  ui().DeployInvShow("inv_box");
  ui().InventoryItemAdd("inv_key");
  ui().KeyTaskAdd("none");
  ui().PortraitShow();
  ui().DialogPortraitShow();
  ui().ButtonSkullShow();
  ui().BtnAllCollectiblesOpen();
  ui().PopupShow("pop_hall");
  Wait(1);
  EXPECT_FALSE(ui().IsLocked());
  EXPECT_FALSE(ui().GetIntShown());
}

TEST_F(ButtonsTest, ThePauseOverlayKeepsItsInputWhenTheRestLosesIt) {
  Start();
  ui().InterfaceSetInput(false);
  EXPECT_FALSE(Try("now move obj_int_button_menu"));
  engine().bus.Send(host::PauseOverlayShow{});
  // The interface's input is already off, so it is the overlay that keeps the pointer from the key
  // in the room. Had the overlay lost its input too, the key could be reached here.
  EXPECT_FALSE(Try("now move spr_hall_key"));
  engine().bus.Send(host::PauseOverlayHide{});
  ui().InterfaceSetInput(true);
  Play("move obj_int_button_menu");
  ui().InterfaceSetVisible(false, true);
  Wait(0.7);
  EXPECT_FALSE(Try("now move obj_int_button_menu"));
}

TEST_F(ButtonsTest, OnAPhonePressesAreReportedAndLongLanguagesGetSmallerLabels) {
  AddAsset("assets/strings/task.xml", R"(<strings><s id="str_dialog_task_first">Find the key.</s></strings>)");
  options.platform = "android";
  options.config["device.language"] = "fr";
  profile.task_current = "first";
  Start();
  ui().KeyUpdate();
  // The labels do not share one small size: the hint button's goes to 14, the three below to 16.
  EXPECT_EQ(Object("txt_int_button_hint_text").FontSize(), 14);
  for (const char* label : {"txt_int_button_guide", "txt_int_button_task", "txt_int_taskpanel_task_12"}) {
    EXPECT_EQ(Object(label).FontSize(), 16) << label;
  }

  int zoom_resets = 0;
  // The subscription is declared after the counter that its handler captures by reference, so it
  // is destroyed before the counter is.
  const auto listening = engine().bus.Subscribe<host::ZoomReset>([&] { ++zoom_resets; });
  // Empties the record of bridge calls, so that the list compared below holds only what the
  // presses cause.
  Take(Kind::Bridge);
  Play("click obj_int_button_hint_button");
  EXPECT_EQ(zoom_resets, 1);
  Play("click obj_int_button_task \n click obj_int_button_task \n click obj_int_button_guide");
  // Four presses have been made since the record was emptied and three reports are expected, so
  // one press goes unreported. ElementsAre also fixes the order of the three.
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("analytics 19", "analytics 18", "analytics 17"));
}

TEST_F(ButtonsTest, StandardEditionClosesTheGapOfTheGuideButton) {
  options.edition = host::Edition::Standard;
  Start();
  EXPECT_FALSE(ui().HasWidget(InterfaceWidget::BtnGuide));
  // One less than the 16 of the full set, because the absent guide button uses up no number.
  EXPECT_EQ(Object("int_itempanel").Depth(), 15);
  EXPECT_EQ(Object("obj_int_button_hint_impl").Position().y, 68);
  EXPECT_EQ(Object("obj_int_button_portrait").Position().y, 242);
}

TEST_F(ButtonsTest, OnlyTheEdgeWidgetsMakeRoomOnAnIPhoneX) {
  options.platform = "ios";
  options.config["device.model"] = "iPhone X";
  options.config["device.consent"] = "true";
  Start();
  // Only the height shrinks, to 96 percent; the width keeps its factor of 1. The task dialog below
  // keeps both.
  EXPECT_EQ(Object("int_inventory").Scale(), (host::Vec2{1, 0.96}));
  EXPECT_EQ(Object("int_button_portrait").Scale(), (host::Vec2{1, 0.96}));
  EXPECT_EQ(Object("int_dialog_task").Scale(), (host::Vec2{1, 1}));
  // A negative x lies left of the 4:3 stage, in the strip that only a wide screen shows, so the
  // menu button must reach out there to be hit.
  EXPECT_EQ(engine().pointer.HitTest({-40, 700}), "obj_int_button_menu");
}

TEST_F(ButtonsTest, EdgeWidgetsFollowTheScreenMode) {
  // Going wide moves the right-hand widgets outwards to the right (hint 920 to 1010, by 90) and
  // the left-hand ones outwards to the left (map 55 to -30, by 85). The info button and the task
  // dialog move by 171.
  const struct {
    const char* object;
    double narrow, wide;
  } places[] = {{"int_button_hint_impl", 920, 1010}, {"int_button_guide_impl", 918, 1008},
                {"int_button_map_impl", 55, -30},    {"int_button_menu_impl", 71, -14},
                {"int_button_info_impl", 58, -113},  {"int_dialog_task", 171, 0}};
  Start();
  for (const auto& place : places) EXPECT_EQ(X(place.object), place.wide) << place.object;
  // No wait stands between the switch and the next loop, so the widgets have to be in their new
  // places at once.
  engine().display.SetWidescreen(false);
  for (const auto& place : places) EXPECT_EQ(X(place.object), place.narrow) << place.object;

  // The setting alone would put them beyond the edges of a 4:3 window.
  engine().display.SetWidescreen(true);
  engine().display.SetWindowSize(1024, 768);
  for (const auto& place : places) EXPECT_EQ(X(place.object), place.narrow) << place.object;
}

TEST_F(ButtonsTest, TheLastRequestToShowOrHideAWidgetWins) {
  Start();
  ui().WidgetSetVisible(InterfaceWidget::BtnMap, false, true);
  Wait(0.3);
  // Half the alpha after 0.3 seconds means that the whole fade takes about 0.6.
  EXPECT_NEAR(Object("int_button_map").Alpha(), 0.5, 0.05);
  // This request comes while the fade-out is still running. If that fade were left to finish, it
  // would hide the widget after all, so the second of waiting goes well past its end before the
  // checks.
  ui().WidgetSetVisible(InterfaceWidget::BtnMap, true);
  Wait(1);
  EXPECT_TRUE(Object("int_button_map").Visible());
  EXPECT_EQ(Object("int_button_map").Alpha(), 1);

  ui().WidgetRemove(InterfaceWidget::BtnHint);
  ApplyMode(GameMode::Hardcore);  // It would address the removed button's objects if it still listened.
  EXPECT_FALSE(ui().HasWidget(InterfaceWidget::BtnHint));
  EXPECT_FALSE(Object("obj_int_button_hint_button").Exists());
}

TEST_F(ButtonsTest, AGlowTurnsBackFromWhereItStands) {
  Start();
  const host::Object glow = Object("spr_int_button_menu_focus");
  engine().pointer.Move(Object("obj_int_button_menu").StagePosition());
  Wait(0.15);
  // Half the glow after 0.15 seconds makes about 0.3 for the whole way up.
  EXPECT_NEAR(glow.Alpha(), 0.5, 0.07);
  engine().pointer.Move({512, 100});
  // From half, the way down needs about 0.15 seconds, so 0.2 is enough. A glow that first went on
  // to full, or that faded from full, would still be seen here.
  Wait(0.2);
  EXPECT_EQ(glow.Alpha(), 0);
}

TEST_F(ButtonsTest, TheLockIsASwitch) {
  Start();
  ui().LockShow();
  // The second call is the point of the test: if the lock counted its holders, the single LockHide
  // below would leave it closed.
  ui().LockShow();
  EXPECT_FALSE(Try("now click spr_hall_key"));
  EXPECT_FALSE(Try("now click obj_int_button_menu"));
  ui().LockHide();
  Play("now click spr_hall_key");
}

TEST_F(ButtonsTest, TheHintRechargesAfterUseAndResumesAfterARestart) {
  Start();
  std::vector<bool> ready;
  // Collects the state that each press reports. The press that starts the recharge still finds the
  // button ready, and the one made while it runs is reported too, as not ready.
  const auto listening = engine().bus.Subscribe<Event_ButtonHint_Click>(
      [&](const Event_ButtonHint_Click& click) { ready.push_back(click.hint_state); });
  Play("click obj_int_button_hint_button \n wait 7.5");
  // 7.5 seconds are half of the 15 that a casual hint takes, and the loader is expected near frame
  // 900 then. The skip test below fits the same scale: a third of the way is frame 600.
  EXPECT_NEAR(Object("vid_int_button_hint_loader").Frame(), 900, 15);
  EXPECT_TRUE(Object("vid_int_button_hint_loader").Visible());
  Play("click obj_int_button_hint_button");
  EXPECT_THAT(ready, ElementsAre(true, false));

  Restart();
  // The time is a share of the whole recharge, not seconds: 0.42 of 15 is about 6.3 seconds still
  // to run, which the wait of 7 covers.
  EXPECT_NEAR(ui().ButtonHintGetTime(), 0.42, 0.07);
  // Drops the sounds made so far, so that the one looked for below can only come from the end of
  // the recharge.
  Take(Kind::Sound);
  Wait(7);
  EXPECT_EQ(ui().ButtonHintGetTime(), 0);
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_hinton_sfx")));
  EXPECT_TRUE(Object("obj_int_button_hint_static").Visible());
}

TEST_F(ButtonsTest, RechargeTimesFollowTheGameMode) {
  const struct {
    GameMode mode;
    bool custom_switch;
    // The position is the share still to run, and the two times are the seconds expected from it.
    // Fractions of a second are dropped: 0.5 of 15 is 7.5 and gives 7, while 0.03 of 30 is 0.9 and
    // gives 0.
    double position, hint, skip;
  } cases[] = {{GameMode::Casual, true, 1, 15, 30},    {GameMode::Casual, true, 0.5, 7, 15},
               {GameMode::Casual, true, 0.03, 0, 0},   {GameMode::Advanced, true, 1, 30, 60},
               {GameMode::Hardcore, true, 1, 90, 120}, {GameMode::Custom, true, 1, 45, 20},
               {GameMode::Custom, false, 1, 90, 120}};
  Start();
  for (const auto& each : cases) {
    // The custom values are filled in for every row and before the mode is announced, so the rows
    // of the other modes also show that the values have no say there. With its switches off,
    // Custom gets the 90 and 120 of hardcore play.
    ox_global().gamemode_custom = {
        .hint = each.custom_switch, .skip = each.custom_switch, .hint_value = 45, .skip_value = 20};
    ApplyMode(each.mode);
    ui().ButtonHintReload(each.position);
    ui().ButtonSkipReload(each.position);
    EXPECT_DOUBLE_EQ(Object("tmr_int_button_hint_reload").Time(), each.hint);
    EXPECT_DOUBLE_EQ(Object("tmr_int_button_skip_reload").Time(), each.skip);
    EXPECT_EQ(Object("obj_int_button_hint_hardcore").Visible(), each.mode == GameMode::Hardcore || !each.custom_switch);
  }
}

TEST_F(ButtonsTest, ARunningRechargeKeepsItsShareUnderAnotherMode) {
  options.cheats = true;
  Start();
  const host::Object timer = Object("tmr_int_button_hint_reload");
  // Two thirds of the casual 15 seconds leave 10. Advanced play doubles the whole to 30, and the
  // same share of that is 20.
  ui().ButtonHintReload(2.0 / 3);
  ApplyMode(GameMode::Advanced);
  EXPECT_NEAR(timer.Time(), 20, 1e-6);
  ApplyMode(GameMode::Hardcore);
  // The step to hardcore leaves the 20 seconds as they are; two thirds of 90 would have been 60.
  EXPECT_NEAR(timer.Time(), 20, 1e-6);

  // The key ends the recharge early. Its 20 seconds would have run out within the wait of 25
  // below, so the missing sound shows that the timer was stopped and not just hidden.
  Play("key 72");
  EXPECT_EQ(ui().ButtonHintGetTime(), 0);
  Take(Kind::Sound);
  Wait(25);
  EXPECT_THAT(Take(Kind::Sound), Not(Contains(HasSubstr("aud_hinton_sfx"))));
}

TEST_F(ButtonsTest, TheSkipRechargesOnlyInItsPuzzle) {
  Start();
  EXPECT_FALSE(Try("now click obj_int_button_skip_button"));
  // The skip's 30 seconds start to run as the puzzle opens. With the time taken by the steps, the
  // 9.5 seconds here come to about a third of them.
  Play("click gmg_hall_safe \n expect room mg_safe \n wait 9.5");
  EXPECT_FALSE(Try("now click obj_int_button_hint_button"));
  // A whole minute passes outside the puzzle, twice what the recharge needs. The record must still
  // hold two thirds, about 20 seconds.
  Play("click grm_safe_hall \n expect room rm_hall \n wait 60");
  EXPECT_NEAR(cmn().progress.Record("win_safe").skiptimer, 2.0 / 3, 0.03);

  Play("click gmg_hall_safe \n expect room mg_safe \n wait 1");
  // The third already run stands for frame 600, and a little over a second since the return adds
  // the rest.
  EXPECT_NEAR(Object("vid_int_button_skip_loader").Frame(), 680, 70);
  // A press during the recharge must not solve the puzzle. Only the press after another 20 seconds
  // does, and then the hint button is back in its place.
  Play("click obj_int_button_skip_button");
  EXPECT_TRUE(cmn().port.skip_mg);
  EXPECT_FALSE(cmn().progress.IsEventDone("win_safe"));
  Play("wait 20 \n click obj_int_button_skip_button \n expect done win_safe \n move obj_int_button_hint_button");
}

// The hint and the skip button share their place: as a puzzle opens or ends, the one fades out before the other fades
// in, so that their labels never lie over each other.
TEST_F(ButtonsTest, TheHintAndTheSkipButtonNeverShowAtOnce) {
  Start();
  // Alpha and visibility are both asked, because a button counts as showing only if it is visible
  // and not fully faded.
  const auto both_up = [this] {
    return Object("obj_int_button_hint_impl").Alpha() > 0 && Object("obj_int_button_skip_impl").Alpha() > 0 &&
           Object("obj_int_button_hint_impl").Visible() && Object("obj_int_button_skip_impl").Visible();
  };
  for (const char* way : {"click gmg_hall_safe \n expect room mg_safe", "click grm_safe_hall \n expect room rm_hall"}) {
    SCOPED_TRACE(way);
    Play(way);
    // Twenty samples, 0.05 seconds apart, cover the first second after each change of place.
    for (int moment = 0; moment < 20; ++moment) {
      EXPECT_FALSE(both_up()) << "at " << moment * 0.05 << " s";
      Wait(0.05);
    }
  }
  Play("move obj_int_button_hint_button");
}

// While a room is being left the map takes no press: a journey chosen on it would cut off the opening of the room
// being entered, with its lock held for good.
TEST_F(ButtonsTest, TheMapTakesNoPressWhileARoomIsBeingLeft) {
  Start();
  // The map is made as it first opens.
  Play("click gmg_hall_safe \n now click obj_int_button_map_button");
  EXPECT_FALSE(cmn().interface.IsInMap());
  Play("expect room mg_safe");
  // Asked again once the puzzle is open, in case the press was merely put off and not refused.
  EXPECT_FALSE(cmn().interface.IsInMap());
  Play("click grm_safe_hall \n expect room rm_hall");
  // The same button works once the journey is over, so the refusal does not outlast it.
  Play("click obj_int_button_map_button \n expect int_map_impl.shown true");
}

TEST_F(ButtonsTest, AReadySkipButtonIsExplainedInTheTablePuzzle) {
  AddEvents({"win_table"});
  profile.MakeTutorial(ProgressType::Std, {{"tutorial_page_9", {.position = host::STAGE_CENTRE}}});
  Start();
  ui().ButtonSkipShow();
  // A skip that is ready outside the table puzzle explains nothing; this is the case to compare
  // with the one below.
  ui().ButtonSkipReload(0);
  Wait(1);
  EXPECT_FALSE(ui().IsTutorialActive());

  cmn().progress.SetEventStart("win_table");
  // A tenth of the 30 seconds leaves 3. After 2.5 the page must not be up yet, and after 4 in all
  // it must.
  ui().ButtonSkipReload(0.1);
  Wait(2.5);
  EXPECT_FALSE(ui().IsTutorialActive());
  Wait(1.5);
  EXPECT_TRUE(ui().IsTutorialActive());
}

TEST_F(ButtonsTest, InfoAndResetTakePressesOnlyWhileTheyRest) {
  AddAsset("assets/strings/safe.xml", R"(<strings><s id="ifo_safe">Turn the dial.</s></strings>)");
  Start();
  ui().ButtonResetShow();
  // 0.4 seconds after it was told to show, the button is still on its way and refuses the press.
  Wait(0.4);
  EXPECT_FALSE(Try("now click obj_int_button_reset"));
  ui().ButtonResetHide();
  Play("click gmg_hall_safe \n expect room mg_safe \n click obj_int_button_reset");
  EXPECT_EQ(X("int_button_reset_impl"), -114);
  EXPECT_THAT(TakeCalls(), Contains("mg_safe.Reset"));

  Play("click obj_int_button_info \n wait 1");
  // Leaves the puzzle while the rules' text is still open, so the button and its text have to go
  // together. The button ends at -251, past its place of -113 on a wide screen.
  Goto("rm_hall");
  Wait(1);
  EXPECT_EQ(X("int_button_info_impl"), -251);
  EXPECT_FALSE(Object("obj_int_button_info_impl_root").Visible());
  Play("now click spr_hall_key");  // The rules' text has gone with its button.
}

TEST_F(ButtonsTest, EachCloseUpHasItsOwnFrame) {
  Start();
  Play("click gzz_hall_desk \n click gzz_desk_drawer \n wait 1");
  // The names of a frame's parts end in the name of their close-up, which lets the desk's frame
  // and the drawer's exist side by side.
  EXPECT_EQ(Object("pnt_int_frame_subroom_rgt_top_zz_desk").Position(), (host::Vec2{340, -245}));
  Play("click obj_int_frame_subroom_button_zz_drawer \n wait 1");
  EXPECT_FALSE(Object("int_frame_subroom_zz_drawer").Exists());

  Play("click 192,360 \n wait 1");  // On the frame itself.
  // While closing is blocked, the close button is pressed but the desk stays on the list. With the
  // block lifted, a press beside the frame closes it.
  ui().BlockSubroomClose(true);
  Play("click obj_int_frame_subroom_button_zz_desk \n wait 1");
  EXPECT_THAT(cmn().subroom.list_zz(), ElementsAre("zz_desk"));
  ui().BlockSubroomClose(false);
  Play("click 60,300 \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

TEST_F(ButtonsTest, ACloseUpWithoutAFrameKeepsItsCloseButton) {
  Start();
  // The button's place is given in the coordinates of the close-up itself, which is why it is read
  // back below with PositionIn.
  cmn().subroom.GotoSubRoom("zz_tin", {.frame = FrameKind::NotFrame, .button = host::Vec2{182, -165}});
  Play("wait 1 \n move obj_int_frame_subroom_button_zz_tin \n wait 0.4");
  EXPECT_FALSE(Object("grd_int_frame_subroom_zz_tin").Visible());
  EXPECT_EQ(Object("obj_int_frame_subroom_button_zz_tin").PositionIn("zz_tin"), (host::Vec2{182, -165}));
  EXPECT_EQ(Object("spr_int_frame_subroom_button_focus_zz_tin").Alpha(), 1);
  Play("click 382,360 \n wait 1");  // Where the frame would be.
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

TEST_F(ButtonsTest, AFrameUnderItsCloseUpStillTakesPresses) {
  Start();
  cmn().subroom.GotoSubRoom("zz_desk", {.frame = FrameKind::UnderFrame});
  // If the press on the frame went through to what lies behind, the close-up would shut here and
  // its button would be gone two lines further down.
  Play("wait 1 \n click 192,360 \n wait 1");
  EXPECT_EQ(Object("int_frame_subroom_zz_desk").Depth(), -5);
  Play("click obj_int_frame_subroom_button_zz_desk \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

TEST_F(ButtonsTest, TwoRowsOfNarrationLeaveTheCloseButtonsFree) {
  // The loop below adds 21 characters at a time until there are at least 150, which makes eight
  // rounds and 168 characters.
  std::string words;
  while (words.size() < 150) words += "Some words of a line ";
  AddAsset("assets/strings/long.xml", "<strings><s id='bbt_long'>" + words + "</s></strings>");
  Start();
  ui().BBTShow("bbt_long");
  Wait(1);
  const host::Object text = Object("txt_int_blackbartext");
  // The checks that follow mean something only for two rows of text, so the test stops here if the
  // text wraps otherwise.
  ASSERT_EQ(std::round(text.DrawnSize().y / text.RowHeight()), 2);
  const host::Object bar = Object("obj_int_blackbartext_transpanent");
  Play("click gzz_hall_desk \n wait 1");
  EXPECT_FALSE(bar.Intersects("obj_int_frame_subroom_button_zz_desk"));
  Play("click obj_int_frame_subroom_button_zz_desk \n wait 1");
  ui().InventoryItemAdd("inv_box");
  for (const auto& [opener, button] : {std::pair{"inv_box", "spr_int_deploy_inv_close"},
                                       std::pair{"obj_int_button_map_button", "obj_map_btn_close"}}) {
    Play(std::string("click ") + opener + "\n move " + button);
    EXPECT_FALSE(bar.Intersects(button)) << button;
  }
}

TEST_F(ButtonsTest, ALineGoesAtTheNextPressThatTheInputLockLetsThrough) {
  Start();
  const host::Object line = Object("int_blackbartext_impl");
  ui().BBTShow("bbt_wrongapply_1");
  Play("click 700,500 \n wait 1");  // While it fades in, a press leaves it.
  EXPECT_EQ(line.Alpha(), 1);
  // The lock swallows the press, so the line must outlive it.
  ui().LockShow();
  Play("click 700,500 \n wait 1");
  EXPECT_EQ(line.Alpha(), 1);
  ui().LockHide();
  ui().DialogShow("hnt_not_ready");  // A note said beside the line is closed without it.
  Play("click obj_dialog_transpanent \n wait 1");
  EXPECT_EQ(line.Alpha(), 1);
  Play("click 700,500 \n wait 1");  // A press on the room, which answers nothing.
  EXPECT_EQ(line.Alpha(), 0);
  // A press that says a line of its own shows that line.
  ui().BBTShow("bbt_wrongapply_1");
  Play("wait 1");
  // The press dismisses the old line and says a new one at the same time. The new line has to win,
  // whatever the order of the two.
  Object("gzz_hall_desk").OnPress([this] { ui().BBTShow("bbt_wrongapply_2"); });
  Play("click gzz_hall_desk \n wait 1.2");
  EXPECT_EQ(line.Alpha(), 1);
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_wrongapply_2");

  // A press on a thing carried, to use it elsewhere.
  ui().InventoryItemAdd("inv_box");
  ui().BBTShow("bbt_wrongapply_1");
  // The line goes at the press itself: it is checked while the box is still held, before the
  // release below.
  Play("wait 1 \n move inv_box \n press \n wait 1");
  EXPECT_EQ(line.Alpha(), 0);
  Play("release \n wait 1");
}

TEST_F(ButtonsTest, TheNarrationsCrossStandsLevelWithTheMiddleOfItsText) {
  AddAsset("assets/strings/long.xml",
           "<strings><s id='bbt_short'>Short.</s><s id='bbt_long'>" + std::string(300, 'W') + "</s></strings>");
  Start();
  // The short line comes twice, so that the cross must also find its way back after the long one.
  for (const char* line : {"bbt_short", "bbt_long", "bbt_short"}) {
    ui().BBTShow(line);
    Play("wait 1.2");
    EXPECT_NEAR(Object("spr_int_blackbartext_cross").StagePosition().y,
                Object("txt_int_blackbartext").StagePosition().y, 1)
        << line << " in " << Object("txt_int_blackbartext").DrawnSize().y << " pixels of text";
  }
}

TEST_F(ButtonsTest, AFrameFitsItsContentButIsNeverSmallerThanItsSlices) {
  // A fixed size other than 0 overrides the content, so the width is 568 throughout. The height is
  // the content plus the border of 2, kept between 284 and 400: 150 gives 152 and is raised to
  // 284, 300 gives 302, and 900 gives 902 and is cut to 400.
  const GridBounds bounds{.fixed = {568, 0}, .border = {0, 2}, .min = {0, 284}, .max = {0, 400}};
  EXPECT_EQ(GetParamsForGrid(bounds, {400, 150}), (host::Vec2{568, 284}));
  EXPECT_EQ(GetParamsForGrid(bounds, {400, 300}), (host::Vec2{568, 302}));
  EXPECT_EQ(GetParamsForGrid(bounds, {900, 900}), (host::Vec2{568, 400}));

  Start();
  cmn().scene.Create(host::Kind::Frame, "grd_note");
  cmn().scene.Create(host::Kind::Group, "pnt_note_rgt_top");
  // Two corners of 283 by 141 and a middle of 2 by 2 need at least 568 by 284. The width of 601 is
  // enough and stays; the height of 200 is raised to 284. The frame is centred on its origin,
  // hence -300.5 and -142.
  FrameGridSet(cmn().scene, "note", {601, 200}, {{283, 141}, {2, 2}});
  EXPECT_EQ(Object("grd_note").InputRect(), (host::Rect{-300.5, -142, 601, 284}));
  EXPECT_EQ(Object("pnt_note_rgt_top").Position(), (host::Vec2{300.5, -142}));
}

}  // namespace
}  // namespace casebook
