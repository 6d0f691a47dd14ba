// The extras room, and the albums and achievements behind it. Their main paths are in walkthroughs/extras.play.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/hud/mod_interface.h"
#include "game/levels/insets.h"
#include "game/levels/level1/level1_test.h"
#include "game/levels/levels.h"
#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/draw_list.h"
#include "host/inspector.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace casebook {
namespace {

namespace fs = std::filesystem;
using enum ProgressType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs the real menu and secret room among fixture levels. The tests set up profile, options and
// levels first, then call OpenExtras, and from there on read or change the running game through
// ox_global() and what it has saved through Stored(). Both unlock flags are on from the start, so
// whatever a test still finds locked is locked by progress.
class ExtrasTest : public GameTest {
 protected:
  // The fixture's levels come first, because the loop then replaces two of them with the real
  // ones; in the other order the assignment would throw the real ones away.
  ExtrasTest() {
    levels = FixtureLevels(plan);
    for (const std::string& real : {MENU_LEVEL, std::string("secretroom")}) (*levels)[real] = Levels().at(real);
    profile.bonusunlock = profile.secretunlock = true;
  }

  // The bonus chapter opens on a won main story and the replays on a won bonus chapter, so a test
  // of either screen's open state needs these flags before OpenExtras.
  void WinBothStories() { profile.progress[Std].common.gamewin = profile.progress[Ext].common.gamewin = true; }

  // Pieces are numbered from 1 in runs of five: set 1 is pieces 1 to 5, and set 4 is 5 * 4 - 4 =
  // 16 to 20. With presented false the pieces are taken but not yet shown to the player.
  void CompleteSet(int set, bool presented) {
    for (int piece = 5 * set - 4; piece <= 5 * set; ++piece) {
      profile.collectibles2[COLLECTIBLES2.Event(piece)] = {.done = true, .show = presented};
    }
  }

  // Enters the menu level as if coming from the extras, so the visit begins in the extras room and
  // not on the title screen.
  void OpenExtras() {
    StartMenu();
    Enter(MENU_LEVEL, FROM_EXTRA);
  }

  // A level that only shows that it was started.
  void StubLevel(const std::string& name) {
    (*levels)[name] = [this, name, menu = levels->at(MENU_LEVEL)](Hub& cmn) {
      // Noted each time the level is built, so a level entered twice stands in the list twice.
      // What is returned is the real menu, captured as a copy when the stub was made, so the game
      // still has a working level to run.
      started_.push_back(name);
      return menu(cmn);
    };
  }

  // The wait gives the dialog time to come up, and "now" then checks at once. The text's id is
  // compared, not its wording. The default argument is evaluated where the method is called, so it
  // carries the caller's place and not this one.
  void ExpectMessage(const std::string& key, Where where = Where::current()) {
    Play("wait 1 \n now expect txt_dialog_common.text_id str_dialog_common_" + key, where);
  }

  // The names of the stubbed levels in the order they were started.
  std::vector<std::string> started_;
};

// Goes once round both picture screens and confirms a copy of each picture, then looks at what
// really lies in the documents folder.
TEST_F(ExtrasTest, EveryPictureCanBeCopied) {
  OpenExtras();
  for (const std::string button : {"set", "save"}) {
    for (int number = 1; number <= 10; ++number) {
      Play("click btn_extra_" + button + "\n click dialog_common_button_left \n click dialog_common_button_center");
      Play("click btn_extra_change_rgt");
    }
    // Ten steps to the right from 1/10 must come round to 1/10 again, which proves that ten
    // different pictures were asked for. The press after it brings up the concept art for the
    // second pass, whose button is "save" where the wallpapers have "set".
    Play("expect txt_extra_play.text 1/10 \n click btn_extra_conceptart");
  }
  // Each copy says what it is, and no number of one kind clashes with the same number of the other.
  std::set<std::string> expected;
  // Ten numbers of two kinds make twenty names. Were the kinds to share a name, the later copy
  // would take the place of the earlier and the folder would hold fewer.
  for (int number = 1; number <= 10; ++number) {
    expected.insert("Casebook wallpaper " + std::to_string(number) + ".svg");
    expected.insert("Casebook concept art " + std::to_string(number) + ".svg");
  }
  std::set<std::string> copies;
  for (const auto& file : fs::directory_iterator(fs::path(options.data_dir) / "documents")) {
    // Links and empty files are left out, so a name counts only if a real file with content stands
    // behind it.
    if (!file.is_symlink() && file.file_size() > 0) copies.insert(file.path().filename().string());
  }
  EXPECT_EQ(copies, expected);
}

// Each press of an arrow moves the page a step, also one given while the picture still changes after the last, on
// either arrow and in the order pressed.
TEST_F(ExtrasTest, EveryPressOfAnArrowMovesAStepEvenWhileThePictureChanges) {
  OpenExtras();
  Play("expect txt_extra_play.text 1/10 \n move btn_extra_change_rgt");
  // The presses are 0.15 seconds apart, with no wait for the picture to settle. Three of them from
  // 1/10 must end at 4/10, and the input lock must be off again afterwards.
  for (int press = 0; press < 3; ++press) Play("press \n release \n wait 0.15");
  Play("wait 2 \n expect txt_extra_play.text 4/10 \n expect not obj_int_lock.input true");
  // The place of the left arrow is read beforehand, so the pointer can be sent straight to its
  // coordinates in the middle of a change.
  const host::Vec2 left = Object("btn_extra_change_lft").StagePosition();
  Play("press \n release \n wait 0.1 \n now move " + std::to_string(int(left.x)) + "," + std::to_string(int(left.y)));
  // With the press on the right arrow just before, the count goes 4 to 5, then 5 to 4 to 3. A lost
  // press or a swapped direction would not end at 3/10. The concept art then starts at its own
  // 1/10, as its counter is apart from the wallpapers'.
  Play("press \n release \n wait 0.1 \n press \n release");
  Play("wait 2 \n expect txt_extra_play.text 3/10 \n click btn_extra_conceptart \n expect txt_extra_play.text 1/10");
  Play("expect spr_extra_picture.res assets/levels/menu/rm_extra/layers/conceptart/mini/1");
}

// Covers a refusal, a copy and a failed copy. The right button of the dialog refuses and the left
// one agrees.
TEST_F(ExtrasTest, OnlyThePictureShownIsCopiedAndTheCopyOrItsFailureIsTold) {
  OpenExtras();
  const fs::path documents = fs::path(options.data_dir) / "documents";
  // Picture 1 is refused, then the left arrow goes round from 1 to 10 and that picture is agreed
  // to. The folder must hold number 10 alone: a copy of number 1 would mean that the refusal was
  // not heeded.
  Play("click btn_extra_set \n click dialog_common_button_right \n click btn_extra_change_lft");
  Play("click btn_extra_set \n click dialog_common_button_left");
  const fs::path wallpaper = documents / "Casebook wallpaper 10.svg";
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(documents), {}), ElementsAre(wallpaper));
  ExpectMessage("copied");
  // The message gives the whole path, so the player can find the file.
  EXPECT_THAT(Object("txt_dialog_common").Text(), HasSubstr(wallpaper.string()));
  Play("click dialog_common_button_center");

  // The copy made above serves as the obstacle: no folder can be made or opened at the path of a
  // plain file. Both kinds of picture are then tried, since each has its own button.
  engine().platform.SetConfig("documents.dir", wallpaper);  // A file is in the folder's way.
  for (const std::string ask : {"click btn_extra_set", "click btn_extra_conceptart \n click btn_extra_save"}) {
    Play(ask + "\n click dialog_common_button_left");
    ExpectMessage("copyfailed");
    Play("click dialog_common_button_center");
  }
}

TEST_F(ExtrasTest, TheTabOfTheScreenOnShowStaysMarked) {
  OpenExtras();
  // The pointer is moved off the tab and given a second, so that the mark seen below belongs to
  // the open screen and not to the pointer resting on it.
  Play("now expect spr_extra_wallpapers_open.visible true \n click btn_extra_replaymg \n move 400,400 \n wait 1");
  for (const char* tab : {"wallpapers", "conceptart", "music", "bonus_chapter", "replayho", "replaymg"}) {
    // The std::string makes this a comparison of characters; two char pointers would be compared
    // by address. Of the six marks only the one for "replaymg" may be visible.
    EXPECT_EQ(Object(std::string("spr_extra_") + tab + "_open").Visible(), tab == std::string("replaymg")) << tab;
  }
}

// Every screen's counter, where it stands among the screen's items, is drawn in one look, the music's flat field, and
// the pointer over it promises no press: none of them is drawn as a button. The bonus chapter's play button is one.
TEST_F(ExtrasTest, EveryCounterLooksAlikeAndNotLikeAButton) {
  // With both stories won no lock is on show, so the screens are compared in their open look.
  WinBothStories();
  OpenExtras();
  // The pictures drawn under the counter's middle, bottom first, with the hand if the pointer shows one there.
  const auto under_the_counter = [this] {
    // The middle is read on each call, because the counter may stand elsewhere on the next screen.
    const host::Vec2 middle = Object("txt_extra_play").StagePosition();
    host::DrawList list;
    engine().Draw(list);
    std::vector<std::string> drawn;
    for (const host::DrawItem& item : list.items) {
      const auto* frame = std::get_if<host::DrawFrame>(&item.what);
      // Items that are no picture, or are fully transparent, put nothing in the player's sight and
      // are skipped.
      if (!frame || item.alpha == 0) continue;
      // The first and last vertex serve as opposite corners. The smaller and larger of the two are
      // taken on each axis, so a mirrored picture is measured rightly too.
      const host::Vec2 from = item.to_stage.Apply(frame->vertices.front());
      const host::Vec2 to = item.to_stage.Apply(frame->vertices.back());
      const bool covers = std::min(from.x, to.x) <= middle.x && middle.x <= std::max(from.x, to.x) &&
                          std::min(from.y, to.y) <= middle.y && middle.y <= std::max(from.y, to.y);
      if (covers) drawn.push_back(frame->picture->path);
    }
    // The drawing is recorded before the pointer arrives, so a highlight cannot get into the list.
    // Afterwards the pointer is parked at 100,100 to leave the next screen unlit.
    Play("move " + std::to_string(middle.x) + "," + std::to_string(middle.y) + " \n wait 0.5");
    if (engine().pointer.CursorNumber() != CURSOR_DEFAULT) drawn.emplace_back("the hand");
    Play("move 100,100 \n wait 0.5");
    return drawn;
  };
  Play("wait 1");
  // The wallpapers' field is the pattern for the rest. They come last in the loop again, which
  // shows that the look also holds after a visit to the other screens.
  const std::vector<std::string> field = under_the_counter();
  EXPECT_THAT(field, Not(Contains(HasSubstr("frames/button"))));
  for (const char* screen : {"conceptart", "music", "replayho", "replaymg", "wallpapers"}) {
    Play(std::string("click btn_extra_") + screen + " \n wait 1");
    EXPECT_EQ(under_the_counter(), field) << screen;
  }
  // The counter-check: here a button must be found. Without it, a helper that never saw a button
  // would pass all the checks above.
  Play("click btn_extra_bonus_chapter \n wait 1");
  EXPECT_THAT(under_the_counter(), Contains(HasSubstr("frames/button")));
}

// Follows the music channel itself, not only the marks on the buttons.
TEST_F(ExtrasTest, OneTrackPlaysAtATimeAndEndsWithTheVisit) {
  OpenExtras();
  // Asks anew at each call, since the list of playing sounds changes between the steps.
  const auto music = [this] { return cmn().audio.GetAudio(Channel::Mus); };
  // From track 4 the right arrow goes round to track 1. A list of exactly one sound shows that
  // track 4 stopped when track 1 began.
  Play("click btn_extra_music \n click btn_extra_music_4 \n click btn_extra_change_rgt");
  EXPECT_THAT(music(), ElementsAre("rm_extra_track/track_1"));
  EXPECT_EQ(Object("spr_extra_music_4_play").Alpha(), 0);
  // A press on the button of the track that is playing stops it. The left arrow afterwards goes
  // from 1 round to 4 and starts that track.
  Play("click btn_extra_music_1");
  EXPECT_THAT(music(), IsEmpty());
  Play("click btn_extra_change_lft \n now expect spr_extra_music_4_play.alpha 1");
  // Track 4 is still playing here, so the silence in the album comes from leaving the room.
  Play("click btn_extra_collectibles \n expect room rm_collectibles");
  EXPECT_THAT(music(), IsEmpty());
}

// The counter between the arrows names the track last chosen, by its button or by the arrows.
TEST_F(ExtrasTest, TheMusicCounterFollowsTheTrack) {
  OpenExtras();
  // The steps are 3 by its button, 4 by the arrow, then round to 1. The wallpapers show their own
  // count of ten in between, and the music's count of four must return with its screen.
  Play("click btn_extra_music \n expect txt_extra_play.text 1/4 \n click btn_extra_music_3");
  Play("expect txt_extra_play.text 3/4 \n click btn_extra_change_rgt \n expect txt_extra_play.text 4/4");
  Play("click btn_extra_change_rgt \n expect txt_extra_play.text 1/4 \n click btn_extra_wallpapers");
  Play("wait 1 \n expect txt_extra_play.text 1/10 \n click btn_extra_music");
  Play("expect txt_extra_play.text 1/4");
}

// With neither story won, each locked entry must answer with its own message. The stored unlock
// flags do not help here, as the wins are what is lacking.
TEST_F(ExtrasTest, ALockedEntryAnswersAndWritesNothing) {
  OpenExtras();
  const std::vector<std::pair<std::string, std::string>> cases{
      {"click btn_extra_bonus_chapter \n click btn_extra_play", "unlockextra"},
      {"click btn_extra_replayho \n click btn_extra_replayho_play", "unlock_mg_and_ho"},
      {"click btn_extra_replaymg \n click btn_extra_replaymg_button", "unlock_mg_and_ho"},
      {"click btn_extra_secretroom", "unlocksecret"},
  };
  for (const auto& [ask, message] : cases) {
    Play(ask);
    ExpectMessage(message);
    Play("click dialog_common_button_center");
  }
  // The minigame replays were the last screen chosen above, and the secret room's press only
  // brought a message, so their locks can still be looked at.
  for (const char* lock : {"spr_extra_replaymg_frame_lock", "spr_extra_replaymg_button_lock"}) {
    EXPECT_TRUE(Object(lock).Visible()) << lock;  // The play button says that it only answers.
  }
  // An entry that opens would switch the current progress and mark its story as started; a refused
  // one may do neither.
  EXPECT_EQ(ox_global().currentprogress, Std);
  for (const ProgressType type : PROGRESS_TYPES) EXPECT_FALSE(ox_global().progress[type].common.gamestart);
}

// Until the main story is won, the bonus chapter's entry wears the lock on its picture and its play button, as the
// locked replays do; it comes off once the story is won, and no other screen wears it.
TEST_F(ExtrasTest, TheBonusChapterLooksLockedUntilTheStoryIsWon) {
  // The game is started afresh in both rounds, since the changed profile only counts from the
  // start.
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won);
    profile.progress[Std].common.gamewin = won;
    OpenExtras();
    Play("click btn_extra_bonus_chapter \n wait 1");
    for (const char* lock : {"spr_extra_play_lock", "spr_extra_bonus_chapter_frame_lock"}) {
      EXPECT_EQ(Object(lock).Visible(), !won) << lock;
    }
    // Locked, its play button is greyed and does not light up under the pointer.
    Play("move btn_extra_play \n wait 0.5");
    // The three signs go together. Won: the focus picture lights up, the cursor changes and the
    // button has the default colour. Not won: no light, the plain cursor and a tint.
    EXPECT_EQ(Object("spr_extra_play_focus").Alpha() > 0, won);
    EXPECT_EQ(engine().pointer.CursorNumber() == CURSOR_DEFAULT, !won);
    EXPECT_EQ(Object("btn_extra_play").GetColor() == host::Color{}, won);
    Play("move 100,100 \n wait 0.5");
    // Checked in both rounds: even while the bonus chapter is locked, the wallpapers must not show
    // its locks.
    Play("click btn_extra_wallpapers \n wait 1");
    EXPECT_FALSE(Object("spr_extra_play_lock").Visible());
    EXPECT_FALSE(Object("spr_extra_bonus_chapter_frame_lock").Visible());
  }
}

// The replays' play buttons, locked until the bonus chapter is won, are greyed and unlit under the pointer as the bonus
// chapter's own is.
TEST_F(ExtrasTest, TheReplaysPlayButtonsLookLockedUntilTheBonusChapterIsWon) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won);
    // The main story is won in both rounds, so only the bonus chapter's win makes the difference.
    profile.progress[Std].common.gamewin = true;
    profile.progress[Ext].common.gamewin = won;
    OpenExtras();
    for (const std::string key : {"replayho", "replaymg"}) {
      Play("click btn_extra_" + key + " \n wait 1 \n move btn_extra_" + key + "_button \n wait 0.5");
      EXPECT_EQ(Object("spr_extra_" + key + "_button_focus").Alpha() > 0, won) << key;
      EXPECT_EQ(Object("btn_extra_" + key + "_button").GetColor() == host::Color{}, won) << key;
      Play("move 100,100 \n wait 0.5");
    }
  }
}

// Starts a won chapter twice: the first time the player is asked, the second time the chapter is
// simply resumed.
TEST_F(ExtrasTest, AWonBonusChapterBeginsAgainOnRequestAndThenGoesOnUnasked) {
  WinBothStories();
  // A leftover of the won run. It must be gone from the saved record after the new start, or the
  // chapter would begin with a step already done.
  profile.progress[Ext].events["opn_porch"].done = true;
  StubLevel("levelext");
  OpenExtras();
  const std::string play = "click btn_extra_bonus_chapter \n click btn_extra_play \n";
  Play(play + "click dialog_common_button_left \n click dialog_gamemode_button_center \n wait 1");
  EXPECT_THAT(Stored().progress[Ext].events, IsEmpty());

  Enter(MENU_LEVEL, FROM_EXTRA);
  // Set back to the main story, so that the stored Ext at the end can only come from the second
  // press on play. That press is followed by no answer to a dialog, so a question would keep the
  // level from starting and leave one name in the list.
  ox_global().currentprogress = Std;
  Play(play + "wait 1");
  EXPECT_THAT(started_, ElementsAre("levelext", "levelext"));
  EXPECT_EQ(Stored().currentprogress, Ext);
}

// The choice must outlast the way into a replay and back, but not a restart of the game.
TEST_F(ExtrasTest, AReplayListReopensAtTheScenePlayedUntilTheNextLaunch) {
  WinBothStories();
  StubLevel("levelscr");
  OpenExtras();
  Play("click btn_extra_replaymg \n now expect spr_extra_replaymg_button_lock.visible false");
  // One step left from the first of the 13 minigames goes round to the last, so the list cannot
  // reopen there by default. The room that is stored is the scene's name with "_scr" added.
  Play("click btn_extra_change_lft \n click btn_extra_replaymg_button \n wait 1");
  EXPECT_THAT(started_, ElementsAre("levelscr"));
  EXPECT_EQ(Stored().currentprogress, Scr);
  EXPECT_EQ(Stored().Common().currentroom, "mg_chains_lvl4_ext_scr");

  Enter(MENU_LEVEL, FROM_EXTRA);
  Play("expect obj_extra_replaymg_list.alpha 1 \n now expect txt_extra_play.text 13/13");
  EXPECT_THAT(Object("spr_extra_replaymg_miniback").Res(), HasSubstr("mg_chains_lvl4_ext"));

  // After the restart the room opens on the wallpapers at 1/10 again.
  Play("restart \n click menu_but_extra \n expect room rm_extra \n wait 2 \n now expect txt_extra_play.text 1/10");
}

// Erasing the level before the start makes the replay lead nowhere. The game must fall back to the
// menu, with the chosen scene stored and the earlier win untouched.
TEST_F(ExtrasTest, AnEntryWhoseLevelIsMissingLeadsBackToTheMenu) {
  WinBothStories();
  levels->erase("levelscr");
  OpenExtras();
  Play("click btn_extra_replayho \n click btn_extra_replayho_play \n expect room rm_menu");
  EXPECT_EQ(Stored().Common().currentroom, "ho_blackislandmysteries_scr");
  EXPECT_TRUE(Stored().progress[Ext].common.gamewin);
}

// Plays from a finished hunt into a new one and uses its timer, hint, teleport and menu on the
// way.
TEST_F(ExtrasTest, AWonHuntBeginsAfreshAndOffersItsHelps) {
  WinBothStories();
  profile.gamemode = GameMode::Advanced;
  profile.progress[Secret].common.gamewin = true;
  // All tasks are marked done along with the win, so the new hunt has something to clear. The best
  // time of 400 is the one thing that must outlive the new start.
  for (const SecretTask& task : SECRET_TASKS) profile.progress[Secret].events[task.Event()].done = true;
  profile.secret.best_time = 400;
  OpenExtras();
  Play("click btn_extra_secretroom \n click obj_int_dialog_secret_button");
  EXPECT_FALSE(ox_global().Common().gamewin);
  EXPECT_EQ(ox_global().secret.best_time, 400);

  Wait(2);
  cmn().interface.SecretPauseTimer();
  Wait(2);
  // Read two seconds into the pause. Time that had merely run on before the pause is thus already
  // in it, and a larger value later means that the timer's button set it going again.
  const double stopped_at = ox_global().secret.curr_time;
  Play("click obj_timer_start \n wait 2");
  EXPECT_GT(ox_global().secret.curr_time, stopped_at);

  // With the mask of this room taken, the hint must point on to the Courtyard, and its teleport
  // must lead there with that room's own sound.
  Play("click spr_entrancetoheadquarters_secret_collectors_mask_1 \n wait 1 \n click obj_int_button_hint");
  Play("expect txt_int_dialog_hint_room_name.text Courtyard \n click obj_int_dialog_hint_teleport");
  Play("expect room rm_courtyard_secret");
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("level2/env/aud_courtyard_env"));

  // The menu takes presses once the room has faded in.
  Play("wait 1 \n click obj_int_button_menu \n click dialog_options_button_credits \n click obj_credits_btn_quit");
  Play("click spr_courtyard_secret_collectors_mask_1 \n expect spr_courtyard_secret_collectors_mask_1.exists 0");
  Play("click obj_int_button_menu \n click dialog_options_button_left \n click btn_extra_secretroom");
  ExpectMessage("continuesecret");
  // One mask from each of the two rooms. The message before it shows that a hunt under way is
  // offered for going on, and the count that leaving for the extras lost neither mask.
  EXPECT_EQ(ox_global().secret.CountTaken("collectors_mask"), 2);
}

// Each page of the hunt's tutorial, up to the one that waits for the card, leaves both ways of the room and their
// names in sight.
TEST_F(ExtrasTest, TheHuntsTutorialLeavesTheWaysAndTheirNamesInSight) {
  WinBothStories();
  OpenExtras();
  Play("click btn_extra_secretroom");
  // Collects what can be seen of the ways: children of the room whose names begin with "grm_", and
  // everything below them that has a width and is not transparent.
  const auto ways = [this] {
    std::vector<std::string> parts;
    for (const std::string& way : Object("rm_entrancetoheadquarters_secret").Children()) {
      if (!way.starts_with("grm_")) continue;
      const std::function<void(const std::string&)> gather = [&](const std::string& name) {
        if (Object(name).DrawnSize().x > 0 && Object(name).Alpha() > 0) parts.push_back(name);
        for (const std::string& child : Object(name).Children()) gather(child);
      };
      // The lambda calls itself, so it needs a std::function with a name to call; a lambda held by
      // auto could not name itself.
      gather(way);
    }
    return parts;
  };
  for (const int page : {1, 2, 3, 4}) {
    Play("expect txt_int_tutorial.text_id str_tutorial_page_" + std::to_string(page) + "_secret \n wait 1");
    const StageBox box(Object("grd_int_tutorial"));
    const std::vector<std::string> parts = ways();
    // Without parts the loop below would check nothing and the test would pass for a renamed room.
    ASSERT_FALSE(parts.empty());
    for (const std::string& part : parts) {
      EXPECT_TRUE(box.Apart(StageBox(Object(part)))) << "page " << page << " covers " << part;
    }
    Play("click obj_int_tutorial_buttons_left");
  }
}

TEST_F(ExtrasTest, ACardFadesInOnceAndAMissingOneTakesNoPress) {
  // Only card 3 is owned, so card 4 beside it stands for the missing ones.
  profile.collectibles.item[COLLECTIBLES.Event(3)].done = true;
  OpenExtras();
  Play("click btn_extra_collectibles \n expect room rm_collectibles \n now expect spr_collectibles_item_3_1.alpha 0");
  Play("click spr_collectibles_item_3_1 \n click obj_collectibles_card \n wait 1");
  EXPECT_FALSE(Try("now click spr_collectibles_item_4_1"));
  Play("click obj_collectibles_btn_exit \n click btn_extra_collectibles \n expect room rm_collectibles");
  // Read at once on return, with no wait: a card that faded in again would still be below 1 here.
  EXPECT_EQ(Object("spr_collectibles_item_3_1").Alpha(), 1);
}

// The album's caption stands inside its frame, clear of the frame's border band, and below the last row of cards.
TEST_F(ExtrasTest, TheAlbumsCaptionStandsClearOfItsFrameAndItsCards) {
  constexpr double BORDER_BAND = 12;  // How far in from the frame's edge its border is drawn.
  OpenExtras();
  Play("click btn_extra_collectibles \n expect room rm_collectibles \n wait 1");
  const StageBox frame(Object("obj_collectibles_item"));
  const StageBox caption(Object("txt_collectibles_about"));
  // The caption must keep the band's width from the left, right and bottom edges. Towards the top
  // the cards are the limit, as they lie between it and the frame's upper edge.
  EXPECT_GE(caption.left, frame.left + BORDER_BAND);
  EXPECT_LE(caption.right, frame.right - BORDER_BAND);
  EXPECT_LE(caption.bottom, frame.bottom - BORDER_BAND);
  for (int card = 10; card <= 14; ++card) {
    EXPECT_GE(caption.top, StageBox(Object("spr_collectibles_item_" + std::to_string(card) + "_1")).bottom) << card;
  }
}

TEST_F(ExtrasTest, OnlyTheSetsOfChaptersReachedOpen) {
  // Level 2 as the chapter reached opens sets 1 and 2. The main story is the current one, and set
  // 4 stays shut although the bonus chapter has been started.
  profile.Common().chapter = "level2";
  profile.progress[Ext].common.gamestart = true;
  OpenExtras();
  Play("click btn_extra_collectibles_2 \n wait 1");
  // The pointer promises a press only over the sets that open.
  for (const auto& [set, opens] : {std::pair{"1", true}, {"2", true}, {"3", false}, {"4", false}}) {
    Play(std::string("move obj_collectibles2_lvl_") + set + " \n wait 0.1");
    EXPECT_EQ(engine().pointer.CursorNumber(), opens ? CURSOR_HAND : CURSOR_DEFAULT) << "set " << set;
  }
  Play("click obj_collectibles2_lvl_3 \n wait 1");
  // The press on set 3 must open nothing. Sets 3 and 4 are both shut but do not look alike: the
  // state picture is hidden on 3 and fully shown on 4.
  EXPECT_FALSE(Object("obj_zz_collectibles2_3").Visible());
  EXPECT_EQ(Object("obj_collectibles2_lvl_3_state").Alpha(), 0);
  EXPECT_EQ(Object("obj_collectibles2_lvl_4_state").Alpha(), 1);
  Play("click obj_collectibles2_lvl_2 \n expect obj_zz_collectibles2_2.scale_x 1");
}

// The bonus chapter's pieces taken in play wait on their cover as "?" until the set is opened, and then stay.
TEST_F(ExtrasTest, TheBonusSetOpensInTheBonusChapterAndLaysItsPieces) {
  // Chosen before the chapter is written, because Common() gives the record of the current story.
  profile.currentprogress = Ext;
  profile.Common().chapter = "levelext";
  profile.progress[Ext].common.gamestart = true;
  // Two pieces of set 4, which runs from 16 to 20. Number 17 between them is left out, to show
  // below that a missing piece is not laid.
  for (const int piece : {16, 18}) profile.collectibles2[COLLECTIBLES2.Event(piece)].done = true;
  OpenExtras();
  Play("click btn_extra_collectibles_2 \n now expect spr_collectibles2_4_puzzle_16_mini.alpha 0");
  Play("click obj_collectibles2_lvl_4 \n expect obj_zz_collectibles2_4.scale_x 1 \n wait 1");
  for (const int piece : {16, 18}) {
    EXPECT_EQ(Object("spr_collectibles2_4_puzzle_" + std::to_string(piece)).Alpha(), 1);
    EXPECT_EQ(Object("spr_collectibles2_4_puzzle_" + std::to_string(piece) + "_mini").Alpha(), 1);
  }
  EXPECT_EQ(Object("spr_collectibles2_4_puzzle_17_mini").Alpha(), 0);
}

TEST_F(ExtrasTest, ACompleteSetInstallsItsScreensaverAndAFailureIsTold) {
  WinBothStories();
  // Sets 2 and 4 have been presented before and sets 1 and 3 have not, so the install button is
  // tried in both states.
  for (int set = 1; set <= 4; ++set) CompleteSet(set, /*presented=*/set % 2 == 0);
  OpenExtras();
  Play("click btn_extra_collectibles_2");
  for (const std::string set : {"1", "2", "3", "4"}) {
    Play("click obj_collectibles2_lvl_" + set + "\n click btn_collectibles2_" + set + "_set");
    Play("click dialog_common_button_left \n click obj_collectibles2_btn_exit");
    EXPECT_THAT(Take(Kind::Bridge), Contains(HasSubstr("screensaver" + set + "/marrowfen" + set + ".scr")));
  }

  // From here the platform refuses the install, and the player must be told of it even though the
  // same set was installed a moment ago.
  engine().platform.SetConfig("screensaver.allowed", "false");
  Play("click obj_collectibles2_lvl_1 \n click btn_collectibles2_1_set \n click dialog_common_button_left");
  ExpectMessage("installfailed");
}

// The rooms are entered once with the trophies and once after the record is emptied. They must set
// their pictures both ways on entry, since pictures left from the first player would otherwise
// stay.
TEST_F(ExtrasTest, OnePlayersTrophiesAreNotShownToTheNext) {
  CompleteSet(1, /*presented=*/true);
  profile.achievements["ho_ten_min"] = {.done = true, .show = true};
  OpenExtras();
  for (const bool owner : {true, false}) {
    Goto("rm_collectibles2");
    EXPECT_EQ(Object("btn_collectibles2_1_set").Input(), owner);
    EXPECT_EQ(Object("spr_collectibles2_1_puzzle_1_mini").Alpha(), owner);
    Goto("rm_achievements");
    // The picture of the medal not yet won: hidden for the owner, shown to the next player.
    EXPECT_EQ(Object("spr_achievements_1ho_10minutes").Alpha(), !owner);
    EXPECT_EQ(Object("anm_achievements_james").Frame() > 0, owner);
    ox_global() = {};  // As a change of profile does, which keeps the level running.
  }
}

// The open card is remembered across rooms, but must be checked against the record on the way in.
// The record is emptied after the first round, so the second player comes back to an album where a
// card was left open.
TEST_F(ExtrasTest, ACardStaysOpenOnlyForAPlayerWhoHasIt) {
  profile.collectibles.item[COLLECTIBLES.Event(3)].done = true;
  OpenExtras();
  Play("click btn_extra_collectibles \n click spr_collectibles_item_3_1 \n wait 1");
  for (const bool owner : {true, false}) {
    Goto("rm_extra");
    Goto("rm_collectibles");
    EXPECT_EQ(Object("hub_collectibles").Visible(), owner);
    ox_global() = {};
  }
}

TEST_F(ExtrasTest, AMedalsPopupStaysWithinANarrowScreen) {
  options.window_width = 1024;
  OpenExtras();
  Play("click btn_extra_achievements \n expect room rm_achievements \n wait 1");
  // Where the pointer is, then where the pop-up must stand. At x 900 it is drawn in to 720 and at
  // x 150 out to 340, while at 451 there is room on both sides and it keeps the pointer's x.
  const std::vector<std::pair<std::string, host::Vec2>> cases{
      {"900,470", {720, 328}}, {"150,366", {340, 142}}, {"451,226", {451, 142}}};
  for (const auto& [pointer, place] : cases) {
    Play("move " + pointer + "\n expect obj_achievements_window.alpha 1");
    EXPECT_EQ(Object("obj_achievements_window").Position(), place) << pointer;
  }
  // Still the medal of the last case, at 451,226. The move after it goes where no medal lies, and
  // the pop-up must vanish.
  EXPECT_EQ(Object("txt_achievements_window").Text(), "Solve 5 puzzles without skipping.");
  Play("move 512,620 \n expect obj_achievements_window.visible false");
}

// The parameter is the width of the window.
class MedalPopupTest : public ExtrasTest, public testing::WithParamInterface<int> {};

// Wherever the pointer lies on a medal, in a narrow or a wide window, its pop-up's card leaves the medal and the page's
// title in sight.
TEST_P(MedalPopupTest, LeavesTheMedalAndThePagesTitleInSight) {
  options.window_width = GetParam();
  OpenExtras();
  Play("click btn_extra_achievements \n expect room rm_achievements \n wait 1");
  int medals = 0;
  for (const host::Inspector::Content& object : host::Inspector(engine()).Contents()) {
    if (!object.name.starts_with("spr_achievements_fin_")) continue;
    ++medals;
    const host::Vec2 at = Object(object.name).StagePosition();
    // Above the middle of the medal, on it and below it, as the pop-up's place depends on the
    // pointer.
    for (const double dy : {-40, 0, 40}) {
      Play("move " + std::to_string(at.x) + "," + std::to_string(at.y + dy) + "\n wait 0.5");
      // A pop-up that had not come up would cover nothing, and the two checks below would say
      // nothing.
      ASSERT_EQ(Object("obj_achievements_window").Alpha(), 1) << object.name;
      const host::Object card = Object("spr_achievements_window_card");
      EXPECT_FALSE(card.Intersects(object.name)) << object.name << " at " << dy;
      EXPECT_FALSE(card.Intersects("txt_achievements_title")) << object.name;
    }
  }
  // Guards the search by name: if the medals were renamed, the loop would skip them all and check
  // nothing.
  EXPECT_EQ(medals, 18);
}

INSTANTIATE_TEST_SUITE_P(Widths, MedalPopupTest, testing::Values(1024, 1366));

using ShowcaseOverAGameTest = Level1Test;

// Opens the three showcases over a running level, and leaves each once by its exit button and once
// by "back".
TEST_F(ShowcaseOverAGameTest, EachOpensFromTheMapAndGivesTheGameBack) {
  options.platform = "android";
  StartAt("use_tongs", "rm_palacehall");
  for (const std::string key : {"achievements", "collectibles", "collectibles2"}) {
    for (const std::string& leave : {"click obj_" + key + "_btn_exit", std::string("back")}) {
      SCOPED_TRACE(key + ", " + leave);
      Play("click obj_int_button_map_button \n click obj_map_btn_bonus_" + key + "\n expect room rm_" + key);
      Wait(2);
      // The level's own buttons must be out of reach while the showcase is open, and the saved
      // room must remain the palace hall, so that the showcase does not become the place where the
      // game goes on.
      EXPECT_FALSE(Try("now click obj_int_button_hint"));
      EXPECT_EQ(Stored().Common().currentroom, "rm_palacehall");
      // Moving to the hint button and to the tongs in the inventory shows that the interface and
      // the items are back.
      Play(leave + "\n expect room rm_palacehall \n move obj_int_button_hint \n move inv_tongs");
      EXPECT_THAT(cmn().audio.GetAudio(Channel::MusEnv), Not(Contains("mus_env/aud_ho_mus_env")));
    }
  }
}

TEST_F(ShowcaseOverAGameTest, ATabOrTheToastOpensOneEvenFromACloseUp) {
  StartAt("use_tongs", "rm_palacehall");
  // The close-up is opened first, and pressed again after each return: that works only if the room
  // takes presses again.
  Play("click gzz_palacehall_fireplace \n click obj_int_button_all_collectibles_button \n wait 1");
  Play("click obj_int_button_collectibles2_button \n click obj_collectibles2_lvl_1");
  Play("click obj_collectibles2_btn_close \n click gzz_palacehall_fireplace");

  // Given directly, to bring up the toast without playing a minigame. Opening the achievements
  // through it must also store the medal as shown.
  cmn().achievements.CheckGiveCustomAchiev("mg_one_min");
  Play("click obj_int_achievements_button \n expect spr_achievements_fin_1mg_1minutes.alpha 1");
  Play("click obj_achievements_btn_exit \n click gzz_palacehall_fireplace");
  EXPECT_TRUE(Stored().achievements["mg_one_min"].show);
}

}  // namespace
}  // namespace casebook
