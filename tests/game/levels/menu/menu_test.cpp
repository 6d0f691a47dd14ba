/*
 * Drives the menu level through scripted play and checks what then shows on the stage, in the
 * stored profile and in the requests sent to the platform and the sound. Options, profiles and won
 * stories are set up before the game starts, and the scripts then click, wait and expect in game
 * time. Take hands over the requests of one kind gathered so far and empties that list, so a test
 * that wants an exact list first throws away what came earlier. The credits are tried both from
 * the menu and, through a derived fixture, over a running game.
 */
#include <cmath>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "game/dialogs/menu_flow.h"
#include "game/fixture/game_test.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/levels/levels.h"
#include "game/levels/menu/mod_menu.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/platform.h"
#include "host/pointer.h"
#include "host/settings.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The real menu level, beside the fixture's game levels.
class MenuTest : public GameTest {
 protected:
  MenuTest() {
    // The map has to exist before the menu can be put into it, and the assignment replaces any
    // entry already under MENU_LEVEL.
    levels = FixtureLevels(plan);
    (*levels)[MENU_LEVEL] = MakeLevel<menu::MenuLevel>;
  }

  // StartMenu alone leads into the intro. Entering the level once more as if from a game lands in
  // the main menu directly, so tests of the menu need not sit through logos and video.
  void OpenMainMenu() {
    StartMenu();
    Enter(MENU_LEVEL, FROM_GAME);
  }

  // Measured on the player's own clock, in game seconds, so the speed of the machine does not
  // count.
  double SecondsUntil(const std::string& condition) {
    const double start = player().Time();
    Play("expect " + condition);
    return player().Time() - start;
  }
};

// A game builds the rooms that it can show over itself as they are first shown, object for object as the menu does.
TEST_F(MenuTest, ARoomOverAGameIsBuiltAsItIsFirstShownAsTheMenuBuildsIt) {
  (*levels)["level1"] = Levels().at("level1");
  // A made-up name is numbered as the objects are made, which is in another order in the two levels.
  const auto tree = [this](const std::string& room) {
    // Walks the tree breadth first: `names` grows while the loop goes over it, hence an index and
    // not an iterator. It keeps the real names, which the lookups need, while `shown` gets the
    // comparable ones, "#12@x" becoming "#@x".
    std::vector<std::string> names{room}, shown{room};
    for (std::size_t next = 0; next < names.size(); ++next) {
      for (const std::string& child : Object(names[next]).Children()) {
        names.push_back(child);
        shown.push_back(std::regex_replace(child, std::regex("^#[0-9]+@"), "#@"));
      }
    }
    return shown;
  };
  OpenMainMenu();
  const std::vector<std::string> in_menu = tree(ACHIEVEMENTS_ROOM);
  // Keeps the later comparison from passing on two nearly empty trees.
  ASSERT_GT(in_menu.size(), 50U);

  Enter("level1");
  Play("click obj_int_dialog_video_skip \n wait 3");
  const std::string game_room = cmn().room.GetCurrentRoom();
  // Has to be asked before the first showing, since that is what builds the room. The credits are
  // asked for again at the end, because showing one room must not build the other.
  EXPECT_FALSE(Object(ACHIEVEMENTS_ROOM).Exists());
  EXPECT_FALSE(Object(CREDITS_ROOM).Exists());
  cmn().interface.ShowAchievements("mg_one_min");
  Play("click obj_int_achievements_button \n expect room rm_achievements");
  EXPECT_EQ(tree(ACHIEVEMENTS_ROOM), in_menu);
  Play("click obj_achievements_btn_exit \n expect room " + game_room);
  EXPECT_FALSE(Object(CREDITS_ROOM).Exists());
}

TEST_F(MenuTest, TheIntroRunsByItself) {
  StartMenu();
  EXPECT_NEAR(SecondsUntil("vid_intro_video.playing true"), 12.3, 0.1);
  Wait(36);
  EXPECT_EQ(Object("spr_intro_video_ce").Alpha(), 1);
  EXPECT_NEAR(SecondsUntil("room rm_menu"), 2 + 0.6 + 0.5, 0.1);
}

TEST_F(MenuTest, ALogoHeedsAPressOnlyWhileItIsHeld) {
  StartMenu();
  // The first press comes too early and changes nothing: a second later the logo is at full alpha.
  // The second sends it away, and the third falls into the change to the next logo.
  Play("click 512,384 \n wait 1 \n now expect obj_intro_logo.alpha 1");
  Play("click 512,384 \n wait 0.4 \n click 512,384");
  EXPECT_LT(SecondsUntil("spr_intro_logo.res assets/levels/menu/rm_intro/logo_runel"), 0.4);
  // The logo after that still takes its 4.1 seconds, so the extra press was not kept and used on
  // it.
  EXPECT_NEAR(SecondsUntil("spr_intro_logo.res assets/levels/menu/rm_intro/logo_sound"), 4.1, 0.1);
}

TEST_F(MenuTest, APhoneWaitsForPermissionAndConsentAndAsksAgainWhenTheDataIsDeleted) {
  options.platform = "android";
  options.config["device.may_start"] = "false";
  StartMenu();
  Wait(5);
  EXPECT_EQ(engine().settings.performance_mode, 1);
  // Five seconds on, the first logo has not even begun to show: the intro stands still until the
  // permission comes.
  EXPECT_EQ(Object("obj_intro_logo").Alpha(), 0);

  engine().platform.SetConfig("device.may_start", "true");
  // Kept as one script because it is played twice. Its first click answers the consent question,
  // so the second playing also proves that the question is asked again.
  const std::string through_the_intro =
      "click dialog_gdpr_button_accept \n expect spr_intro_logo.res assets/levels/menu/rm_intro/logo_vask \n"
      "click obj_int_dialog_video_skip \n expect room rm_menu \n wait 1";
  Play(through_the_intro);
  const auto requests = Take(Kind::Bridge);
  EXPECT_THAT(requests, Contains("analytics 2").Times(2));
  EXPECT_THAT(requests, Contains("analytics 3 yes"));
  EXPECT_FALSE(Object("menu_but_quit").Visible());

  // Going back closes the gear's page, which is why the next script has to open it again.
  Play("click menu_but_gear \n wait 1 \n back \n expect menu_port_hub_sub_menu.visible false");
  Play("click menu_but_gear \n click menu_but_personaldata \n click dialog_common_button_right");
  Play(through_the_intro);
}

TEST_F(MenuTest, ATallIphoneHasWiderLogosAPerformanceWarningAndNoQuitButton) {
  options.platform = "ios";
  options.config = {{"device.model", "iPhone X"}, {"device.consent", "true"}};
  StartMenu();
  EXPECT_NEAR(Object("spr_intro_logo_back").Scale().x, 1140.0 / 1366, 1e-6);
  Enter(MENU_LEVEL, FROM_GAME);
  Wait(1);
  EXPECT_THAT(Take(Kind::Bridge), Contains("performance warning"));
  // Try answers false for a step that fails instead of failing the test, so it can show that a
  // button is out of reach.
  EXPECT_FALSE(Try("now click menu_but_quit"));
}

TEST_F(MenuTest, TheStandardEditionHasNoBadgeExtrasOrNotices) {
  options.edition = host::Edition::Standard;
  // The same win sets bonusunlock in EachUnlockIsAnnouncedOnceAndOneAtATime, so what is missing
  // below is due to the edition.
  profile.progress[ProgressType::Std].common.gamewin = true;
  StartMenu();
  // The same 36 seconds into the video at which TheIntroRunsByItself finds this picture at alpha
  // 1.
  Play("expect vid_intro_video.playing true \n wait 36 \n now expect spr_intro_video_ce.alpha 0");
  Play("click menu_but_credits \n expect spr_credits_logo_ce.visible false");
  EXPECT_FALSE(Object("menu_but_extra").Visible());
  EXPECT_FALSE(Stored().bonusunlock);
}

TEST_F(MenuTest, EachUnlockIsAnnouncedOnceAndOneAtATime) {
  // Both unlocks are due at once. The first entry into the menu stores only the bonus one, and the
  // next entry the secret one.
  profile.progress[ProgressType::Std].common.gamewin = true;
  profile.progress[ProgressType::Ext].common.gamewin = true;
  OpenMainMenu();
  EXPECT_TRUE(Stored().bonusunlock);
  EXPECT_FALSE(Stored().secretunlock);
  Enter(MENU_LEVEL, FROM_GAME);
  EXPECT_TRUE(Stored().secretunlock);
  Play("click dialog_common_button_center");
  Enter(MENU_LEVEL, FROM_GAME);
  // On the third entry nothing is left to announce, so no dialog stands in the way of the button.
  Play("wait 1 \n now click menu_but_options");
}

TEST_F(MenuTest, ButtonsActAfterTheirTapDelayAndTheSceneMoves) {
  OpenMainMenu();
  // Right after the click the gear is still swollen to 1.1 and its action has not run; until then
  // the other buttons take no press.
  Play("click menu_but_gear \n now expect menu_but_gear.scale_x 1.1");
  EXPECT_FALSE(Try("now click menu_but_options"));
  Play("click menu_but_moregames \n click menu_but_support \n click menu_but_terms \n click menu_but_privacy");
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre(HasSubstr("more"), "page support", "page terms", "page policy"));
  // Drops the sounds of the clicks so far, so that the list below holds those of a single click.
  Take(Kind::Sound);
  Play("click menu_but_support");
  EXPECT_THAT(Take(Kind::Sound), ElementsAre("assets/audio/aud_menu_click"));

  Play("click spr_menu_but_back_button \n move 512,0 \n wait 5");
  EXPECT_NEAR(Object("spr_menu_anim_back").Position().y, 394 + 15, 0.01);
  // The gear has been turning for a while already, so only the difference over 3 seconds is
  // checked: 2 * 0.785 = 1.57.
  const double angle = Object("spr_menu_but_gear").Angle();
  Wait(3);
  EXPECT_NEAR(Object("spr_menu_but_gear").Angle() - angle, 2 * 0.785, 0.02);

  // Confirming ends the game itself, so this has to stay the last step of the test.
  Play("click menu_but_quit \n click dialog_common_button_left");
  EXPECT_FALSE(player().IsRunning());
}

// On a first launch without a sound device, the notice is on screen before the menu begins to fade in, so that no
// press meant for the menu meets it instead: a press on Play does nothing until the notice is answered, and the
// notice covers none of the buttons.
TEST_F(MenuTest, TheNoSoundNoticeComesBeforeTheMenuShowsAndCoversNoneOfItsButtons) {
  options.config["sound.device"] = "false";
  StartMenu();
  Play("click obj_intro_logo \n click obj_intro_logo \n click obj_intro_logo \n click obj_int_dialog_video_skip");
  Play("expect room rm_menu");
  // A window counts as shown while it hangs under a parent; the object can be looked up either
  // way.
  const auto shown = [this](const std::string& window) { return !Object("wnd_dialog_" + window).Parent().empty(); };
  EXPECT_TRUE(shown("common")) << "the menu begins to fade in without the notice";
  EXPECT_GT(Object("spr_room_black_screen").Alpha(), 0.9) << "the menu has more than begun to show";
  // Taps on until the notice has grown to full scale, which the measuring below needs as well. The
  // limit of 90 rounds ends the loop if it never does.
  for (int frame = 0; frame < 90 && !(shown("common") && Object("wnd_dialog_common").Scale().x == 1); ++frame) {
    Play("now tap 912,280");
  }
  EXPECT_EQ(Object("txt_dialog_common").TextId(), "str_dialog_common_noaudio");
  // Neither of the windows that could have answered a tap on Play has opened.
  EXPECT_FALSE(shown("gamemode"));
  EXPECT_FALSE(shown("playchoice"));

  const host::Object frame = Object("grd_dialog_common");
  // Two boxes are apart when, on at least one axis, their centres are no nearer than half their
  // summed sizes: widths of 100 and 300 need a gap of 200.
  const auto apart = [](const host::Object& a, const host::Object& b) {
    const host::Vec2 gap = a.StagePosition() - b.StagePosition();
    return std::abs(gap.x) >= (a.DrawnSize().x + b.DrawnSize().x) / 2 ||
           std::abs(gap.y) >= (a.DrawnSize().y + b.DrawnSize().y) / 2;
  };
  for (const char* button : {"menu_but_play", "menu_but_profile", "menu_but_options", "menu_but_credits",
                             "menu_but_extra", "menu_but_quit", "menu_but_gear", "menu_but_sequel"}) {
    EXPECT_TRUE(apart(Object(button), frame)) << button;
  }
}

// The menu says who is on the case, whichever profile becomes it; the question before a deletion names the profile,
// and its box leaves the list's rows in sight.
TEST_F(MenuTest, TheMenuNamesThePlayerAndTheDeleteQuestionTheProfile) {
  StoreProfile("Bob", {});
  OpenMainMenu();
  // Looks the line up afresh at each use, as its text changes with the profile.
  const auto line = [this] { return Object("txt_menu_player"); };
  EXPECT_THAT(line().Text(), HasSubstr("Ann"));
  EXPECT_TRUE(line().Visible());

  Play("click menu_but_profile \n click txt_dialog_profile_names_1 \n click dialog_profile_button_right \n wait 0.5");
  EXPECT_THAT(Object("txt_dialog_common").Text(), HasSubstr("Bob"));
  const host::Object frame = Object("grd_dialog_common");
  for (int slot = 1; slot <= 8; ++slot) {
    const double row = Object("txt_dialog_profile_names_" + std::to_string(slot)).StagePosition().y;
    // A row's centre has to lie more than 21 outside the box's edge: for a box 200 high, more than
    // 121 from its centre.
    EXPECT_GT(std::abs(row - frame.StagePosition().y), frame.DrawnSize().y / 2 + 21) << slot;
  }
  // The right button declines, so Bob is still there to be chosen. Below, the left one deletes
  // him, and the line goes back to Ann.
  Play("click dialog_common_button_right \n click dialog_profile_button_left");
  EXPECT_THAT(line().Text(), HasSubstr("Bob"));

  Play("click menu_but_profile \n click dialog_profile_button_right \n click dialog_common_button_left");
  Play("click dialog_profile_button_left");
  EXPECT_THAT(line().Text(), HasSubstr("Ann"));
}

// Every button of the main menu and of its gear's page shows the hand, and bare sky the plain pointer.
TEST_F(MenuTest, EveryButtonShowsTheHand) {
  OpenMainMenu();
  const auto hand_over = [this](const std::string& parent) {
    for (const std::string& button : Object(parent).Children()) {
      if (!button.starts_with("menu_but_") && !button.starts_with("spr_menu_but_")) continue;
      // Not only a filter: the attempted move also puts the pointer on the button, which the
      // cursor check below relies on. Buttons that take no press or cannot be reached now are
      // passed over.
      if (!Object(button).Handler(host::Event::Press) || !Try("now move " + button)) continue;
      SCOPED_TRACE(button);
      EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
      // Leaving for the sky between buttons makes each one bring up the hand anew.
      Play("move 60,400");
      EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
    }
  };
  hand_over("rm_menu");
  Play("click menu_but_gear \n wait 1");
  // The page is found as the parent of one of its buttons.
  hand_over(Object("menu_but_moregames").Parent());
}

TEST_F(MenuTest, TheCreditsAreLeftOnceAndTakeTheirTrackWithThem) {
  OpenMainMenu();
  // Left alone, the credits last about 213.5 seconds, the 200 and 13.5 measured below, so 212
  // falls within their closing fade.
  Play("click menu_but_credits \n wait 212");
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("aud_final_mus"));
  EXPECT_LT(Object(CREDITS_ROOM).Alpha(), 1);
  Take(Kind::Sound);
  Play("click obj_credits_btn_quit");
  // A second exit while the first is under way must not start another switch of rooms.
  cmn().modules.FindAs<CreditsRoom>(CREDITS_ROOM)->Exit();
  Play("expect room rm_menu \n wait 0.6");
  EXPECT_FALSE(cmn().room.IsSwitching());
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("aud_mainmenu_env"));

  // Nothing of the interrupted fade is left, and this time they end by themselves.
  Play("click menu_but_credits \n wait 200 \n now expect room rm_credits \n now expect rm_credits.alpha 1");
  EXPECT_NEAR(SecondsUntil("room rm_menu"), 13.5, 0.2);
}

class CreditsOverAGame : public MenuTest {
 protected:
  CreditsOverAGame() { plan.credits = menu::MakeCredits; }
};

TEST_F(CreditsOverAGame, HideTheDisplayAndLeadBackToTheRoom) {
  Start();
  Goto("ho_attic");
  cmn().menu.MenuCredits();
  Play("expect room rm_credits \n wait 1");
  // The list is exact: while the credits are up, nothing of the game beneath can be pressed.
  EXPECT_THAT(player().Targets(), ElementsAre(testing::Field(&host::Inspector::Target::name, "obj_credits_btn_quit")));
  Play("click obj_credits_btn_quit \n expect room ho_attic \n expect int_taskpanel.alpha 1 \n click spr_attic_hat");
  // No last event of a story is done here, so seeing the credits does not count as a win;
  // FinishTheStoryWhoseLastEventIsDone has the other case.
  EXPECT_FALSE(Stored().Common().gamewin);
}

TEST_F(CreditsOverAGame, StopTheClockOfTheHunt) {
  Start("secretroom");
  cmn().room.GotoRoomUnrecorded(CREDITS_ROOM);
  // The secret timer must stand still for as long as the credits cover the room, and run again on
  // the return.
  Play("expect room rm_credits \n expect tmr_int_timer_secret.playing false \n click obj_credits_btn_quit");
  Play("expect room rm_hall \n expect tmr_int_timer_secret.playing true");
}

TEST_F(CreditsOverAGame, FinishTheStoryWhoseLastEventIsDone) {
  for (const auto& [level, type, event] : {std::tuple{"level3", ProgressType::Std, "see_backstreet_outro"},
                                           std::tuple{"levelext", ProgressType::Ext, "see_outro_lvl4"}}) {
    // The game is started once; the second story is played in the same running game.
    if (type == ProgressType::Std) StartMenu();
    // Has to come first, since Common() and Current() go by the current progress.
    ox_global().currentprogress = type;
    // Set so that finding it false after the credits shows that the win cleared it.
    ox_global().Common().gamestart = true;
    ox_global().Current().events[event].done = true;
    Enter(level);
    Goto(CREDITS_ROOM);
    EXPECT_TRUE(Stored().progress[type].common.gamewin) << level;
    EXPECT_FALSE(Stored().progress[type].common.gamestart) << level;
    Play("click obj_credits_btn_quit \n expect room rm_menu");
  }
}

TEST_F(MenuTest, TheSlidesWrapAndGoBackToTheirOwnPlaces) {
  OpenMainMenu();
  // Next from the third slide wraps round to the first. The two steps back below then go from 1 to
  // 3, again across the end, and on to 2.
  Play("click menu_but_sequel \n click spr_sequel_screen_3 \n click obj_sequel_btn_next \n wait 1.4");
  EXPECT_EQ(Object("spr_sequel_screen_1").Position(), host::STAGE_CENTRE);
  EXPECT_EQ(Object("spr_sequel_circle").Position().x, -48);
  Play("click obj_sequel_btn_previous \n click obj_sequel_btn_previous \n wait 1.4");
  EXPECT_EQ(Object("spr_sequel_screen_2").Scale().x, 1);
  Play("click obj_sequel_btn_close \n wait 1");
  for (int number = 1; number <= 3; ++number) {
    const host::Object slide = Object("spr_sequel_screen_" + std::to_string(number));
    // The small pictures stand in a column: slides 1, 2 and 3 at heights 640, 400 and 160, with
    // depths 3, 2 and 1.
    EXPECT_EQ(slide.Position(), (host::Vec2{230, 880.0 - 240 * number}));
    EXPECT_EQ(slide.Depth(), 4 - number);
    EXPECT_EQ(slide.Scale().x, 0.3);
  }

  // Rating also leads back to the menu, so the slides have to be opened again before the feedback
  // button.
  Play("click obj_sequel_btn_rate \n click menu_but_sequel \n click obj_sequel_btn_feedback \n expect room rm_menu");
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("page rating", "page feedback"));
}

TEST_F(MenuTest, MoreGamesOpensTheAddressOfItsPlatformAndEditionIfOneIsSet) {
  options.platform = "mac";
  // Only the first entry fits both the platform and the edition. The first button clicked below
  // has no address set and must send nothing, so exactly one request is expected.
  options.config = {{"moregames.ke.mac_ce", "right"}, {"moregames.ke.mac_se", "no"}, {"moregames.ke.win_ce", "no"}};
  OpenMainMenu();
  Goto(MORE_GAMES_ROOM);
  Play("click btn_moregames_button_ka \n click btn_moregames_button_ke");
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre(HasSubstr("right")));
  Play("click spr_moregames_button_main_menu \n expect room rm_menu");
}

}  // namespace
}  // namespace casebook
