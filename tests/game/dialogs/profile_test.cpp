// The saved state, and how the start-up and the level load treat the profile that holds it.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/fixture/game_test.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/progress.h"
#include "host/json_writer.h"
#include "host/profiles.h"
#include "host/read_only_folder.h"

namespace casebook {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A made-up owner's state for an event record. The names given in Fields are the keys in the
// record's JSON, and the initial values are what an owner sees when the record holds nothing
// usable for it.
struct Rings {
  std::vector<int> turns{1, 2};
  std::optional<int> held;

  template <class A>
  void Fields(A& a) {
    a("turns", turns);
    a("held", held);
  }
};

// A full round trip. A state that Load refuses makes value() throw, which fails the test at that
// point.
SavedState Reloaded(const SavedState& state) { return SavedState::Load(state.Save()).value(); }
// Content that is refused comes back as an empty optional, but text that is not JSON at all throws
// from the inner value(), so callers must pass well-formed JSON.
std::optional<SavedState> LoadJson(const std::string& json) { return SavedState::Load(host::ParseJson(json).value()); }

TEST(SavedStateTest, APuzzlesOwnStateSurvivesLevelsThatNeverOpenIt) {
  // The record is looked up anew at each call, because assigning a reloaded state replaces the
  // records and would leave a stored reference dangling.
  const auto rings = [](SavedState& state) -> Rings& { return state.Current().events["win_rings"].State<Rings>(); };
  SavedState state;
  EXPECT_THAT(rings(state).turns, ElementsAre(1, 2));
  rings(state) = {.turns = {3, 4}, .held = 1};
  state.Current().events["win_rings"].skip_clk = true;

  state = Reloaded(state);
  // This stands for a session that touches the record but never asks for its Rings, so the turns 3
  // and 4 have to pass from one file to the next without their owner.
  state.Current().events["win_rings"].skip_clk = false;
  state = Reloaded(state);
  EXPECT_THAT(rings(state).turns, ElementsAre(3, 4));
  EXPECT_EQ(rings(state).held, 1);
  EXPECT_FALSE(state.Current().events["win_rings"].skip_clk);

  // The file held 1 until now, so an emptied optional must remove the old value and not let it
  // show through again.
  rings(state).held.reset();
  state = Reloaded(state);
  EXPECT_EQ(rings(state).held, std::nullopt);
}

// A second owner for the same record. It shares the key "held" with Rings, while "open" is its
// own.
struct Latch {
  std::optional<int> held;
  bool open = false;

  template <class A>
  void Fields(A& a) {
    a("open", open);
    a("held", held);
  }
};

std::string WrittenAsJson(const SavedState& state) {
  host::JsonWriter json;
  state.Write(json);
  return json.Take();
}

// A save goes to its file as JSON without a value being built first; the file must stay what it was.
TEST(SavedStateTest, ItsJsonIsByteForByteThatOfItsValue) {
  // The path is relative, so the test has to run from the folder that contains tests.
  std::ifstream file("tests/walkthroughs/profiles/both_stories_won/profile-1.json");
  const std::string stored{std::istreambuf_iterator<char>(file), {}};
  // The profile file wraps the state, so only its "content" member goes to Load.
  SavedState state = SavedState::Load(*host::ParseJson(stored).value().Find("content")).value();
  EXPECT_EQ(WrittenAsJson(state), host::ToJson(state.Save()));

  // Owners' states beside what the file held, two owners that share a field, an emptied optional, a record with
  // fields of its own, and events that sort on either side of the common fields.
  state = LoadJson(R"({"progress": {"std": {"win_rings": {"done": 1, "start": 0, "turns": [5], "zone": "a",
                       "held": 2, "open": true}, "aaa": {"done": 0, "start": 1, "stored": {"z": 1, "a": [null]}},
                       "zzz": {"done": 1, "start": 1, "skiptimer": 0.25, "unmark": {"b": {"done": 1}, "a": {}}}}}})")
              .value();
  ProgressRecord& rings = state.Current().events["win_rings"];
  // Rings has to be asked for first: that makes it the earlier owner of "held", and the expected
  // outcome below depends on that order.
  EXPECT_EQ(rings.State<Rings>().held, 2);
  rings.State<Latch>().held.reset();  // And the later owner takes the field away from the earlier one.
  // The quote inside the first task needs escaping, the second task is empty, and only the second
  // entry sets an item.
  rings.found = {{.task = "t\"1", .object = "o"}, {.task = "", .object = "p", .item = "key"}};
  rings.choose = "pairs";
  // This name sorts just after "common", whereas "aaa" sorts before it, so the writer has to merge
  // the common fields in between.
  state.Current().events["common_room"].done = true;
  state.progress[ProgressType::Ext].events["any"].start = true;
  EXPECT_EQ(WrittenAsJson(state), host::ToJson(state.Save()));
  // Rings still had 2 in memory when the state was saved. Finding nothing after the reload shows
  // that Latch's emptied field won.
  EXPECT_EQ(Reloaded(state).Current().events["win_rings"].State<Rings>().held, std::nullopt);
}

TEST(SavedStateTest, WhatIsMissingGetsItsDefaults) {
  // A field of the wrong type is treated like an absent one: "turns" is a string here, so Rings
  // keeps 1 and 2, while the valid "done" beside it is still read.
  SavedState state = LoadJson(R"({"progress": {"std": {"win_rings": {"done": 1, "turns": "?"}}}})").value();
  EXPECT_TRUE(state.Current().events["win_rings"].done);
  EXPECT_THAT(state.Current().events["win_rings"].State<Rings>().turns, ElementsAre(1, 2));
  EXPECT_EQ(state.Common().chapter, "level1");
  EXPECT_EQ(state.progress[ProgressType::Ext].common.agent, 3);

  // An unknown key does no harm next to a known one. An object with nothing but unknown keys is
  // refused, as the next test shows with "x".
  state = LoadJson(R"({"gamemode": 2, "secret": {}})").value();
  EXPECT_EQ(state.gamemode, GameMode::Hardcore);
  EXPECT_EQ(state.Common().chapter, "level1");
}

TEST(SavedStateTest, ARecordThatMakesNoSenseIsRefused) {
  // The cases cover values that are no object, objects without a single known field, a number or
  // name outside its range, parts of the wrong type, and a chapter that contains a path.
  for (const char* json :
       {"[]", "7", "{}", R"({"x": 1})", R"({"profiles": [{"name": "Ann", "number": 1}], "current": "Ann"})",
        R"({"gamemode": 4})", R"({"currentprogress": "demo"})", R"({"progress": 1})",
        R"({"progress": {"std": {"get_key": 1}}})", R"({"progress": {"ext": {"common": {"chapter": "../menu"}}}})"}) {
    EXPECT_FALSE(LoadJson(json)) << json;
  }
}

TEST(ProfileNameTest, OnlyOuterSpacesAreTrimmed) {
  // The double space inside the name stays, and a tab does not count as a space.
  EXPECT_EQ(ProfileNameTrim("  Ann  Lee "), "Ann  Lee");
  EXPECT_EQ(ProfileNameTrim("\tAnn"), "\tAnn");
  EXPECT_EQ(ProfileNameTrim("   "), "");
}

class ProfileKeeperTest : public GameTest {
 protected:
  // Tests find the profile's file by searching for this text, so it must not occur in any other
  // data file.
  inline static const std::string MARK = "the_lost_task";

  ProfileKeeperTest() { profile.task_current = MARK; }

  bool IsShown(const std::string& dialog) { return Try("now move wnd_dialog_" + dialog); }

  // The data files that hold the text.
  std::vector<fs::path> FilesWith(const std::string& text) {
    std::vector<fs::path> files;
    // The iteration order is unspecified, so callers should rely on the number of matches or on
    // there being just one, not on which comes first.
    for (const fs::path& file : fs::recursive_directory_iterator(options.data_dir)) {
      if (!fs::is_regular_file(file)) continue;
      std::ifstream stream(file);
      if (std::string(std::istreambuf_iterator<char>(stream), {}).find(text) != std::string::npos)
        files.push_back(file);
    }
    return files;
  }

  // The stream replaces the whole content, mark included, and closes at the end of the statement,
  // so the damage is on disk before the next step. If no file holds the mark, at(0) throws and the
  // test cannot pass by damaging nothing.
  void DamageProfile(const std::string& damaged = "{ damaged") { std::ofstream(FilesWith(MARK).at(0)) << damaged; }

  // Expects the damage to be done and the game to be on its way to the menu. The argument must be
  // the very text that was written, since the file set aside is found by it. The click on the gear
  // shows that the menu can be used once the box is closed.
  void ExpectCorruptBoxThenAFreshProfile(const std::string& damaged = "{ damaged") {
    Wait(1);
    EXPECT_TRUE(IsShown("common"));
    EXPECT_EQ(cmn().dialog.common.current, "corrupt");
    Play("click dialog_common_button_center \n click obj_menu_gear");
    std::vector<std::string> kept;
    for (const fs::path& file : FilesWith(damaged)) kept.push_back(file.filename());
    // Exactly one match also means that profile-1.json itself no longer holds the damaged text.
    EXPECT_THAT(kept, ElementsAre(testing::MatchesRegex(R"(profile-1\.json\.unreadable-[0-9]+)")))
        << "the unreadable file is kept";
    EXPECT_EQ(Stored().task_current, "");
  }
};

TEST_F(ProfileKeeperTest, AFirstLaunchLeadsThroughANewProfileIntoTheGame) {
  Launch();
  Play(R"(click dialog_addprofile_button_center
          click obj_menu_play
          click dialog_gamemode_button_center
          click spr_hall_key
          expect state progress.std.common.gamestart true)");
  // The first launch finds no profile, which is not a damaged one.
  const std::vector<std::string> lines = Take(Kind::Debug);
  EXPECT_THAT(lines, Contains(testing::MatchesRegex(R"(.+ starts: the collector's edition)")));
  EXPECT_THAT(lines, Contains("there is no profile yet"));
  EXPECT_THAT(lines, Not(Contains(HasSubstr("unreadable"))));

  // The stored game has been started by now, so play leads to the choice of how to go on and not
  // to the game mode again.
  Play("restart \n click obj_menu_play \n wait 1");
  EXPECT_TRUE(IsShown("playchoice"));
  EXPECT_TRUE(ox_global().Current().events["get_key"].done);
}

TEST_F(ProfileKeeperTest, TheStartUpChecksWaitForEachOtherAndSaveNothingMeanwhile) {
  // Both settings call for a box of their own, so the two checks compete for the screen.
  options.config = {{"display.force_fullscreen", "true"}, {"sound.device", "false"}};
  StartMenu();
  Wait(1);
  EXPECT_TRUE(IsShown("togglescreen"));
  EXPECT_FALSE(cmn().menu.is_sounddevicechecked());

  Play("click dialog_togglescreen_button_center \n wait 1.5");
  EXPECT_EQ(cmn().dialog.common.current, "noaudio");
  EXPECT_EQ(ox_global().task_current, "");
  // The state in memory is still blank here while the file holds the mark. A save that went
  // through would replace the player's profile with an empty one.
  cmn().profile.Save();
  EXPECT_EQ(Stored().task_current, MARK);

  Play("click dialog_common_button_center \n wait 1.5");
  // Only after the last box is closed does the stored profile reach the state.
  EXPECT_EQ(ox_global().task_current, MARK);
  EXPECT_TRUE(cmn().menu.is_fps_checkdone());

  // Coming back from a level must not repeat the start-up checks, so the gear has to be clickable
  // at once.
  Enter("level1");
  Enter(MENU_LEVEL, FROM_GAME);
  Play("now click obj_menu_gear");
}

// Also a file of the game's own format whose content is no profile, such as the list of profiles.
TEST_F(ProfileKeeperTest, AnUnreadableProfileIsReportedAtTheLaunchAndKeptAside) {
  // The texts differ from each other, so files set aside in earlier rounds are not counted in
  // later ones.
  for (const std::string damaged :
       {"{ damaged", R"({"format":1,"content":{"x":1}})",
        R"({"format":1,"content":{"current":"Ann","profiles":[{"name":"Ann","number":1}]}})"}) {
    SCOPED_TRACE(damaged);
    // The previous round ended with a fresh profile without the mark, so a marked one is stored
    // again for DamageProfile to find.
    StoreProfile(PROFILE, profile);
    DamageProfile(damaged);
    Launch();
    EXPECT_THAT(Take(Kind::Debug), Contains(HasSubstr("profile-1.json is unreadable")));
    ExpectCorruptBoxThenAFreshProfile(damaged);
  }
}

TEST_F(ProfileKeeperTest, ADamagedListLeadsToANewProfileAndCostsNoFile) {
  options.platform = "android";
  StoreProfile(PROFILE, profile);
  std::ofstream(options.data_dir + "/profiles.json") << "{ torn";
  Launch();
  Play("wait 1 \n back \n wait 1");
  EXPECT_TRUE(IsShown("common")) << "the back key is no way around it";
  EXPECT_EQ(cmn().dialog.common.current, "corrupt");

  // Entering a level directly is no way around the box either: the game ends up in the menu with
  // the message still open.
  Enter("level1");
  Play("expect room rm_menu \n click dialog_common_button_center \n wait 1 \n back");
  EXPECT_THAT(Take(Kind::Debug), Contains(HasSubstr("the profile cannot be read, so level1 does not start")));
  Play("click dialog_addprofile_button_center \n restart \n click obj_menu_gear");
  // The new list knows only the new profile. The old one stays on disk unlisted, which the search
  // for the mark confirms below.
  EXPECT_THAT(engine().profiles.List(), ElementsAre("PLAYER"));
  EXPECT_EQ(Stored().task_current, "");
  EXPECT_EQ(FilesWith("{ torn").size(), 1) << "the damaged list is kept";
  EXPECT_EQ(FilesWith(MARK).size(), 1) << "and so is the profile that it has lost";
}

TEST_F(ProfileKeeperTest, ALevelThatCannotReadItsProfileSavesNothingAndGoesToTheMenu) {
  // The hook runs before the level reads its profile, so the file is intact at the start and
  // damaged just in time for the read.
  OnInit([this](Hub&) { DamageProfile(); });
  Start();
  Play("expect room rm_menu");
  EXPECT_THAT(Take(Kind::Debug), Contains(HasSubstr("the profile cannot be read, so level1 does not start")));
  // The level has to stop before its first room loads, or that room would run on a blank state.
  EXPECT_THAT(TakeCalls(), testing::Not(Contains("rm_hall.Load")));
  ExpectCorruptBoxThenAFreshProfile();
}

TEST_F(ProfileKeeperTest, ALevelThatFailsBeforeItHasReadTheProfileSavesNothingAtExit) {
  // Seven differs from the default, so a blank state saved at exit would show up as a lost count.
  profile.achievements.count.win_ho = 7;
  OnInit([](Hub&) { throw std::runtime_error("broken level"); });
  StartMenu();
  // Within Run the exception ends as a script error in the log and does not reach the test.
  engine().Run([this] { cmn().level.LevelSwitch("level1"); });
  Wait(1);
  EXPECT_EQ(Take(Kind::ScriptError).size(), 1);
  Play("restart");
  EXPECT_EQ(Stored().achievements.count.win_ho, 7);
  EXPECT_EQ(Stored().gamemode, GameMode::Casual);
}

TEST_F(ProfileKeeperTest, ProgressThatCannotBeWrittenOutlivesLevelSwitchesAndIsSavedAtExit) {
  Start();
  {
    // The folder is writable again when this block ends, so the braces decide which saves fail.
    const ReadOnlyFolder read_only(options.data_dir);
    // The way leads through the menu and back into the game while no write succeeds, so the key
    // can only have come along in memory.
    Play(R"(click spr_hall_key
            click grm_hall_garden
            expect room rm_garden
            click dialog_common_button_center
            click obj_int_button_menu
            click dialog_options_button_left
            click obj_menu_play
            click dialog_gamemode_button_center
            expect room rm_garden
            expect has inv_key
            wait 1)");
    EXPECT_FALSE(IsShown("common")) << "the player has been told";
    EXPECT_THAT(Take(Kind::Debug), Contains(testing::HasSubstr("cannot write")));
    EXPECT_FALSE(Stored().Current().events["get_key"].done);
    // This switch still happens inside the block and its save fails too, which leaves the exit
    // below as the one that writes the progress.
    Enter(MENU_LEVEL, FROM_GAME);
  }
  engine().Exit();
  EXPECT_TRUE(Stored().Current().events["get_key"].done);
}

TEST_F(ProfileKeeperTest, AFailedSaveIsToldOnceUntilASaveSucceeds) {
  // Walks to a neighbouring room and tells whether the failed-save box came up. The link's name is
  // built from both rooms: from rm_hall to the garden it is grm_hall_garden. The message name is
  // checked as well, because the same window also shows other messages such as "corrupt".
  const auto go = [this](const std::string& room) {
    Play("click grm_" + GetObjectName(cmn().room.GetCurrentRoom()) + "_" + room + "\n expect room rm_" + room +
         "\n wait 1");
    return IsShown("common") && cmn().dialog.common.current == "addfailed";
  };
  Start();
  std::vector<bool> told;
  {
    const ReadOnlyFolder read_only(options.data_dir);
    told.push_back(go("garden"));
    // The box must be closed, or the next step would take it for a second message.
    Play("click dialog_common_button_center");
    told.push_back(go("hall"));
  }
  told.push_back(go("garden"));
  {
    const ReadOnlyFolder read_only(options.data_dir);
    told.push_back(go("hall"));
  }
  // The first failure is told and the second is not. The third move saves successfully, which arms
  // the message again, so the fourth move's failure is told.
  EXPECT_THAT(told, ElementsAre(true, false, false, true));
}

// The level switch saves in the host, and the chapter's first room saves again, successfully, before anyone looks.
TEST_F(ProfileKeeperTest, ASaveThatFailsOnlyAtTheSwitchIntoAChapterIsTold) {
  StartMenu();
  {
    const ReadOnlyFolder read_only(options.data_dir);
    engine().Run([this] { cmn().level.LevelSwitch("level1"); });
  }
  Wait(1);
  EXPECT_EQ(cmn().level.Name(), "level1");
  EXPECT_TRUE(IsShown("common"));
  EXPECT_EQ(cmn().dialog.common.current, "addfailed");
}

TEST_F(ProfileKeeperTest, TheNewsOfAFailedSaveWaitsForTheWindowsToClose) {
  Start();
  Play("click obj_int_button_menu \n wait 1");
  {
    const ReadOnlyFolder read_only(options.data_dir);
    cmn().profile.Save();
    Wait(1);
    // The failure is already known here, but the message is held back while the options are open
    // and appears once they close.
    EXPECT_TRUE(IsShown("options"));
    EXPECT_FALSE(IsShown("common"));
    Play("click dialog_options_button_right \n wait 1");
  }
  EXPECT_FALSE(IsShown("options"));
  EXPECT_EQ(cmn().dialog.common.current, "addfailed");
  Play("click dialog_common_button_center \n click spr_hall_key \n expect has inv_key");
}

TEST_F(ProfileKeeperTest, WithNoProfileAtAllALevelGoesOn) {
  Launch();
  // The level is entered directly, without a profile being made in the menu first.
  Enter("levelext");
  EXPECT_THAT(Take(Kind::Debug), Contains(HasSubstr("levelext starts without a profile")));
  EXPECT_EQ(cmn().progress.current, ProgressType::Ext);
  // The rules and the widgets read the chapter from the state, which has to be this one's.
  EXPECT_EQ(ox_global().currentprogress, ProgressType::Ext);
  EXPECT_EQ(ox_global().Common().chapter, "levelext");
  Play("click spr_hall_key \n expect has inv_key");
}

TEST_F(ProfileKeeperTest, ASwitchCarriesTheStateOverAndASavedRoomThatTheLevelLacksCountsAsNone) {
  profile.achievements.count.win_ho = 7;
  Start();
  ox_global().Common().currentroom = "rm_nowhere";
  // This is changed in memory only, so finding it in the file shows that the switch saved the
  // running state.
  ox_global().gamemode = GameMode::Hardcore;
  Enter("level2");
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_hall");
  EXPECT_EQ(Stored().Common().chapter, "level2");
  EXPECT_EQ(Stored().gamemode, GameMode::Hardcore);
  EXPECT_EQ(Stored().achievements.count.win_ho, 7);
}

TEST_F(ProfileKeeperTest, AResetDropsOneTypesProgressAndMayKeepItsWin) {
  // All stores start out alike, so any difference afterwards comes from the resets: Std keeps its
  // win, Scr keeps nothing, and Ext is not reset.
  for (ProgressStore& store : profile.progress.stores) {
    store.common = {.gamestart = true, .gamewin = true, .chapter = "level3", .currentroom = "rm_x", .agent = 2};
    store.events["get_key"].done = true;
  }
  profile.inventory_autohide = true;
  StartMenu();
  cmn().profile.ProgressReset(ProgressType::Std, ProfileKeeper::Keep::GameWin);
  cmn().profile.ProgressReset(ProgressType::Scr);

  const ProgressStore& story = ox_global().progress[ProgressType::Std];
  EXPECT_TRUE(story.common.gamewin && !story.common.gamestart && story.events.empty());
  // The values go from level3, rm_x and 2 back to a new story's level1, no room and 1.
  EXPECT_EQ(std::tie(story.common.chapter, story.common.currentroom, story.common.agent), std::tuple("level1", "", 1));
  EXPECT_FALSE(ox_global().progress[ProgressType::Scr].common.gamewin);
  EXPECT_TRUE(ox_global().progress[ProgressType::Ext].Find("get_key"));
  EXPECT_FALSE(ox_global().inventory_autohide);
}

TEST_F(ProfileKeeperTest, TheRechargesAreSavedAtExitAndResumed) {
  profile.Common().hinttimer = 0.9;
  // Starting inside a puzzle makes the skip button recharge along with the hint.
  profile.Common().currentroom = "mg_safe";
  Start();
  Wait(2);
  const double hint = cmn().interface.ButtonHintGetTime();
  const double skip = cmn().interface.ButtonSkipGetTime();
  // The limit of 0.9 ties the hint to the stored value. The skip had none stored, so it only has
  // to be under way.
  EXPECT_TRUE(hint > 0 && hint <= 0.9 && skip > 0 && skip < 1) << hint << " " << skip;
  Play("restart");
  // The comparison is with the values read before the restart, so nothing that lets time pass may
  // come between reading them and leaving. The hint is stored once for the story, the skip with
  // the puzzle's own event.
  EXPECT_DOUBLE_EQ(Stored().Common().hinttimer, hint);
  EXPECT_DOUBLE_EQ(Stored().Current().events["win_safe"].skiptimer, skip);
}

TEST_F(ProfileKeeperTest, AnEventWithoutARecordIsReportedAndMadeWhenWritten) {
  Start();
  EXPECT_FALSE(cmn().progress.IsEventDone("see_ghost"));
  cmn().progress.SetEventStart("see_ghost");
  EXPECT_TRUE(cmn().progress.IsEventStart("see_ghost") && !cmn().progress.IsEventDone("see_ghost"));
  // The first question and the write each report the name. The write also creates the record, so
  // the two later questions add nothing.
  EXPECT_THAT(Take(Kind::UnknownEvent), ElementsAre("see_ghost", "see_ghost"));
}

}  // namespace
}  // namespace casebook
