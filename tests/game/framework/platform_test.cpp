// What depends on the game mode, the build or the platform: helps, cheat keys, touch, and the phones' own branches.
#include "host/platform.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/message_window.h"
#include "game/fixture/game_test.h"
#include "game/framework/console_messages.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/port.h"
#include "game/framework/table_to_string.h"
#include "game/hud/mod_interface.h"
#include "game/rules/cursors.h"
#include "game/rules/progress.h"
#include "host/bus.h"
#include "host/messages.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PlatformTest : public GameTest {
 protected:
  // Asks through a script command whether the pointer can be moved to the window at this moment;
  // Try returns false where Play would fail the test.
  bool IsShown(const std::string& dialog) { return Try("now move wnd_dialog_" + dialog); }
  // The pause outlasts a room switch, which takes about one second, so the result of the key press
  // can be checked at once.
  void Back() { Play("back \n wait 1.1"); }
};

TEST(HelpTableTest, EachModeSwitchesItsHelps) {
  // Writes one sign for each help, in the order of the list, so that a whole mode can be compared
  // as one string.
  const auto helps = [](GameMode mode, const CustomMode& custom) {
    std::string row;
    for (const Help help : {Help::Hint, Help::Skip, Help::Tasks, Help::Tutorial, Help::Text, Help::Cursor,
                            Help::PlusInv, Help::SparkleArea, Help::SparkleHo}) {
      row += IsHelpOn(help, mode, custom) ? '+' : '-';
    }
    return row;
  };
  // Switches off the second, fifth, seventh and ninth help of the list, which gives "+-++-+-+-" in
  // the custom mode. The other three modes must ignore it: casual still has all nine.
  const CustomMode custom{.skip = false, .text = false, .plus_inv = false, .sparkle_ho = false};
  EXPECT_EQ(helps(GameMode::Casual, custom), "+++++++++");
  EXPECT_EQ(helps(GameMode::Advanced, custom), "+++-+++++");
  EXPECT_EQ(helps(GameMode::Hardcore, custom), "-------++");
  EXPECT_EQ(helps(GameMode::Custom, custom), "+-++-+-+-");
}

TEST_F(PlatformTest, ApplyingAModeReachesCursorsPlusMarksAndWidgets) {
  Start();
  Play("click gzz_hall_desk \n click spr_desk_box \n wait 2 \n click inv_box \n wait 1");
  ASSERT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_box");
  GameModeUpdated told;
  // The subscription is held in a local, so that it lasts through all the cases below.
  const auto listening = engine().bus.Subscribe<GameModeUpdated>([&](const GameModeUpdated& news) { told = news; });
  ox_global().gamemode_custom.plus_inv = false;
  ox_global().Common().currentagent = 3;

  // Mode is what the player chose and effective what the message carries as its mode; they differ
  // only for the custom one, which is told as casual with realmode custom.
  const struct {
    GameMode mode;
    GameMode effective;
    Cursor cursor;
    bool plus;
  } cases[] = {{GameMode::Hardcore, GameMode::Hardcore, CURSOR_DEFAULT, false},
               {GameMode::Advanced, GameMode::Advanced, CURSOR_GET_W, true},
               {GameMode::Custom, GameMode::Casual, CURSOR_GET_W, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(NameOf(expected.mode));
    ox_global().gamemode = expected.mode;
    cmn().level.UpdateGameMode();
    // Goes back to the default cursor first. The last two cases expect the same cursor, so one
    // left over from the case before could otherwise pass for a right answer.
    cmn().cursors.ShowCursor(CURSOR_DEFAULT);
    cmn().cursors.SetCursor(CURSOR_GET);
    EXPECT_EQ(engine().pointer.CursorNumber(), expected.cursor);
    EXPECT_EQ(Object("spr_box_plus").Visible(), expected.plus);
    EXPECT_TRUE(told.mode == expected.effective && told.realmode == expected.mode);
  }
  EXPECT_EQ(engine().pointer.CurrentCursor()->picture, "assets/cursors/cursor_get_w");
  EXPECT_THAT(Take(Kind::Bridge), IsEmpty());
}

TEST_F(PlatformTest, ARestartedBonusChapterHasItsModesPlusMarksAtOnce) {
  profile.progress[ProgressType::Std].common.gamewin = true;
  StartMenu();
  // Hardcore shows no plus marks. The "now" checks do not wait, so the mark must already be hidden
  // when the hall becomes the current room, not at some later update.
  Play(R"(click obj_menu_play
          click dialog_playchoice_ext_button_reset
          click dialog_common_button_left
          click dialog_gamemode_hardcore_check
          click dialog_gamemode_button_center
          expect room rm_hall
          now expect state currentprogress ext
          now expect spr_box_plus.visible 0)");
}

TEST_F(PlatformTest, FunctionKeysJumpToALevelOrToAnEventOfIt) {
  options.cheats = true;
  Start();
  // Key codes 112 and up are F1 and up, so 117 is F6, which has no jump here and leaves the level
  // as it is; 113 and 114 below are F2 and F3.
  Play("click spr_hall_key \n click grm_hall_garden \n expect room rm_garden \n key 117 \n wait 1");
  EXPECT_EQ(cmn().level.Name(), "level1");
  // Binds F3 to an event and a room of level3. It is added after level1 has started, so it takes
  // effect with the levels started from here on.
  plan.before_scenes.push_back([](Hub& hub) { hub.level.SetCheaterKeyF(3, {"level3", "use_key", "rm_garden"}); });

  Play("key 113 \n expect room rm_hall \n expect not done get_key");
  EXPECT_EQ(cmn().level.Name(), "level2");
  // The jump lands just before use_key: what comes ahead of it counts as played, so the key and
  // the box are in the inventory, while use_key itself is still to be done.
  Play("key 114 \n expect room rm_garden \n expect has inv_key \n expect has inv_box \n expect not done use_key");
}

TEST_F(PlatformTest, TheUKeyUnlocksAFreshBonusChapterInTheMainMenuOnly) {
  options.cheats = true;
  // Old progress in the bonus chapter, there so that the empty event list at the end proves that
  // the unlocking wiped it.
  profile.progress[ProgressType::Ext].events["get_key"].done = true;
  Start();
  // Key 85 is U. Inside a level it must change nothing; the same key in the main menu marks the
  // standard game won and makes the bonus chapter current, at its first room.
  Play("key 85 \n now expect state progress.std.common.gamewin false");
  Enter(MENU_LEVEL, FROM_GAME);
  Play(R"(key 85
          expect state progress.std.common.gamewin true
          expect state currentprogress ext
          expect state progress.ext.common.currentroom rm_porch_ext)");
  EXPECT_THAT(ox_global().Current().events, IsEmpty());
}

TEST_F(PlatformTest, TheLevelledLogSpeaksOnlyInTheEditorOfACheatBuild) {
  options.cheats = true;
  options.config["editor"] = "true";
  StartMenu();
  // Throws away the lines that the start wrote, so that only the five log calls' output is
  // compared.
  Take(Kind::Debug);
  cmn().log.LogTrace("plain");
  cmn().log.LogTrace(LogLevel::Info, "muted");
  cmn().log.LogTrace(LogLevel::Error, "bad");
  // The setting is changed while the game runs, and the next call already obeys it: the log looks
  // at it each time, not once at the start.
  engine().platform.SetConfig("editor", "false");
  cmn().log.LogTrace("unheard");
  EXPECT_THAT(Take(Kind::Debug), ElementsAre("[trace] plain", "[error] bad"));
}

TEST_F(PlatformTest, TheDebugConsoleIsToldWhereThePlayerGoes) {
  options.cheats = true;
  StartMenu();
  std::vector<std::string> told;
  host::Bus& bus = engine().bus;
  // The three listeners write to one list, which so keeps the order across different message
  // types. The handles are kept until the test ends.
  const host::Subscription listening[] = {
      bus.Subscribe<CheaterReset>([&] { told.emplace_back("reset"); }),
      bus.Subscribe<CheaterUpdateRoom>([&](const CheaterUpdateRoom& news) { told.push_back(news.room); }),
      bus.Subscribe<CheaterUpdateSubroom>([&](const CheaterUpdateSubroom& news) { told.push_back(news.close_up); })};
  Enter("level1");
  Play("click gzz_hall_desk \n click obj_int_frame_subroom_button_zz_desk \n wait 1");
  Enter(MENU_LEVEL, FROM_GAME);
  // The empty string is the desk being closed: the close-up message then carries no name. On
  // entering a level, the room is told before the reset.
  EXPECT_THAT(told, ElementsAre("rm_hall", "reset", "zz_desk", "", "rm_menu", "reset"));
}

TEST_F(PlatformTest, AScriptErrorIsToldAndTheGameGoesOn) {
  StartMenu();
  // The exception leaves the callback but not the engine: it turns into one script error and one
  // debug line, and Run returns as usual.
  engine().Run([] { throw std::runtime_error("no lamp"); });
  EXPECT_THAT(Take(Kind::ScriptError), ElementsAre("no lamp"));
  EXPECT_THAT(Take(Kind::Debug), Contains("the game goes on after a script error: no lamp"));

  using Record = host::Value::Record;
  // A nested record is announced by the word "record" and its fields follow one tab deeper. The
  // text starts with a line break and each field ends with one.
  EXPECT_EQ(TableToString(Record{{"at", Record{{"line", 12}}}, {"fatal", true}}),
            "\nat = record\n\tline = 12\nfatal = true\n");
}

TEST_F(PlatformTest, ARefusedScreenModeIsExplainedExceptAfterComingBackFromAGame) {
  Start();
  engine().bus.Send(host::ScreenModeChanged{});
  Wait(1);
  EXPECT_TRUE(IsShown("togglescreen"));
  Enter(MENU_LEVEL, FROM_GAME);
  // The same message as above, which opened the window during a game, must open nothing in a menu
  // entered with FROM_GAME.
  engine().bus.Send(host::ScreenModeChanged{});
  Wait(1);
  EXPECT_FALSE(IsShown("togglescreen"));
}

TEST_F(PlatformTest, TheStandardEditionsGuideIsAWebPage) {
  options.edition = host::Edition::Standard;
  // The page's address comes from the configuration, and a click on the guide button hands it to
  // the bridge.
  options.config["page.guide"] = "guide.example";
  Start();
  EXPECT_THAT(Take(Kind::Debug), Contains(testing::EndsWith("starts: the standard edition")));
  engine().bus.Send(Event_ButtonGuide_Click{});
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre(testing::HasSubstr("guide.example")));
}

TEST_F(PlatformTest, OfOverlappingTapLocksTheFirstToEndFreesTheInput) {
  Start();
  // Starts as true, so that false at the end proves two things: the action did run, and the tap
  // lock was already off when it did.
  bool blocked_in_action = true;
  cmn().port.TapDownTimer(0.5, [&] { blocked_in_action = Object("obj_port_tap_down").Input(); });
  Wait(0.2);
  // This second lock would last from 0.2 s to 0.7 s, the first from 0 to 0.5 s. At 0.45 s input is
  // still blocked; at 0.55 s it is free, since the first to end releases it for both.
  cmn().port.TapDown(0.5);
  Wait(0.25);
  EXPECT_FALSE(Try("now click spr_hall_key"));
  Wait(0.1);
  EXPECT_FALSE(blocked_in_action);
  Play("now click spr_hall_key");
}

TEST_F(PlatformTest, AnItemsTooltipComesWithAPressAndGoesByItself) {
  Start();
  // Resting the pointer on the item is not enough for a tooltip; it takes the press that follows.
  Play("click spr_hall_key \n wait 2 \n move inv_key \n wait 0.5");
  EXPECT_FALSE(cmn().port.active_popup);
  // The tooltip is still there 1.8 s after the press and gone at 2.05 s, so it stays about two
  // seconds.
  Play("press \n expect txt_int_popup.text A key \n wait 1.8");
  EXPECT_TRUE(cmn().port.active_popup);
  Wait(0.25);
  EXPECT_FALSE(cmn().port.active_popup);
}

TEST_F(PlatformTest, EnteringARoomBlinksItsLitGatesAndDoublesItsVideosOnce) {
  // The two gates differ in their highlights: the pier's is disabled, the study's has alpha 0.
  // After entering, only the pier's may blink. The video's scale and offset are chosen so that a
  // doubling is easy to see.
  AddRoom("rm_complexbuilding", R"x(
    <area name="grm_complexbuilding_pier" size="9 9"><decor name="grm_complexbuilding_pier_focus" enabled="0"/></area>
    <area name="grm_complexbuilding_study" at="500 300" size="90 90" enter="GateMouseEnter(CURSOR_UP, study)" leave="GateMouseLeave">
      <decor name="grm_complexbuilding_study_focus" alpha="0"/>
    </area>
    <video name="vid_complexbuilding_ziva_zada_trap" scale="1.333" offset="40 0" time="1"/>)x");
  // A highlight blinks if it is visible and its alpha is being animated; either alone is not
  // enough.
  const auto blinks = [this](const std::string& target) {
    const host::Object highlight = Object("grm_complexbuilding_" + target + "_focus");
    return highlight.Visible() && highlight.IsAnimating(host::Property::Alpha);
  };
  Start();
  Goto("rm_complexbuilding");
  Wait(10);
  EXPECT_TRUE(blinks("pier") && !blinks("study"));
  // Its hover shows only where it leads: it neither lights nor names it.
  Play("move grm_complexbuilding_study \n wait 1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_UP);
  EXPECT_EQ(Object("grm_complexbuilding_study_focus").Alpha(), 0);
  EXPECT_NE(Object("txt_int_popup").TextId(), "pop_study");
  Play("move 100,100");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);

  cmn().port.GrmEventLightOn("grm_complexbuilding_study_focus");
  EXPECT_TRUE(blinks("study"));
  // Stops the blinking by hand, so that its return after the room is entered again shows that the
  // study is remembered as lit.
  Object("grm_complexbuilding_study_focus").StopAnimation(host::Property::Alpha);
  Goto("rm_complexbuilding");
  EXPECT_TRUE(blinks("study"));
  // Entered twice but adjusted once: the scale goes from 1.333 to 2.666 and the offset from 40 to
  // 20. A second pass would give 5.332 and 10.
  EXPECT_DOUBLE_EQ(Object("vid_complexbuilding_ziva_zada_trap").Scale().y, 2.666);
  EXPECT_EQ(Object("vid_complexbuilding_ziva_zada_trap").Offset(), (host::Vec2{20, 0}));
}

TEST_F(PlatformTest, PinchZoomIsForHiddenObjectScenesAlone) {
  Start();
  EXPECT_FALSE(engine().pointer.MultiTouch());
  Goto("ho_attic");
  EXPECT_TRUE(engine().pointer.MultiTouch());
  cmn().subroom.GotoSubRoom("zz_tin");
  // Opening a close-up over the scene turns multi-touch off at once, without waiting for the zoom,
  // and closing it turns it on again.
  EXPECT_FALSE(engine().pointer.MultiTouch());
  Play("wait 0.6 \n click 30,384");
  EXPECT_TRUE(engine().pointer.MultiTouch());
}

TEST_F(PlatformTest, AnIphoneReportsProgressAndGetsItsLanguageAndItsBar) {
  options.platform = "ios";
  options.config = {{"device.model", "iPhone X"}, {"device.language", "de"}};
  AddEvents({"opn_garden"});
  StartMenu();
  Play("click obj_menu_play \n click dialog_gamemode_advanced_check \n click dialog_gamemode_button_center");
  Play("click spr_hall_key \n use inv_key obj_hall_door");
  cmn().progress.SetEventDone("opn_garden");
  // The exact list also shows that nothing else is reported. The event opn_garden goes out as
  // "garden", without its prefix.
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("analytics 7 advanced", "analytics 16 key", "analytics 13 garden"));
  EXPECT_TRUE(Object("spr_bottom_background_ui").Exists());
  EXPECT_EQ(Object("txt_dialog_gamemode_casual_desc").FontSize(), 14);
  // A language the game does not offer on this platform falls back to English. The answer follows
  // the changed setting without a restart.
  engine().platform.SetConfig("device.language", "es");
  EXPECT_EQ(cmn().port.ios_lang(), "en");

  Back();
  EXPECT_FALSE(IsShown("options")) << "only Android has a back key";
}

TEST_F(PlatformTest, AWindowsDesktopSpeaksFrenchAndReportsNothing) {
  options.platform = "pc";
  Launch();
  Play("click dialog_addprofile_button_center \n expect ted_dialog_addprofile.text JOUEUR");
  EXPECT_EQ(Object("txt_dialog_gamemode_hardcore_desc").FontSize(), 14);
  // Where the phones send analytics lines over the bridge, a desktop sends none, even after a
  // profile has been made.
  EXPECT_THAT(Take(Kind::Bridge), IsEmpty());
}

class AndroidTest : public PlatformTest {
 protected:
  // Set in the constructor, so the platform is in place before a test body changes other options
  // and starts the game.
  AndroidTest() { options.platform = "android"; }
};

TEST_F(AndroidTest, WithoutItsExpansionDataThereIsOnlyTheLoadingPicture) {
  options.config["expansion.state"] = "download";
  StartMenu();
  // Neither a click, the back key nor a restart gets past the picture: the empty call list shows
  // that no room code has run.
  Play("click spr_common_loading \n back \n restart");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(Take(Kind::Debug), Contains("the expansion data is not ready: download"));
  EXPECT_EQ(Stored().gamemode, GameMode::Casual);
}

TEST_F(AndroidTest, AFailedDownloadStopsTheStartAndAnUnknownAnswerDoesNot) {
  options.config["expansion.state"] = "unheard of";
  // An answer that the game does not know counts as no obstacle, so the menu opens.
  StartMenu();
  Play("now expect room rm_menu");
  engine().platform.SetConfig("expansion.state", "error");
  TakeCalls();
  // The state is asked for again at each level switch, so an error that appears after a good start
  // still keeps level1 from loading.
  engine().Run([this] { cmn().level.LevelSwitch("level1"); });
  Play("wait 1 \n click spr_common_loading");
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AndroidTest, ContinuingAndWinningASceneAreReported) {
  AddRoom("rm_props", "", R"(<picture name="spr_attic_win" emoji="🏆" size="90 90"/>)");
  // A started game with a saved room makes the play button continue in ho_attic, which is the
  // first report; finding the hat and the cup wins the scene, which is the second.
  profile.Common().gamestart = true;
  profile.Common().currentroom = "ho_attic";
  StartMenu();
  Play(R"(click obj_menu_play
          click dialog_playchoice_std_button_play
          click spr_attic_hat
          click spr_attic_cup
          click obj_int_dialog_ho_button)");
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("analytics 6", "analytics 14 ho_attic"));
}

TEST_F(AndroidTest, BackDoesNothingUntilThereIsAProfile) {
  Launch();
  // The window for the first profile must survive the key, since there is nothing to go back to
  // without a profile.
  Back();
  EXPECT_TRUE(IsShown("addprofile"));
}

TEST_F(AndroidTest, BackUnwindsAGameOneStepAtATime) {
  Start();
  Play("click gzz_hall_desk \n click gzz_desk_drawer \n wait 0.6");
  engine().bus.Send(Event_ButtonMenu_Click{});
  Wait(1);
  // The options window lies over the close-ups, so it goes first and both stay open; the next two
  // presses shut the drawer and then the desk.
  Back();
  EXPECT_FALSE(IsShown("options"));
  EXPECT_THAT(cmn().subroom.list_zz(), ElementsAre("zz_desk", "zz_drawer"));
  Back();
  EXPECT_THAT(cmn().subroom.list_zz(), ElementsAre("zz_desk"));
  Back();

  // Achievements and credits are each left with one press, and after both the player is in the
  // hall again.
  cmn().room.GotoRoomUnrecorded("rm_achievements");
  Wait(1.1);
  Back();
  cmn().menu.MenuCredits();
  Play("expect room rm_credits \n wait 1");
  Back();
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_hall");

  cmn().interface.LockShow();
  // With no window, close-up or side room left, a single press does both: it lifts the lock and
  // opens the options.
  Back();
  EXPECT_FALSE(cmn().interface.IsLocked());
  EXPECT_TRUE(IsShown("options"));
}

TEST_F(AndroidTest, BackLeadsFromAReplayThroughTheMenusToTheQuitQuestion) {
  Start("levelscr");
  // Leaving a replay changes the level as well: it ends in the main menu's level, at rm_extra, and
  // not in the menu's first room.
  Back();
  EXPECT_EQ(cmn().level.Name(), MENU_LEVEL);
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_extra");
  Goto("rm_collectibles");
  Back();
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_extra");
  // Leaves rm_extra for the main menu, where the gear can be clicked. The next press only folds
  // the gear menu, and the one after it asks whether to quit.
  Back();
  Play("click obj_menu_gear");
  Back();
  EXPECT_FALSE(IsShown("common")) << "the gear menu closes first";
  Back();
  EXPECT_TRUE(IsShown("common"));
  EXPECT_EQ(cmn().dialog.common.current, "quit");
}

}  // namespace
}  // namespace casebook
