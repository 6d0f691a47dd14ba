// The playtest language, on the game's fixture levels.
#include "playtest/script.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/hud/mod_interface.h"
#include "host/pointer.h"
#include "host/value.h"
#include "playtest/player.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using host::Value;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Scripts are run here as text and judged by their JSON answers. Converse makes a new Script on
// each call but hands it the same player, so what one call did to the game is still there for the
// next.
class ScriptTest : public casebook::GameTest {
 protected:
  // The answers to lines that are read as from the standard input.
  std::vector<Value> Converse(const std::string& lines) {
    std::istringstream input(lines);
    std::stringstream output;
    Script(player()).Converse(input, output);
    std::vector<Value> answers;
    // One line of output is one answer, in the order of the input, so a test can index the answers
    // by line. A blank input line is answered too and counts in that index.
    for (std::string line; std::getline(output, line);) answers.push_back(host::ParseJson(line).value());
    return answers;
  }

  // Takes the first answer alone and writes its value back as JSON text, so a string would come
  // quoted and a missing value reads "null".
  std::string Ask(const std::string& query) { return host::ToJson(Converse(query).at(0)["value"]); }

  // Reads the first answer alone, so a fault in a later line of a longer script would go unseen. A
  // line that passed gives the text "no error", which tests compare against.
  std::string ErrorOf(const std::string& line) {
    const Value error = Converse(line).at(0)["error"];
    return error.IsNull() ? "no error" : *error.AsText();
  }

  // AddAsset puts "assets/main.play" where PathOf("main.play") finds it: the path here is given
  // without the leading "assets/".
  std::string PathOf(const std::string& file) const { return options.asset_dirs.front() + "/" + file; }
};

TEST_F(ScriptTest, PlaysAndChecksTheGame) {
  Start();
  EXPECT_EQ(Ask("next"), R"({"event":"get_key","hint":{"get_obj":"spr_hall_key","room":"rm_hall","type":"get"}})");
  // "now" checks the frame as it stands, while a line without it may wait for its condition. Items
  // may go by their bare name: "key" below is looked up as inv_key.
  Play(R"(
    now expect not done get_key   # A comment.
    click 300,500
    expect has inv_key
    expect not has box
    expect state progress.std.get_key.done true
    click gzz_hall_desk
    expect zz_desk.scale_x 1)");
  EXPECT_THAT(Ask("where"), AllOf(HasSubstr(R"("closeups":["zz_desk"],"inventory":["inv_key"],"item_view":"")"),
                                  HasSubstr(R"("level":"level1")"), HasSubstr(R"("room":"rm_hall")")));
  // The close-up is still open as this part begins. The last steps split a click into move, press
  // and release, so the pointer's place and its button must carry over from line to line.
  Play(R"(
    click 20,400
    use key obj_hall_door
    expect done use_key
    expect obj_hall_door.exists false
    move grm_hall_garden
    press
    release
    expect room rm_garden)");
  // Using the key removed the door, and asking for a missing object gives null, not an error.
  EXPECT_EQ(Ask("get obj_hall_door"), "null");
  EXPECT_THAT(Ask("get rm_garden"), HasSubstr("grm_garden_hall"));
}

// A tap gives the press and the release in one frame, where a click lets one pass between them.
TEST_F(ScriptTest, ATapPressesAndReleasesInOneFrame) {
  AddRoom("rm_garden", R"(<area name="obj_button" at="400 300" size="50 50"/>)");
  plan.start_room = "rm_garden";
  Start();
  std::vector<double> times;
  // Both handlers note the time of the frame they run in, so two equal times mean one frame and a
  // later second time means that a frame passed between.
  Object("obj_button").OnPress([&] { times.push_back(engine().Now()); }).On(host::Event::Release, [&] {
    times.push_back(engine().Now());
  });
  for (const char* command : {"click", "tap"}) {
    SCOPED_TRACE(command);
    times.clear();
    Play(std::string(command) + " obj_button");
    ASSERT_EQ(times.size(), 2);
    // For "click" both sides are true, for "tap" both are false. The std::string makes this a
    // comparison of text; two bare char pointers would compare addresses.
    EXPECT_EQ(times[1] > times[0], command == std::string("click"));
  }
  EXPECT_THAT(ErrorOf("tap"), HasSubstr("expected an object or a point X,Y after \"tap\""));
}

// A window frame gives the game what the desktop window would: its pixels are the window's, around the stage in the
// middle of it, and the window's own rules hold, such as a second press of a button that is down going nowhere. Over a
// scene that stands still, the input comes at the frame's own time, as a click in the window's wait does.
TEST_F(ScriptTest, AWindowFramePlaysTheWindowsOwnEvents) {
  AddRoom("rm_garden", R"(<area name="obj_button" at="400 300" size="50 50"/>)");
  plan.start_room = "rm_garden";
  Start();
  std::vector<std::string> heard;
  Object("obj_button")
      .OnPress([&] { heard.push_back("press " + FormatNumber(engine().Now())); })
      .On(host::Event::Release, [&] { heard.push_back("release " + FormatNumber(engine().Now())); });
  // The stage of 1366 by 768 lies 171 pixels in from the window's left edge.
  Play("window motion 571,300 press 571,300 press 571,300 release 571,300 release 571,300");
  // The time is read after the whole window frame has played. That it equals the times heard shows
  // that the events did not move the clock on.
  const std::string at = FormatNumber(engine().Now());
  EXPECT_THAT(heard, ElementsAre("press " + at, "release " + at));
  heard.clear();
  // Window pixel 400 is stage 400 - 171 = 229, left of the button, which spans 375 to 425. Read as
  // a stage point it would have hit.
  Play("window press 400,300 release 400,300");
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(engine().pointer.Position(), (host::Vec2{229, 300}));

  EXPECT_THAT(ErrorOf("window"), HasSubstr("expected motion, press or release"));
  EXPECT_THAT(ErrorOf("window press"), HasSubstr("expected an object or a point X,Y"));
  EXPECT_THAT(ErrorOf("window press obj_button"), HasSubstr("expected a window pixel X,Y after \"press\""));
  EXPECT_THAT(ErrorOf("window jump 1,2"), HasSubstr("expected motion, press or release, not \"jump\""));
}

// The cursor is the one that the window would show, by its picture's name.
TEST_F(ScriptTest, ACursorIsExpectedByItsName) {
  AddRoom("rm_garden", R"xml(<area name="obj_button" at="400 300" size="50 50" enter="SetCursor(CURSOR_HAND)"
                                   leave="SetCursor(CURSOR_DEFAULT)"/>)xml");
  plan.start_room = "rm_garden";
  Start();
  // Moving on to the button runs its enter script and moving off runs its leave script; what is
  // matched is the picture's name, not the constant that the script passes.
  Play("move obj_button \n now expect cursor cursor_hand \n move 100,100 \n now expect cursor cursor");
  EXPECT_THAT(ErrorOf("now expect cursor cursor_hand"), HasSubstr("the cursor is cursor"));
}

TEST_F(ScriptTest, UseScrollsTheBarAndRaisesAHiddenOne) {
  profile.inventory_autohide = true;
  Start();
  // The key is picked up after the first of ten clones, so the nine that follow push it out of the
  // bar's visible part. The assertion below makes sure of that, or "use" would have nothing to
  // scroll.
  for (int i = 0; i < 10; ++i) {
    cmn().interface.InventoryItemAdd(Object("inv_key").Clone(std::to_string(i)).Name());
    if (i == 0) Play("click spr_hall_key \n wait 3");
    Wait(1);
  }
  Wait(10);
  ASSERT_NE(cmn().interface.InventoryArrowTowards("inv_key"), "");
  Play("use inv_key obj_hall_door \n now expect done use_key");
}

TEST_F(ScriptTest, SaysWhyALineFails) {
  // The larger area spans 355 to 445 across and covers the whole of the smaller one, 375 to 425,
  // so no point of obj_under can be pressed.
  AddRoom("rm_garden", R"(
    <area name="obj_hidden" at="200 300" size="50 50" visible="0"/>
    <area name="obj_under" at="400 300" size="50 50"/>
    <area name="obj_over" at="400 300" size="90 90"/>)");
  plan.start_room = "rm_garden";
  Start();
  // Each pair is a line and a part of the reason it must give. A misspelt event or property fails
  // even after "not", where a plain negation would pass unnoticed.
  const std::pair<const char*, const char*> cases[] = {
      {"now click obj_nowhere", "obj_nowhere is missing"},
      {"now click obj_nowhere  # collectors", "obj_nowhere is missing"},
      {"now click obj_hidden", "hidden"},
      {"click obj_under", "obj_under is covered by obj_over (waited 60 s)"},
      {"now drag obj_over obj_hidden", "hidden"},
      {"now use key obj_over", "inv_key is not in the inventory"},
      {"now expect room rm_hall", "the room on screen is rm_garden"},
      {"now expect not room rm_garden", "the room on screen is rm_garden"},
      {"now expect done get_kye", "has no event get_kye"},
      {"now expect obj_over.x 401", "obj_over.x is 400"},
      {"expect not obj_over.alhpa 1", "has no \"alhpa\"; it has active, alpha"},
      {"now expect state secret.best 0", "the state has no secret.best (there is: achiev,"},
      {"now expect state secret.location.rm_storage_secret.cube.1 true", "cube.1 is false"},
      {"expect rain", "is no condition"},
      {"expect not done get_kye", "has no event get_kye"},
      {"clack x", "is no command; there are back, click"},
      {"click", "expected an object or a point X,Y after \"click\""},
      {"click 1196,400", "1196,400 lies outside the window"},
      {"click 1,y", "expected a point"},
      {"click obj_over twice", "\"twice\" is one word too many"},
      {"wait -1", "from 0 to"},
      {"shoot obj_over obj_under obj_hidden done get_key", "expected \"until\" and a condition"},
      {"type \"open", "not closed"},
      {"include nowhere.play", "cannot read nowhere.play"},
  };
  // The cases run in order on one game, so a new one should leave the room and its objects as they
  // were.
  for (const auto& [line, reason] : cases) EXPECT_THAT(ErrorOf(line), HasSubstr(reason)) << line;
}

TEST_F(ScriptTest, ALineMarkedCollectorsIsPlayedInThatEditionAlone) {
  options.edition = host::Edition::Standard;
  Start();
  // The mark counts without a space after the sign and with more words behind it. It must come
  // first in the comment, and a sign inside quotes starts none, as the next two lines show.
  EXPECT_EQ(ErrorOf("now click obj_nowhere  #collectors, where it lies"), "no error");
  EXPECT_THAT(ErrorOf("now click obj_nowhere  # not for the collectors"), HasSubstr("missing"));
  EXPECT_THAT(ErrorOf("now expect obj_nowhere.text \"# collectors\""), HasSubstr("missing"));
}

TEST_F(ScriptTest, AFailureNamesItsFileAndLineThroughIncludes) {
  AddAsset("assets/main.play", "wait 1\ninclude inner/part.play\n");
  AddAsset("assets/inner/part.play", "# First.\n\n  now expect done get_key\nclick spr_hall_key\n");
  AddAsset("assets/loop.play", "include loop.play");
  Start();
  EXPECT_THAT(ErrorOf("include " + PathOf("main.play")),
              AllOf(HasSubstr("inner/part.play:3: now expect done get_key: get_key is not done"),
                    HasSubstr("within reach:"), HasSubstr("spr_hall_key"), HasSubstr("main.play:2")));
  EXPECT_FALSE(player().Has("key"));
  EXPECT_THAT(ErrorOf("include " + PathOf("loop.play")), HasSubstr("without end"));
}

TEST_F(ScriptTest, AFaultOfTheGameFailsTheLineThatCausedIt) {
  Start();
  // The unknown name is reported without stopping the handler, so the throw is reached as well and
  // the one click has to tell of both.
  Object("obj_hall_door").OnPress([this] {
    Object("spr_misspelt").SetAlpha(1);
    throw std::runtime_error("the door broke");
  });
  EXPECT_THAT(ErrorOf("click obj_hall_door"), AllOf(HasSubstr("unknown_name: spr_misspelt"), HasSubstr("door broke")));
  EXPECT_EQ(ErrorOf("wait 1"), "no error");
  EXPECT_THAT(Ask("log"), HasSubstr(R"("kind":"script_error","text":"the door broke")"));
  // Reading the log empties it, so a second look finds nothing.
  EXPECT_EQ(Ask("log"), "[]");
  Take(Kind::ScriptError);
  Take(Kind::UnknownName);
}

TEST_F(ScriptTest, EveryLineGetsOneAnswerAndTimeRunsOnAcrossRestarts) {
  Start();
  const double start = player().Time();
  // Six lines with the blank one. The failed "now" line takes no time and ends at start + 2.5; the
  // wait after the restart ends at start + 3.5, so the clock is not set back.
  std::vector<Value> answers = Converse("wait 2.5\n\nnow click nothing\nrestart\nwait 1\ntargets");
  ASSERT_EQ(answers.size(), 6);
  EXPECT_EQ(answers[1]["ok"], Value(true));
  EXPECT_EQ(answers[2]["ok"], Value(false));
  EXPECT_NEAR(*answers[2]["time"].AsNumber(), start + 2.5, 0.001);
  EXPECT_NEAR(*answers[4]["time"].AsNumber(), start + 3.5, 0.001);
  EXPECT_TRUE(answers[5]["value"].AsList());
}

TEST_F(ScriptTest, RestartSavesAndKillDoesNot) {
  Start();
  // The pick-up is lost with the kill, so it is made again below, where the restart must keep it.
  // Both ways of leaving end in the menu, hence the Enter between them.
  Play("click spr_hall_key \n kill \n expect room rm_menu");
  EXPECT_FALSE(Try("now expect done get_key"));
  Enter("level1");
  Play("click spr_hall_key \n restart \n expect room rm_menu \n now expect done get_key");
}

TEST_F(ScriptTest, AGameThatHasQuitTakesNoInputUntilItIsLaunchedAgain) {
  Start();
  Object("obj_hall_door").OnPress([this] { engine().Quit(); });
  Play("click obj_hall_door");
  EXPECT_EQ(ErrorOf("click spr_hall_key"), "the game has closed");
  Play("restart \n expect room rm_menu");
}

TEST_F(ScriptTest, TypesAndTakesScreenshots) {
  AddRoom("rm_garden", R"(<edit name="ted_name" at="512 300" focus="1"/>)");
  plan.start_room = "rm_garden";
  Start();
  // Quotes keep the space and the # as text to type. The words are joined by a space, and the key
  // then takes off the last letter: "No. #1 Ann" becomes "No. #1 An".
  Play("type \"No. #1\" Ann \n key 8 \n now expect ted_name.text \"No. #1 An\" \n screenshot " + PathOf("shot.png"));
  EXPECT_GT(std::filesystem::file_size(PathOf("shot.png")), 0);
  EXPECT_THAT(ErrorOf("screenshot " + PathOf("no/folder.png")), Not("no error"));
}

}  // namespace
}  // namespace playtest
