/*
 * Drives what lies over the game (stacked windows, dims, dialogs, the strategy guide, the pause
 * overlay and notices) and reads the scene objects to see the outcome. A test sets its options and
 * assets, starts the game or its menu, and acts through Play, the hub or the bus. It then waits
 * for the movement to end before it compares input, visibility, position or parent. A false result
 * from Try shows that a control is out of reach at that moment.
 */
#include <string>

#include "game/dialogs/dialogs.h"
#include "game/fixture/game_test.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/dims.h"
#include "game/rules/hints.h"
#include "host/assets.h"
#include "host/bus.h"
#include "host/messages.h"
#include "host/scene.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

const std::string BACKDROP = "spr_int_window_blackback";

using WindowStackTest = GameTest;

TEST_F(WindowStackTest, OnlyTheTopWindowTakesInputAndOnlyAtRest) {
  StartMenu();
  const host::Object lower = Object("wnd_dialog_options");
  Play("click obj_menu_options");
  // Input is off from the step of the press; the wait that follows lets the window arrive at the
  // centre.
  EXPECT_FALSE(lower.Input());
  Wait(0.3);
  EXPECT_EQ(lower.Position(), host::STAGE_CENTRE);
  EXPECT_EQ(Object(BACKDROP).Alpha(), 0.6);
  EXPECT_FALSE(Try("now click obj_menu_quit"));

  Play("now click dialog_options_button_gamemode \n wait 0.3");
  // A window under another is darkened as well as shut off: green is 0.5 here and 1 again once the
  // upper window has gone.
  EXPECT_EQ(lower.GetColor().g, 0.5);
  Play("click dialog_gamemode_button_right");
  // Closing the upper window does not hand input back at once. The button below is pressed only
  // after another 0.3 seconds.
  EXPECT_FALSE(lower.Input());
  Play("wait 0.3 \n now click dialog_options_button_center \n wait 0.3");
  EXPECT_EQ(lower.GetColor().g, 1);
  EXPECT_LT(lower.Position().x, 250);  // Back at the menu's button.
  EXPECT_EQ(lower.Parent(), "");
  Play("now click obj_menu_quit");
}

TEST_F(WindowStackTest, RequestsInOneStepLeaveTheStackSound) {
  StartMenu();
  Dialogs& dialog = cmn().dialog;
  // Two windows are requested without a step between them, then one that was never shown is
  // hidden. The stack must end as options under common, so options has no input.
  dialog.DialogWindowShow("options", "menu");
  dialog.DialogWindowShow("common", "quit");
  dialog.DialogWindowHide("profile");
  Wait(1);
  EXPECT_FALSE(Object("wnd_dialog_options").Input());

  // The lower window is hidden before the upper one and then asked for again, still in one step. A
  // stale entry would show as a second dimming or as a tint left on the window, hence the checks
  // of alpha 0.6 and the default colour.
  dialog.DialogWindowHide("options");
  dialog.DialogWindowHide("common");
  dialog.DialogWindowShow("options", "menu");
  Wait(1);
  EXPECT_EQ(Object(BACKDROP).Alpha(), 0.6);
  EXPECT_EQ(Object("wnd_dialog_options").GetColor(), host::Color{});
  Play("now click dialog_options_button_center \n wait 0.4 \n now click obj_menu_quit");
}

TEST_F(WindowStackTest, TheBackKeyClosesOneThingAtATime) {
  AddAsset("assets/strings/hall.xml", R"(<strings><s id="pop_hall">Hall</s></strings>)");
  options.platform = "android";
  Start();
  Play("click obj_int_button_guide \n click btn_int_strategy_guide_button_next");
  // The enlarged picture lies over the guide, so the first back detaches the picture and leaves
  // the guide with input. The second back closes the guide itself.
  Play("click obj_int_strategy_guide_page_image_1 \n wait 0.4 \n back \n wait 0.4");
  EXPECT_EQ(Object("wnd_int_strategy_guide_image").Parent(), "");
  EXPECT_TRUE(Object("int_strategy_guide_impl").Input());
  Play("back \n wait 0.7");
  EXPECT_EQ(Object("int_strategy_guide").Parent(), "");

  Play("click obj_int_button_map_button \n wait 2");
  EXPECT_TRUE(cmn().interface.IsInMap());
  Play("back \n wait 2");
  EXPECT_FALSE(cmn().interface.IsInMap());

  Goto("rm_garden");
  Play("click obj_int_button_hint_button \n wait 2");
  EXPECT_TRUE(cmn().hints.IsTeleportOffered());
  Play("back \n wait 2");
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());

  Play("click grm_garden_hall \n click gzz_hall_desk \n click spr_desk_box \n wait 3 \n click inv_box \n wait 2");
  EXPECT_NE(cmn().interface.GetCurrentInv(), "");
  Play("back \n wait 2");
  EXPECT_EQ(cmn().interface.GetCurrentInv(), "");
  EXPECT_FALSE(cmn().interface.GetIntShown());
}

using DimTest = GameTest;

// The check that every level runs: what a dim presents stands above it, and anything else of its layer drawn above it
// is found, whether of the room under a close-up or of the display under a window.
TEST_F(DimTest, WhatIsDrawnAboveADimIsWhatItPresents) {
  // BrightAboveADim looks objects up by name through this function, so the same check can run on
  // whatever scene is currently up.
  const auto object = [this](const std::string& name) { return Object(name); };
  const double width = options.window_width;
  Start();
  Play("click gzz_hall_desk \n wait 1.5");
  EXPECT_THAT(BrightAboveADim(object, width), IsEmpty());
  // Lifts the key out of its place to a depth above the close-up's dim, to prove that the check
  // finds a fault and names both objects.
  Object("spr_hall_key").AttachTo(host::LEVEL_LAYER).SetDepth(200'000);
  EXPECT_THAT(BrightAboveADim(object, width), ElementsAre("spr_hall_key above spr_subroom_black_screen"));
  // The close-up must be gone before the window opens, or its own dim would still be part of the
  // second half.
  cmn().subroom.CloseSubRoomAll();
  Wait(1);

  cmn().dialog.DialogWindowShow("options", "game", true);
  Wait(1);
  EXPECT_THAT(BrightAboveADim(object, width), IsEmpty());
  Object("int_button_map").SetDepth(2'000'000);
  // Contains, unlike the exact list above, allows for more than one report once the map button is
  // raised.
  EXPECT_THAT(BrightAboveADim(object, width), Contains(HasSubstr("above spr_int_window_blackback")));
}

using MessageDialogTest = GameTest;

TEST_F(MessageDialogTest, APressBesideItClosesItOnlyWhenAskedFor) {
  Start();
  for (const bool anywhere : {true, false}) {
    // With true the press at 512,600 closes the dialog, so Visible is false; with false it stays.
    // The second pass therefore leaves a dialog up for the press after the loop.
    cmn().interface.DialogShow("str_common_ok", host::STAGE_CENTRE, anywhere);
    Play("click 512,600 \n wait 0.4");
    EXPECT_EQ(Object("int_dialog").Visible(), !anywhere);
  }
  Play("click obj_dialog_transpanent \n wait 0.4");
  EXPECT_FALSE(Object("int_dialog").Visible());
}

// Replaces the guide by a small one whose page numbers can be worked out by hand. The contents are
// page 0 and count as 1 of 3, so "One" is page 1, shown as 2/3, and "Two" is page 2, shown as 3/3.
class StrategyGuideTest : public GameTest {
 protected:
  StrategyGuideTest() {
    // The contents name "Two" and "Lost", but no chapter is called "Lost", and "One" is left out
    // of them. Entry numbers thus differ from page numbers.
    AddAsset("assets/interface/guide/guide_en.xml", R"(<guide>
      <toc header="All"><chapter>Two</chapter><chapter>Lost</chapter></toc>
      <chapter header="One"><page><text>a</text><text>b</text><image src="a.b.png"/></page></chapter>
      <chapter header="Two"><page><text>c</text>
        <image src="1"/><image src="2"/><image src="3"/><image src="4"/><image src="5"/></page></chapter></guide>)");
    options.platform = "mac";
  }
  // Gives the title and the count that the press leads to.
  std::string Press(const std::string& control) {
    // Half a second lets the page change before its texts are read. On the contents page the count
    // is empty, which gives "All|".
    player().Click(control);
    Wait(0.5);
    return Object("txt_int_strategy_guide_title").Text() + "|" + Object("txt_int_strategy_guide_count").Text();
  }
  std::string Turn(const std::string& button) { return Press("btn_int_strategy_guide_button_" + button); }
};

TEST_F(StrategyGuideTest, PagesTurnInARingThroughTheContents) {
  Start();
  EXPECT_EQ(Press("obj_int_button_guide"), "All|");
  EXPECT_EQ(Turn("next"), "One|2/3");
  EXPECT_EQ(Object("txt_int_strategy_guide_page").Text(), "- a\n- b");
  EXPECT_EQ(Turn("next"), "Two|3/3");
  EXPECT_EQ(Turn("next"), "All|");
  EXPECT_EQ(Turn("prev"), "Two|3/3");
  EXPECT_EQ(Turn("toc"), "All|");
  // The entry without a chapter leads to an empty title, and turning on from there returns to the
  // contents.
  EXPECT_EQ(Press("obj_int_strategy_guide_toc_chapter_2"), "|1/3");
  EXPECT_EQ(Turn("next"), "All|");
  EXPECT_EQ(Press("obj_int_strategy_guide_toc_chapter_1"), "Two|3/3");

  Turn("close");
  Restart();
  // The page that was open at closing outlives the restart: the guide opens at "Two" and not at
  // the contents.
  EXPECT_EQ(Press("obj_int_button_guide"), "Two|3/3");
  EXPECT_EQ(Turn("prev"), "One|2/3");
  EXPECT_EQ(Turn("prev"), "All|");
}

TEST_F(StrategyGuideTest, PicturesAreLaidOutByTheirNumberAndEnlarge) {
  StartMenu();
  // Page 2 has five pictures and page 1 a single one, so the places compared below depend on the
  // number of pictures on the page.
  cmn().interface.StrategyGuideShow(2);
  EXPECT_EQ(Object("obj_int_strategy_guide_page_image_3").Position(), (host::Vec2{20, -60}));
  EXPECT_EQ(Object("obj_int_strategy_guide_page_image_5").Position(), (host::Vec2{220, 70}));
  Turn("prev");
  EXPECT_EQ(Object("obj_int_strategy_guide_page_image_1").Position(), (host::Vec2{220, -190}));
  // The slots are reused from page to page; the second must not keep taking presses where there is
  // one picture.
  EXPECT_FALSE(Try("now click obj_int_strategy_guide_page_image_2"));
  Press("obj_int_strategy_guide_page_image_1");
  // Just the last extension is cut from the source: "a.b.png" becomes "a.b", with its inner dot
  // kept.
  EXPECT_EQ(Object("spr_int_strategy_guide_image").Res(), "assets/interface/guide/screens/a.b");
  Press("wnd_int_strategy_guide_image");
  EXPECT_EQ(Turn("toc"), "All|");
}

using GuideDocumentTest = GameTest;

TEST_F(GuideDocumentTest, EveryEntryHasItsChapterAndEveryPageFitsAndHasItsPictures) {
  StartMenu();
  cmn().interface.StrategyGuideShow();
  // The contents page has nine slots; those beyond the guide's entries stay empty.
  constexpr int SLOTS = 9;
  // Stops at the first empty slot, or after the ninth when the contents are full.
  for (int entry = 1;
       entry <= SLOTS && Object("txt_int_strategy_guide_toc_chapter_" + std::to_string(entry)).Text() != ""; ++entry) {
    const std::string title = Object("txt_int_strategy_guide_toc_chapter_" + std::to_string(entry)).Text();
    Play("click obj_int_strategy_guide_toc_chapter_" + std::to_string(entry) + " \n wait 0.5");
    // A page above 0 means that the entry led away from the contents to a chapter.
    EXPECT_GT(ox_global().strategy_guide_page, 0) << entry;
    EXPECT_EQ(Object("txt_int_strategy_guide_title").Text(), title);
    Play("click btn_int_strategy_guide_button_toc \n wait 0.5");
  }
  const host::Object text = Object("txt_int_strategy_guide_page");
  const double bottom = Object("btn_int_strategy_guide_button_toc").StagePosition().y - 25;
  // The walk begins on the contents, page 0, so the condition can be tested only after the first
  // turn. It ends when the ring comes round to 0 again.
  do {
    Play("click btn_int_strategy_guide_button_next \n wait 0.5");
    EXPECT_LT(text.StagePosition().y + text.DrawnSize().y, bottom) << text.Text();
    for (int slot = 1; slot <= 6; ++slot) {
      const host::Object picture = Object("spr_int_strategy_guide_page_image_" + std::to_string(slot));
      // An unused slot is hidden through the parent of its picture, so visibility is read there.
      if (!Object(picture.Parent()).Visible()) continue;
      EXPECT_FALSE(engine().assets.FallsBackToCard(picture.Res())) << picture.Res();
    }
  } while (ox_global().strategy_guide_page > 0);
}

using PauseOverlayTest = GameTest;

TEST_F(PauseOverlayTest, OnADesktopItOnlyCoversTheGame) {
  Start();
  engine().bus.Send(host::ApplicationPaused{});
  EXPECT_FALSE(Object("obj_int_pause_pause").Visible());
  // A hide with nothing shown comes first; the show after it must still cover the game.
  engine().bus.Send(host::PauseOverlayHide{});
  engine().bus.Send(host::PauseOverlayShow{});
  Wait(1);
  EXPECT_FALSE(Try("now click spr_hall_key"));
  EXPECT_FALSE(cmn().scene.LevelPaused());
  engine().bus.Send(host::PauseOverlayHide{});
  Play("wait 0.35 \n now click spr_hall_key");
}

TEST_F(PauseOverlayTest, OnAPhoneItStopsTheGameAndWakesOnlyWhatItFroze) {
  options.platform = "ios";
  Start();
  cmn().interface.DialogStoryShow("rm_garden", "str_common_ok", {}, {});
  engine().bus.Send(host::ApplicationPaused{});
  // The second pause arrives while everything is already frozen. It must not make the overlay
  // forget what it froze, as a single resume has to wake the story dialog.
  engine().bus.Send(host::ApplicationPaused{});
  EXPECT_TRUE(cmn().scene.LevelPaused());
  EXPECT_FALSE(Object("int_dialog_story").Active());
  engine().bus.Send(host::ApplicationResumed{});
  EXPECT_FALSE(cmn().scene.LevelPaused());
  EXPECT_TRUE(Object("int_dialog_story").Active());
  // This dialog was not in use before the pause, so the resume must not switch it on.
  EXPECT_FALSE(Object("int_dialog_character").Active());
}

using StoryDialogTest = GameTest;

TEST_F(StoryDialogTest, ContinuesWithANewTextAndOffersTheSkipLate) {
  options.platform = "ios";
  Start();
  cmn().scene.Create(host::Kind::Group, "portrait");
  Interface& interface = cmn().interface;
  // The follow-up text comes without callbacks of its own, yet the skip must still appear and end
  // the dialog later.
  const auto go_on = [&] { interface.DialogStoryShow("portrait", "str_common_no", {}, {}); };
  interface.DialogStoryShow(
      "portrait", "str_common_yes", go_on, [&] { interface.DialogStoryHide(); }, 2);
  Play("wait 0.7 \n now expect txt_int_dialog_story.text Yes \n click obj_int_dialog_story_continue \n wait 1");
  EXPECT_EQ(Object("txt_int_dialog_story").Text(), "No");
  // At least 1.7 seconds have been played since the dialog was shown, and the skip is not offered
  // yet; 1.3 seconds later it is.
  EXPECT_FALSE(Try("now click obj_int_dialog_story_skip"));
  Play("wait 1.3 \n now click obj_int_dialog_story_skip \n wait 0.7");
  EXPECT_EQ(Object("portrait").Parent(), "");
  EXPECT_THAT(Take(Kind::Bridge), IsSupersetOf({"analytics 11 portrait", "analytics 12 portrait yes"}));
}

using NotificationPanelTest = GameTest;

TEST_F(NotificationPanelTest, NoticesWaitTheirTurnAndEachGetsItsFullTime) {
  Start();
  // Both notices are requested in one step. The coin is still up after 3 seconds, the achievement
  // after 8, and by 9 the panel has gone.
  cmn().interface.PanelNotificationShow("coin", {"str_common_yes"});
  cmn().interface.PanelNotificationShow("achievement", {"str_common_no"});
  Play("wait 3 \n now click btn_int_panel_notification_coin_goto");
  EXPECT_THAT(Take(Kind::Debug), Contains(HasSubstr("the notification panel is clicked: coin")));
  Play("wait 5 \n now move btn_int_panel_notification_achievement_goto");
  EXPECT_EQ(Object("txt_int_panel_notification_achievement").Text(), "No");
  Wait(1);
  EXPECT_FALSE(Object("int_panel_notification").Visible());
}

}  // namespace
}  // namespace casebook
