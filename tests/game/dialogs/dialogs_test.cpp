#include "game/dialogs/dialogs.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>

#include "game/dialogs/message_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/rules/cursors.h"
#include "game/rules/notes.h"
#include "game/rules/progress.h"
#include "game/rules/videos.h"
#include "host/assets.h"
#include "host/bridge.h"
#include "host/bus.h"
#include "host/display.h"
#include "host/keyboard.h"
#include "host/pointer.h"
#include "host/profiles.h"
#include "host/read_only_folder.h"
#include "host/settings.h"
#include "host/sound.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ProgressType;

// All of it: a picture holds zero bytes from its first few on.
std::string FileBytes(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class DialogsTest : public GameTest {
 protected:
  void Press(const std::string& dialog, const std::string& button) {
    player().Click("dialog_" + dialog + "_button_" + button);
    Wait(0.4);
  }
  void Tap(const std::string& keys) {
    for (const char key : keys) player().Click(std::string("wnd_dialog_addprofile_") + key);
  }
  void Say(const std::string& key) {
    cmn().dialog.DialogWindowShow("common", key);
    Wait(0.4);
  }
  // Expects the message, and presses a button of its box.
  void Answer(const std::string& key, const std::string& button) {
    EXPECT_EQ(Message(), "str_dialog_common_" + key);
    Press("common", button);
  }
  bool IsShown(const std::string& dialog) { return !Object("wnd_dialog_" + dialog).Parent().empty(); }
  std::string Message() { return IsShown("common") ? Object("txt_dialog_common").TextId() : ""; }
  std::string Field() { return Object("ted_dialog_addprofile").Text(); }
  std::string CurrentProfile() { return engine().profiles.Current().name; }
  void ExpectMarkOn(int slot) {
    EXPECT_EQ(Object("spr_dialog_profile_names_focus").Position().y,
              Object("txt_dialog_profile_names_" + std::to_string(slot)).Position().y - 13);
  }
  static SavedState WithMode(GameMode mode) {
    SavedState state;
    state.gamemode = mode;
    return state;
  }
};

TEST_F(DialogsTest, TheFirstProfileIsTappedInAndCannotBeDeclined) {
  Launch();
  EXPECT_EQ(Field(), "PLAYER");
  EXPECT_FALSE(Object("dialog_addprofile_button_right").Visible());
  Play("click wnd_dialog_addprofile_backspace");
  Press("addprofile", "center");
  Answer("emptyfield", "center");

  Tap("wilhelmina2");
  EXPECT_EQ(Field(), "Wilhelmina");
  Press("addprofile", "center");
  EXPECT_FALSE(IsShown("addprofile"));
  EXPECT_EQ(CurrentProfile(), "Wilhelmina");
  EXPECT_EQ(Stored().gamemode, GameMode::Casual);
}

// Each key of the on-screen keyboard answers a press, and the pointer over it says so.
TEST_F(DialogsTest, TheKeysShowTheHand) {
  Launch();
  for (const char* key : {"wnd_dialog_addprofile_q", "wnd_dialog_addprofile_backspace"}) {
    player().Move(key);
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND) << key;
    Play("move 5,5");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT) << key;
  }
}

// The keys on the screen show capitals; a tap gives the capital as the first letter, and wherever Shift or Caps Lock
// asks for one.
TEST_F(DialogsTest, AKeyTappedWithShiftGivesItsCapital) {
  Launch();
  Tap("q");
  for (const bool capitals : {true, false, true}) {
    engine().keyboard.SetCapitals(capitals);
    Tap("qa");
  }
  EXPECT_EQ(Field(), "QQAqaQA");
}

// And its first letter is a capital, as a tapped one is; the rest come as typed.
TEST_F(DialogsTest, ARealKeyboardReplacesTheOfferedName) {
  Launch();
  Play("wait 0.4 \n type zoë");
  EXPECT_EQ(Field(), "Zoë");
  Play("key 8 \n key 8 \n key 8 \n type a \n type nN");
  EXPECT_EQ(Field(), "AnN");
  Play("key 8 \n key 8 \n key 8 \n type zoë");
  Play("click wnd_dialog_addprofile_backspace");
  EXPECT_EQ(Field(), "Zo");
  Play("key 13 \n key 13 \n wait 0.4");
  EXPECT_THAT(engine().profiles.List(), ElementsAre("Zo"));
  EXPECT_EQ(Message(), "");
}

TEST_F(DialogsTest, TypedKeysDoNotReachTheFieldBehindABox) {
  Launch();
  Play("wait 0.4 \n key 8");
  Press("addprofile", "center");
  Play("type Zoë \n key 13 \n key 8 \n wait 0.4");
  EXPECT_EQ(Message(), "str_dialog_common_emptyfield");
  EXPECT_EQ(Field(), "");
  EXPECT_THAT(engine().profiles.List(), IsEmpty());
  Answer("emptyfield", "center");
  Play("type Zoë");
  EXPECT_EQ(Field(), "Zoë");
}

TEST_F(DialogsTest, AProfileThatCannotBeSavedIsNotCalledTaken) {
  StartMenu();
  Play("click obj_menu_profile");
  Press("profile", "center");
  const ReadOnlyFolder read_only(options.data_dir);
  Press("addprofile", "left");
  Answer("addfailed", "center");
}

TEST_F(DialogsTest, ProfilesAreAddedAndSwitchedWithTheirOwnStates) {
  profile.gamemode = GameMode::Hardcore;
  StartMenu();
  Play("click obj_menu_profile");
  Press("profile", "center");
  player().Type(" aNN ");
  Press("addprofile", "left");
  Answer("existprofile", "center");
  Press("addprofile", "right");

  Press("profile", "center");
  Tap("bob");
  Press("addprofile", "left");
  EXPECT_EQ(Object("txt_dialog_profile_names_2").Text(), "Bob");
  ExpectMarkOn(2);
  EXPECT_EQ(ox_global().gamemode, GameMode::Casual);
  EXPECT_FALSE(Try("now click txt_dialog_profile_names_3"));

  Play("click txt_dialog_profile_names_1");
  EXPECT_EQ(CurrentProfile(), "Bob");
  Press("profile", "left");
  EXPECT_EQ(CurrentProfile(), "Ann");
  EXPECT_EQ(ox_global().gamemode, GameMode::Hardcore);
}

TEST_F(DialogsTest, ANameThatDiffersOnlyByCaseIsTakenInAnyScript) {
  StoreProfile("Анна", {});
  Launch();
  Play("click obj_menu_profile");
  Press("profile", "center");
  for (const std::string name : {"аННА", "АННА", "анна "}) {
    SCOPED_TRACE(name);
    Play("click ted_dialog_addprofile \n key 8 \n key 8 \n key 8 \n key 8 \n key 8 \n key 8");
    player().Type(name);
    Press("addprofile", "left");
    Answer("existprofile", "center");
  }
  EXPECT_THAT(engine().profiles.List(), ElementsAre("Анна"));
}

// Space of another kind around it, a mark that shows nothing in it, or an accent composed apart, and it reads alike.
TEST_F(DialogsTest, ANameThatReadsLikeATakenOneIsTaken) {
  StoreProfile("Ann", {});
  StoreProfile("Jos\u00E9", {});
  Launch();
  Play("click obj_menu_profile");
  Press("profile", "center");
  const auto enter = [this](const std::string& name, const std::string& answer) {
    SCOPED_TRACE(name);
    Play("click ted_dialog_addprofile \n key 8 \n key 8 \n key 8 \n key 8 \n key 8 \n key 8 \n key 8");
    player().Type(name);
    Press("addprofile", "left");
    Answer(answer, "center");
  };
  for (const std::string name : {"\u00A0Ann\u00A0", "A\u200Bnn", "\u200FAnn", "\uFEFFann", "Ann\x7F", "JOSE\u0301"}) {
    enter(name, "existprofile");
  }
  enter("\u00A0\u200B\u3000", "emptyfield");
  EXPECT_THAT(engine().profiles.List(), ElementsAre("Ann", "Jos\u00E9"));
}

TEST_F(DialogsTest, DeletingKeepsTheCurrentProfileOrFallsBackToTheFirst) {
  StoreProfile("Cy", {});
  StoreProfile("Di", WithMode(GameMode::Advanced));
  profile.gamemode = GameMode::Hardcore;
  StartMenu();
  const auto delete_selected = [this] {
    Press("profile", "right");
    Answer("delprofile", "left");
  };

  Play("click obj_menu_profile \n click txt_dialog_profile_names_1");
  delete_selected();
  EXPECT_THAT(engine().profiles.List(), ElementsAre("Di", "Ann"));
  EXPECT_EQ(ox_global().gamemode, GameMode::Hardcore);
  ExpectMarkOn(2);

  delete_selected();
  EXPECT_EQ(CurrentProfile(), "Di");
  EXPECT_EQ(Stored().gamemode, GameMode::Advanced);
  ExpectMarkOn(1);

  delete_selected();
  EXPECT_EQ(Object("txt_dialog_profile_names_1").Text(), "");
  EXPECT_FALSE(Try("now click dialog_profile_button_left"));
  Press("addprofile", "center");
  EXPECT_EQ(Object("txt_dialog_profile_names_1").Text(), "PLAYER");
  Press("profile", "left");
  EXPECT_FALSE(IsShown("profile"));
}

TEST_F(DialogsTest, EightProfilesLeaveNoRoomForANewOne) {
  for (char name = 'a'; name < 'h'; ++name) StoreProfile({name}, {});
  StartMenu();
  Play("click obj_menu_profile \n wait 0.4");
  EXPECT_FALSE(Try("now click dialog_profile_button_center"));
  Press("profile", "right");
  Answer("delprofile", "left");
  EXPECT_TRUE(Try("now click dialog_profile_button_center"));
}

TEST_F(DialogsTest, ANewGameStartsInTheChosenMode) {
  StartMenu();
  Play("click obj_menu_play \n click dialog_gamemode_advanced_check");
  EXPECT_FALSE(Object("obj_dialog_gamemode_casual_active").Visible());
  Play("click dialog_gamemode_button_center \n expect room rm_hall");
  EXPECT_EQ(cmn().level.Name(), "level1");
  EXPECT_EQ(Stored().gamemode, GameMode::Advanced);
  EXPECT_TRUE(Stored().progress[Std].common.gamestart);
}

TEST_F(DialogsTest, ThePlayChoiceContinuesAPlaythroughOrResetsIt) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play");
  EXPECT_FALSE(Object("spr_dialog_playchoice_ext").Visible());
  EXPECT_EQ(Object("spr_dialog_playchoice_std_miniback").Res(), "assets/levels/level2/rm_garden/miniback");
  Play("click dialog_playchoice_std_button_reset");
  Answer("reset", "right");
  Play("click dialog_playchoice_std_button_play \n expect room rm_garden");
  EXPECT_EQ(cmn().level.Name(), "level2");

  // The menu takes presses once the room has faded in.
  Play("wait 1 \n click obj_int_button_menu \n click dialog_options_button_left \n expect room rm_menu");
  Play("click obj_menu_play \n click dialog_playchoice_std_button_reset");
  Answer("reset", "left");
  EXPECT_EQ(Stored().progress[Std].common.chapter, "level1");
  Play("click dialog_gamemode_button_center \n expect room rm_hall");
}

// The card shows the room as the player left it for the menu, from a small frame kept beside the profile. A frame that
// is missing, cut short, changed or empty is never shown, at a relaunch either: the card shows the room's own picture,
// and the menu goes on.
TEST_F(DialogsTest, ThePlayChoiceShowsTheRoomAsItWasLeftOrElseTheRoomsPicture) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play(R"(click obj_menu_play
          click dialog_playchoice_std_button_play
          expect room rm_garden
          wait 1
          click obj_int_button_menu
          click dialog_options_button_left
          expect room rm_menu
          click obj_menu_play)");
  const std::string frame = engine().profiles.PictureFile("std-card-rm_garden");
  ASSERT_TRUE(std::filesystem::exists(frame));
  const std::string kept = Object("spr_dialog_playchoice_std_miniback").Res();
  EXPECT_EQ(engine().assets.FindPicture(kept).file, frame);
  EXPECT_EQ(engine().assets.FindPicture(kept).size, (host::Vec2{320, 240}));

  const std::string whole = FileBytes(frame);
  const std::string room_picture = "assets/levels/level2/rm_garden/miniback";
  const std::pair<const char*, std::string> damages[] = {
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"changed",
       whole.substr(0, whole.size() / 2) + char(whole[whole.size() / 2] ^ 1) + whole.substr(whole.size() / 2 + 1)},
      {"empty", ""},
      {"missing", ""},
  };
  for (const auto& [damage, bytes] : damages) {
    SCOPED_TRACE(damage);
    std::filesystem::remove(frame);
    if (std::string(damage) != "missing") std::ofstream(frame, std::ios::binary) << bytes;
    Press("playchoice", "center");
    Play("click obj_menu_play");
    EXPECT_EQ(Object("spr_dialog_playchoice_std_miniback").Res(), room_picture);
    Restart();
    Play("click obj_menu_play");
    EXPECT_EQ(Object("spr_dialog_playchoice_std_miniback").Res(), room_picture);
  }
  // The room comes into view, which is kept at once, and only the frame of the room to go on in is kept: that of
  // another room, left over, goes. The profile's deletion takes them away.
  const std::string other_room = engine().profiles.PictureFile("std-card-rm_hall");
  std::ofstream(other_room, std::ios::binary) << whole;
  Play("click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  EXPECT_TRUE(engine().assets.DeclarePictureFile("kept/again", frame));
  EXPECT_FALSE(std::filesystem::exists(other_room));
  engine().Run([&] { EXPECT_TRUE(engine().profiles.Delete(PROFILE)); });
  EXPECT_FALSE(std::filesystem::exists(frame));
}

// The card shows what Continue brings back, which is the room with no close-up over it and no note open. A frame is
// kept while no note is open, and that is asked again as it is drawn, since what saved may open one in the same frame;
// else the last one stays. A close-up, and what the interface shows above the room, a line, a notice, a window, a talk,
// are left out of the frame and keep none back: the card shows the room as it stands under them.
TEST_F(DialogsTest, TheCardKeepsTheRoomUnderACloseUpAndWhatTheInterfaceShowsButNotUnderANote) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  const std::string frame = engine().profiles.PictureFile("std-card-rm_garden");
  ASSERT_TRUE(std::filesystem::exists(frame));
  const auto kept = [&] { return FileBytes(frame); };
  const std::string bare = kept();
  Interface& hud = cmn().interface;
  // A note of the room, which Continue does not bring back open.
  const auto open_note = [&] {
    for (const char* picture : {"spr_garden_memo", "spr_garden_memo_big"}) {
      cmn().scene.Create(host::Kind::Picture, picture, "rm_garden").SetRes("assets/levels/common/pictures/note");
    }
    cmn().notes.NoteScale("spr_garden_memo");
  };
  const auto root = [&](const char* dialog, bool shown) {
    return [this, dialog, shown] { Object(dialog).SetVisible(shown).SetAlpha(1); };
  };
  const std::tuple<const char*, std::function<void()>, std::function<void()>, bool> overs[] = {
      {"a close-up", [&] { cmn().subroom.GotoSubRoom("zz_desk"); }, [&] { cmn().subroom.CloseSubRoom(); }, false},
      {"an open note", open_note, [&] { cmn().notes.NoteScaleCloseFunc(); }, true},
      {"a line", [&] { hud.BBTShow("str_common_no"); }, [&] { hud.BBTHide(); }, false},
      {"a notice", [&] { hud.PanelNotificationShow("coin", {"str_common_yes"}); }, [&] { hud.PanelNotificationHide(); },
       false},
      {"a message", [&] { hud.DialogShow("str_common_ok"); }, [&] { hud.DialogHide(); }, false},
      {"a story window", root("int_dialog_story", true), root("int_dialog_story", false), false},
      {"a talk", root("int_dialog_character", true), root("int_dialog_character", false), false},
  };
  for (const auto& [over, show, hide, holds] : overs) {
    SCOPED_TRACE(over);
    std::ofstream(frame, std::ios::binary) << "the last frame";
    engine().Run([&] {
      cmn().profile.Save();
      show();
    });
    Wait(1);
    engine().Run([&] { cmn().profile.KeepSmallFrame(); });
    Wait(0.1);
    EXPECT_EQ(kept() == "the last frame", holds);
    // The room alone, as it is drawn with nothing over it.
    if (!holds) {
      EXPECT_TRUE(kept() == bare);
    }
    engine().Run(hide);
    Wait(1.5);
    engine().Run([&] { cmn().profile.KeepSmallFrame(); });
    Wait(0.1);
    EXPECT_NE(kept(), "the last frame");
    EXPECT_TRUE(engine().assets.DeclarePictureFile("kept/" + std::string(over), frame));
    // The note's pictures are the test's own, and would stand in the room's frame from then on.
    for (const char* picture : {"spr_garden_memo", "spr_garden_memo_big"}) {
      if (cmn().scene[picture].Exists()) cmn().scene[picture].Delete();
    }
  }
}

// The card shows the room as the game was closed on it, since the last frame was kept, and without the line on the bar
// at that moment.
TEST_F(DialogsTest, ClosingTheGameKeepsTheRoomAsItStandsForTheCard) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  const std::string frame = engine().profiles.PictureFile("std-card-rm_garden");
  const auto kept = [&] { return FileBytes(frame); };
  const std::string bare = kept();
  std::ofstream(frame, std::ios::binary) << "the last frame";
  engine().Run([&] { cmn().interface.BBTShow("str_common_no"); });
  Wait(0.5);
  player().Restart();  // Into the main menu, which keeps no frame of its own.
  EXPECT_TRUE(kept() == bare);
}

// A game closed in a close-up comes back in the room, without it, and with what was done in it: here the door that a
// step of the close-up took out of the room. The card shows that room as the game was closed, which is the room as it
// comes back into view on Continue, and not the room as it was before the close-up opened.
TEST_F(DialogsTest, TheCardOfAGameClosedInACloseUpIsTheRoomThatContinueBringsBack) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level1", .currentroom = "rm_hall"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_hall \n wait 1");
  const std::string frame = engine().profiles.PictureFile("std-card-rm_hall");
  const auto kept = [&] { return FileBytes(frame); };
  const std::string before = kept();
  ASSERT_FALSE(before.empty());
  Play("click gzz_hall_desk \n wait 1");
  engine().Run([&] {
    cmn().progress.SetEventDone("use_key");
    cmn().events.CallEventHandler("use_key");
  });
  Wait(0.5);
  ASSERT_FALSE(Object("obj_hall_door").Exists());
  player().Restart();
  const std::string at_exit = kept();
  EXPECT_TRUE(at_exit != before);

  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_hall \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_TRUE(kept() == at_exit);
}

// The level switch saves in the host, and its save keeps the card like any other: a card that the saves of the game
// could not keep follows the one that leaves for the main menu, as it would the last save before a kill.
TEST_F(DialogsTest, TheSaveOfALevelSwitchKeepsTheCard) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  const std::string garden = engine().profiles.PictureFile("std-card-rm_garden");
  const std::string hall = engine().profiles.PictureFile("std-card-rm_hall");
  {
    const ReadOnlyFolder read_only(options.data_dir);
    Play("click grm_garden_hall \n expect room rm_hall \n wait 1");
    Play("click dialog_common_button_center \n wait 1 \n click obj_int_button_menu \n wait 1");  // Told once.
  }
  ASSERT_FALSE(std::filesystem::exists(hall));
  Play("click dialog_options_button_left \n expect room rm_menu \n wait 1");
  EXPECT_EQ(Stored().progress[Std].common.currentroom, "rm_hall");
  EXPECT_TRUE(std::filesystem::exists(hall));
  EXPECT_FALSE(std::filesystem::exists(garden));
}

// The exit saves in the host too: after a save that failed, the one that closes the game keeps the card of the room
// that it stores.
TEST_F(DialogsTest, TheSaveAtTheExitKeepsTheCard) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  const std::string garden = engine().profiles.PictureFile("std-card-rm_garden");
  const std::string hall = engine().profiles.PictureFile("std-card-rm_hall");
  {
    const ReadOnlyFolder read_only(options.data_dir);
    Play("click grm_garden_hall \n expect room rm_hall \n wait 1");
  }
  ASSERT_FALSE(std::filesystem::exists(hall));
  player().Restart();
  EXPECT_EQ(Stored().progress[Std].common.currentroom, "rm_hall");
  EXPECT_TRUE(std::filesystem::exists(hall));
  EXPECT_FALSE(std::filesystem::exists(garden));
}

// The card and the save are of the same moment: a game killed while the game's menu is up goes on as the card shows
// it, with what the player did in the room since he came in.
TEST_F(DialogsTest, TheCardIsOfTheStateThatAKilledGameGoesOnIn) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  const std::string frame = engine().profiles.PictureFile("std-card-rm_garden");
  std::ofstream(frame, std::ios::binary) << "the frame of the room as it came in";
  cmn().ox_global.Common().hinttimer = 12.5;  // What the player did since.
  Play("click obj_int_button_menu \n wait 0.5");
  const std::string kept = FileBytes(frame);
  EXPECT_NE(kept, "the frame of the room as it came in");
  player().Kill();
  EXPECT_EQ(Stored().progress[Std].common.hinttimer, 12.5);
}

// A game killed after a save that failed goes on from the last one that succeeded, and the card shows that one's room:
// neither the room that the failed save was of nor one that comes into view after it takes the card's place, though
// the frames themselves could be written; the next save that succeeds keeps its own.
TEST_F(DialogsTest, AfterASaveThatFailedTheCardStaysThatOfTheLastOneThatSucceeded) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level2", .currentroom = "rm_garden"};
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_std_button_play \n expect room rm_garden \n wait 1");
  const std::string garden = engine().profiles.PictureFile("std-card-rm_garden");
  const std::string hall = engine().profiles.PictureFile("std-card-rm_hall");
  ASSERT_TRUE(std::filesystem::exists(garden));
  // The switch saves at full black, and the hall comes into view once the folder is writable again.
  {
    const ReadOnlyFolder read_only(options.data_dir);
    engine().Run([&] { cmn().room.GotoRoom("rm_hall"); });
    player().WaitFor([&]() -> std::string {
      return cmn().room.GetCurrentRoom() == "rm_hall" ? "" : "the hall has not come in yet";
    });
    ASSERT_TRUE(cmn().room.IsSwitching());
  }
  Play("expect room rm_hall \n wait 1");
  EXPECT_TRUE(std::filesystem::exists(garden));
  EXPECT_FALSE(std::filesystem::exists(hall));
  // A save of its own, which the folder is writable again after.
  engine().Run([&] {
    const ReadOnlyFolder read_only(options.data_dir);
    cmn().profile.Save();
  });
  Wait(1);
  EXPECT_TRUE(std::filesystem::exists(garden));
  EXPECT_FALSE(std::filesystem::exists(hall));
  EXPECT_EQ(Stored().progress[Std].common.currentroom, "rm_garden");
  Play("wait 1 \n click dialog_common_button_center \n wait 1");  // The player is told of the failure.

  engine().Run([&] { cmn().profile.Save(); });
  Wait(1);
  EXPECT_TRUE(std::filesystem::exists(hall));
  EXPECT_FALSE(std::filesystem::exists(garden));
  EXPECT_EQ(Stored().progress[Std].common.currentroom, "rm_hall");
}

TEST_F(DialogsTest, AWonBonusChapterAsksBeforeItStartsAgain) {
  profile.progress[Std].common.gamewin = profile.progress[Ext].common.gamewin = true;
  StartMenu();
  Play("click obj_menu_play \n click dialog_playchoice_ext_button_play");
  Answer("finishext", "left");
  Play("click dialog_gamemode_button_center \n expect room rm_hall");
  EXPECT_EQ(cmn().level.Name(), "levelext");
  EXPECT_TRUE(ox_global().progress[Ext].common.gamewin);
  EXPECT_FALSE(ox_global().progress[Std].common.gamestart);
}

TEST_F(DialogsTest, TheStandardEditionHasNoBonusCard) {
  options.edition = host::Edition::Standard;
  profile.progress[Std].common.gamewin = true;
  StartMenu();
  Play("click obj_menu_play \n wait 0.4 \n now expect spr_dialog_playchoice_std.x 0");
  EXPECT_FALSE(Try("now click dialog_playchoice_ext_button_play"));
}

// One card or two, the frame of the play choice holds every card that shows and the Back button below them.
TEST_F(DialogsTest, ThePlayChoicesFrameHoldsItsCardsAndItsBackButton) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "two cards" : "one card");
    profile = {};
    profile.progress[Std].common = {
        .gamestart = !won, .gamewin = won, .chapter = "level1", .currentroom = "rm_chambers"};
    StartMenu();
    Play("click obj_menu_play \n wait 1");
    const host::Rect frame = Object("spr_dialog_playchoice_frame").StageBounds();
    const auto inside = [&frame](const host::Rect& thing) {
      return thing.x >= frame.x && thing.y >= frame.y && thing.x + thing.width <= frame.x + frame.width &&
             thing.y + thing.height <= frame.y + frame.height;
    };
    EXPECT_TRUE(inside(Object("dialog_playchoice_button_center").StageBounds()));
    EXPECT_TRUE(inside(Object("spr_dialog_playchoice_std").StageBounds()));
    if (won) {
      EXPECT_TRUE(inside(Object("spr_dialog_playchoice_ext").StageBounds()));
    }
  }
}

// Once the bonus chapter opens, the main story's card moves aside for the second one: where its Play used to be, a
// player's usual press finds no Reset.
TEST_F(DialogsTest, NoResetLiesWhereTheSingleCardsPlayWas) {
  profile.progress[Std].common = {.gamestart = true, .chapter = "level1", .currentroom = "rm_chambers"};
  StartMenu();
  Play("click obj_menu_play \n wait 1");
  const host::Rect single_play = Object("dialog_playchoice_std_button_play").StageBounds();

  profile = {};
  profile.progress[Std].common = {.gamewin = true, .chapter = "level1", .currentroom = "rm_chambers"};
  StartMenu();
  Play("click obj_menu_play \n wait 1");
  const auto apart = [](const host::Rect& a, const host::Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  for (const char* reset : {"dialog_playchoice_std_button_reset", "dialog_playchoice_ext_button_reset"}) {
    SCOPED_TRACE(reset);
    EXPECT_TRUE(apart(single_play, Object(reset).StageBounds()));
  }
}

TEST_F(DialogsTest, CustomSwitchesChangeAtOnceButTheModeOnlyWhenAccepted) {
  StartMenu();
  const auto open_custom = [this] {
    Press("options", "gamemode");
    Play("click dialog_gamemode_custom_check \n wait 0.4");
  };
  Play("click obj_menu_options");
  open_custom();
  EXPECT_NEAR(Object("spr_dialog_gamemode_custom_hint_scroll_slider").Position().x, 130.8, 1e-6);
  for (const std::string name :
       {"hint", "skip", "tasks", "tutorial", "text", "cursor", "plus_inv", "sparkle_area", "sparkle_ho"}) {
    Play("now expect state gamemode_custom." + name + " true \n click dialog_gamemode_custom_" + name + "_check");
    Play("now expect state gamemode_custom." + name + " false");
    EXPECT_FALSE(Object("spr_dialog_gamemode_custom_" + name + "_check_light").Visible());
  }
  // With its button off, a recharge slider is greyed and takes no press; ticked again, it takes them.
  for (const std::string slider : {"hint", "skip"}) {
    SCOPED_TRACE(slider);
    EXPECT_LT(Object("obj_dialog_gamemode_custom_" + slider + "_slider").Alpha(), 1);
    player().Click(Object("dialog_gamemode_custom_" + slider + "_scroll").StagePosition() + host::Vec2{80, 0});
    EXPECT_EQ(ox_global().gamemode_custom.*(slider == "hint" ? &CustomMode::hint_value : &CustomMode::skip_value), 60);
    Play("click dialog_gamemode_custom_" + slider + "_check");
    EXPECT_EQ(Object("obj_dialog_gamemode_custom_" + slider + "_slider").Alpha(), 1);
  }
  Play("drag dialog_gamemode_custom_hint_scroll_slider 1000,100 \n drag dialog_gamemode_custom_skip_scroll_slider 9,9");
  EXPECT_EQ(ox_global().gamemode_custom.hint_value, 90);
  EXPECT_EQ(ox_global().gamemode_custom.skip_value, 15);
  player().Click(Object("dialog_gamemode_custom_skip_scroll").StagePosition());
  EXPECT_DOUBLE_EQ(ox_global().gamemode_custom.skip_value, 52.5);
  Play("click dialog_gamemode_custom_hint_check \n now expect state gamemode_custom.hint false");
  Press("gamemode_custom", "center");
  Press("gamemode", "right");
  EXPECT_EQ(ox_global().gamemode, GameMode::Casual);

  open_custom();
  Press("gamemode_custom", "center");
  Press("gamemode", "left");
  EXPECT_EQ(Object("txt_dialog_options_button_gamemode_mode").Text(), "Custom");
  Press("options", "center");
  EXPECT_EQ(Stored().gamemode, GameMode::Custom);
  EXPECT_FALSE(Stored().gamemode_custom.hint);
}

// A knob that is clicked, quickly or slowly, and not moved lets go with the button: the pointer that then goes its way
// sets nothing, as it would carry an item of the bar that was clicked.
TEST_F(DialogsTest, AClickedKnobLetsGoWithTheButton) {
  StartMenu();
  Play("click obj_menu_options \n wait 0.4");
  for (const std::string click : {"tap", "click"}) {
    SCOPED_TRACE(click);
    Play(click + " dialog_options_gamma_scroll_slider \n wait 0.2 \n move dialog_options_button_credits \n wait 0.2");
    EXPECT_EQ(Object("txt_dialog_options_gamma_percent").Text(), "50%");
    Play("move dialog_options_button_center \n wait 0.2");
    EXPECT_EQ(Object("txt_dialog_options_gamma_percent").Text(), "50%");
  }
  // A drag still sets it.
  Play("drag dialog_options_gamma_scroll_slider 1000,400");
  EXPECT_EQ(Object("txt_dialog_options_gamma_percent").Text(), "100%");
}

TEST_F(DialogsTest, OptionsTakeEffectAtOnceAndOutliveTheGame) {
  StartMenu();
  Play("click obj_menu_options \n wait 0.4");
  Take(Kind::Sound);
  Play("drag dialog_options_gamma_scroll_slider 1000,400");
  EXPECT_THAT(Take(Kind::Sound), IsEmpty());
  player().Click(Object("dialog_options_voc_scroll").StagePosition());
  EXPECT_THAT(Take(Kind::Sound), ElementsAre(HasSubstr("ad_temp_clk")));
  EXPECT_EQ(Object("txt_dialog_options_voc_percent").Text(), "50%");
  Play("drag dialog_options_mus_scroll_slider 0,0");
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("ad_temp_mus")));
  EXPECT_FALSE(engine().sound.IsPlaying("assets/levels/common/ad_temp_mus"));
  for (const std::string check : {"widescreen", "cursor", "perfmode"}) {
    Play("click dialog_options_" + check + "_check \n now expect spr_dialog_options_" + check + "_check_light.alpha 0");
  }
  Press("options", "center");

  player().Kill();
  EXPECT_EQ(engine().display.Gamma(), 1.5);
  EXPECT_EQ(engine().sound.Volume(host::Channel::Voice), 0.5);
  EXPECT_EQ(engine().sound.Volume(host::Channel::Soundtrack), 0);
  EXPECT_FALSE(engine().display.Widescreen());
  EXPECT_TRUE(engine().display.SystemCursor());
  EXPECT_EQ(engine().settings.performance_mode, 1);
}

TEST_F(DialogsTest, OptionsHoldAGameUntilTheyCloseInAnyWay) {
  options.platform = "android";
  Start();
  for (const char* way_out : {"click dialog_options_button_right", "back", "click dialog_options_button_credits"}) {
    SCOPED_TRACE(way_out);
    Play("click obj_int_button_menu \n wait 0.4");
    EXPECT_TRUE(cmn().scene.LevelPaused());
    EXPECT_FALSE(Object("int_button_hint").Active());
    Play(way_out);
    EXPECT_FALSE(cmn().scene.LevelPaused());
    EXPECT_TRUE(Object("int_button_hint").Active());
  }
  Play("expect room rm_credits");
}

TEST_F(DialogsTest, OptionsHoldACutSceneAndOfferNoCreditsOverIt) {
  AddRoom("rm_cinema", "", R"(<video name="vid_film" time="2"/>)");
  Start();
  bool ended = false;
  cmn().videos.PlayDialogVideo("vid_film", [&](bool) { ended = true; });
  cmn().dialog.DialogWindowShow("options", "game");
  Wait(5);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(Try("now click dialog_options_button_credits"));
  Play("click dialog_options_button_right \n wait 3");
  EXPECT_TRUE(ended);
}

TEST_F(DialogsTest, OptionsLeadFromTheSecretRoomsToTheExtrasAndSaySo) {
  Start();
  Play("wait 1 \n click obj_int_button_menu");
  EXPECT_EQ(Object("txt_dialog_options_button_left").Text(), "Main menu");
  Play("click dialog_options_button_right");
  ox_global().currentprogress = ProgressType::Secret;
  Enter("secretroom");
  Play("click obj_int_button_menu");
  EXPECT_EQ(Object("txt_dialog_options_button_left").Text(), "Extras");
  Play("click dialog_options_button_left \n expect room rm_extra");
}

TEST_F(DialogsTest, RefusedScreenModesAreExplainedAndTheStartChecksGoOn) {
  options.config = {
      {"display.force_fullscreen", "true"}, {"display.fix_widescreen", "true"}, {"sound.device", "false"}};
  StartMenu();
  EXPECT_EQ(Message(), "");
  Press("togglescreen", "center");
  Answer("noaudio", "center");

  Play("click obj_menu_options");
  for (const std::string check : {"widescreen", "fullscreen"}) {
    Play("click dialog_options_" + check + "_check \n now expect spr_dialog_options_" + check + "_check_light.alpha 1");
    EXPECT_EQ(Object("txt_dialog_togglescreen").TextId(), "str_dialog_" + check);
    Press("togglescreen", "center");
    EXPECT_EQ(Message(), "");
  }
}

TEST_F(DialogsTest, TheBackKeyOnTheNoAudioBoxStillLoadsTheProfile) {
  options.platform = "android";
  options.config["sound.device"] = "false";
  profile.gamemode = GameMode::Hardcore;
  StartMenu();
  EXPECT_EQ(Message(), "str_dialog_common_noaudio");
  Play("back \n click obj_menu_options");
  Press("options", "center");
  EXPECT_EQ(ox_global().gamemode, GameMode::Hardcore);
  EXPECT_EQ(Stored().gamemode, GameMode::Hardcore);
}

TEST_F(DialogsTest, TheBackKeyOnTheCorruptBoxStillSetsTheProfile) {
  options.platform = "android";
  StoreProfile(PROFILE, profile);
  std::ofstream(options.data_dir + "/profile-1.json") << "{ torn";
  Launch();
  EXPECT_EQ(Message(), "str_dialog_common_corrupt");
  bool applied = false;  // The game mode is, once a profile has been loaded.
  const auto subscription = engine().bus.Subscribe<GameModeUpdated>([&] { applied = true; });
  Play("back \n wait 0.4");
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(applied);
}

TEST_F(DialogsTest, ADamagedListLeadsToANewProfile) {
  StoreProfile(PROFILE, profile);
  std::ofstream(options.data_dir + "/profiles.json") << "{ torn";
  Launch();
  Answer("corrupt", "center");
  Press("addprofile", "center");
  EXPECT_EQ(CurrentProfile(), "PLAYER");
}

TEST_F(DialogsTest, TheHuntIsContinuedRestartedOrLeft) {
  CommonRecord& hunt = profile.progress[Secret].common;
  hunt.gamewin = true;
  hunt.currentroom = "rm_garden";
  StartMenu();
  Say("continuesecret");
  Play("click dialog_common_button_left \n expect room rm_garden");
  EXPECT_EQ(cmn().level.Name(), "secretroom");

  cmn().dialog.common.SetParameters({"05:10", "04:59"});
  Say("winsecrteroom");
  EXPECT_THAT(Object("txt_dialog_common").Text(), HasSubstr("04:59"));
  Play("click dialog_common_button_left \n expect room rm_hall");
  EXPECT_TRUE(ox_global().Common().gamestart && ox_global().Common().gamewin);

  Say("winsecrteroom");
  Play("click dialog_common_button_right \n expect room rm_extra");
}

TEST_F(DialogsTest, ADesktopHasNoPersonalDataAndQuitsThroughTheHost) {
  StartMenu();
  Say("personaldata");
  Press("common", "left");
  EXPECT_EQ(Object("txt_dialog_common").Text(), "Personal Data Info");
  Press("common", "center");
  Play("click obj_menu_quit \n click dialog_common_button_left");
  EXPECT_FALSE(player().IsRunning());
  EXPECT_THAT(Take(Kind::Bridge), IsEmpty());
}

TEST_F(DialogsTest, APhoneReportsAsksForConsentAndDeletesData) {
  options.platform = "android";
  options.config = {{"device.language", "de"}, {"device.personal_data", "Nothing much"}};
  Launch();
  Press("addprofile", "center");
  EXPECT_THAT(Take(Kind::Bridge), testing::IsSupersetOf({"analytics 4", "analytics 5 SPIELER"}));

  cmn().dialog.DialogWindowShow("gdpr");
  Press("gdpr", "privacypolicy");
  Press("gdpr", "termsofuse");
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("page policy", "page terms"));
  Play("back");
  Press("gdpr", "accept");
  EXPECT_TRUE(engine().bridge.HasConsent());
  EXPECT_THAT(TakeCalls(), Contains("rm_intro.gdprAcceptNextStep"));

  Say("personaldata");
  Press("common", "left");
  EXPECT_EQ(Object("txt_dialog_common").Text(), "Nothing much");
  Press("common", "center");
  Say("personaldata");
  Play("click dialog_common_button_right \n expect room rm_intro");
  EXPECT_FALSE(engine().bridge.HasConsent());

  Play("click obj_menu_quit \n click dialog_common_button_left");
  EXPECT_THAT(Take(Kind::Bridge), Contains("exit"));
}

TEST_F(DialogsTest, EveryMessageHasItsText) {
  StartMenu();
  for (const char* key :
       {"finishstd", "bonusunlock", "unlockextra", "secretunlock", "unlocksecret", "unlock_mg_and_ho"}) {
    Say(key);  // A missing text is a recorded fault.
    EXPECT_THAT(Object("txt_dialog_common").Text(), testing::Not(HasSubstr("str_")));
  }
}

TEST_F(DialogsTest, HoveredLabelsGoBackToTheirOwnColours) {
  StartMenu();
  Play("click obj_menu_play");
  const host::Color rest = Object("txt_dialog_gamemode_hardcore").GetColor();
  Play("move dialog_gamemode_hardcore_check \n wait 0.4");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
  EXPECT_EQ(Object("spr_dialog_gamemode_hardcore_check_focus").Alpha(), 1);
  EXPECT_NE(Object("txt_dialog_gamemode_hardcore").GetColor(), rest);
  Play("click dialog_gamemode_custom_check \n move dialog_gamemode_custom_text_check \n move 5,5");
  EXPECT_NEAR(Object("txt_dialog_gamemode_hardcore").GetColor().g, rest.g, 0.01);
  EXPECT_EQ(Object("txt_dialog_gamemode_custom_text").GetColor(), host::Color{});
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
}

}  // namespace
}  // namespace casebook
