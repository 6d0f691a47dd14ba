/*
 * Checks how the engine switches levels, multiplies time, exits, saves and reports exceptions, and
 * how keys and debug lines are passed on. The fixture hands itself to the engine as its Logic, so
 * the engine calls back into the overrides below. Those write to the shared notes or carry the
 * score, and a test then compares notes and faults in order. The Keyboard and Diagnostics tests
 * build their own Stage or Diagnostics instead.
 */
#include <stdexcept>

#include "host/bus.h"
#include "host/diagnostics.h"
#include "host/keyboard.h"
#include "host/messages.h"
#include "host/profiles.h"
#include "host/sound.h"
#include "host/stage_test.h"
#include "host/transporter.h"
#include "host/value.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its own logic, whose state is one number.
class EngineTest : public StageTest, public Logic {
 protected:
  EngineTest() {
    engine.Launch(*this);
    engine.profiles.Add("Ann");
    // Empties the notes, so that a test begins without anything written during the launch.
    TakeNotes();
  }

  void Start(const std::optional<std::string>& level, const std::optional<std::string>& param) override {
    EXPECT_TRUE(engine.IsLevelLoading());
    // An absent level or parameter is noted as a dash: a start with neither reads "start - -".
    notes.push_back("start " + level.value_or("-") + ' ' + param.value_or("-"));
    // Brings back the score that a switch has stored, by way of LoadState.
    engine.profiles.Load();
    if (param == "broken") scene.Load("assets/nowhere");
  }
  // The room must be gone by the time the level's end is told, or the note differs from what the
  // tests expect.
  void EndLevel() override { notes.emplace_back(scene["room"].Exists() ? "end, too early" : "end"); }
  bool HasLevel(const std::string& level) const override { return level == "cellar"; }
  std::optional<Value> SaveState() const override { return Value::Record{{"score", score}}; }
  bool LoadState(const Value& record) override {
    // Needs a record with a numeric score, as SaveState writes it; both results are dereferenced
    // unchecked.
    score = *record.Find("score")->AsNumber();
    return true;
  }
  bool SavesAtExit() const override { return in_game; }

  double score = 0;
  bool in_game = true;
};

TEST_F(EngineTest, ASwitchStoresAtOnceAndHappensAfterTheCallback) {
  Show(R"(<timer name="a"/><timer name="b"/>)");
  // Both timers hang on the interface layer, so they run although the level is paused further
  // down.
  scene["a"].AttachTo(INTERFACE_LAYER).StartTimer(1, [&] {
    score = 1;
    // Stores the score of 1. The 2 set afterwards is lost when Start loads the profile, and the
    // room still exists until this callback has returned.
    engine.SwitchLevel("cellar", "dark");
    score = 2;
    notes.emplace_back(scene["room"].Exists() ? "returns" : "gone");
  });
  // Due at the same moment as the first timer, but the switch drops it, so its note must not
  // appear.
  scene["b"].AttachTo(INTERFACE_LAYER).StartTimer(1, Note("old timer"));
  engine.sound.Play(Channel::Env, "wind", {.loop = true});
  scene.SetLevelPaused(true);
  engine.transporter.SetPaused(true);
  engine.Advance(2);

  EXPECT_THAT(notes, ElementsAre("returns", "end", "start cellar dark"));
  EXPECT_EQ(score, 1);
  EXPECT_FALSE(engine.IsLevelLoading() || engine.sound.IsPlaying("wind") || scene.LevelPaused());
  EXPECT_FALSE(engine.operations.Find("Note"));
  EXPECT_TRUE(scene[TRANSPORTER_LAYER].Active());
  // Touching the old room is now a fault, as for a name that the new level has never had.
  scene["room"].SetAlpha(1);
  EXPECT_THAT(faults, ElementsAre("room"));
}

TEST_F(EngineTest, ASwitchFromAPressEndsTheDragToo) {
  Show(R"(<area name="a" size="20" drag="stays"/>)");
  // The press would go on to start a drag, but the switch takes the area away first, so "drag" is
  // not noted.
  scene["a"].OnPress([&] { engine.SwitchLevel("cellar"); }).On(Event::DragStart, Note("drag"));
  Drag({0, 0}, {50, 50});
  EXPECT_THAT(notes, ElementsAre("end", "start cellar -"));
}

TEST_F(EngineTest, ASwitchToNowhereKeepsTheStateAndStartsTheMenu) {
  Lines lines;
  engine.diagnostics.Listen([&](const Diagnostics::Entry& entry) {
    // Lets errors through alone, so the debug line "small talk" must not show up beside the one
    // about the attic.
    if (entry.IsError()) lines.push_back(entry.text);
  });
  engine.diagnostics.Debug("small talk");
  score = 5;
  // HasLevel knows just the cellar. The score of 5 is stored, overwritten with 0 and loaded again
  // by the start without a level.
  engine.SwitchLevel("attic", "x");
  score = 0;
  engine.Advance(0.1);
  EXPECT_THAT(notes, ElementsAre("end", "start - -"));
  EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("attic")));
  EXPECT_EQ(score, 5);
  EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(EngineTest, ALevelWhoseDataIsWrongIsReportedAndEndsTheGame) {
  // The parameter makes Start load a file that does not exist. An exception there ends the game,
  // unlike one from a timer's callback.
  engine.SwitchLevel("cellar", "broken");
  engine.Advance(0.1);
  EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("assets/nowhere.xml")));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(EngineTest, TheSpeedUpMultipliesTheGamesTime) {
  const Object watch = scene.Create(Kind::Timer, "watch").StartStopwatch(0);
  // Two seconds at factor 5 and two at factor 1 make 10 + 2 = 12 on the stopwatch.
  for (const double factor : {5, 1}) {
    engine.SetSpeedUp(factor);
    engine.Advance(2);
  }
  EXPECT_NEAR(watch.Time(), 12, 1e-6);
}

TEST_F(EngineTest, ExitSendsTheClosingMessageThenSaves) {
  // Raises the score from 0 to 1 before it is saved. The second Exit must not send the message
  // again, or 2 could be saved; the 9 is replaced by loading.
  const Subscription closing = engine.bus.Subscribe<ApplicationClosing>([&] { ++score; });
  engine.Exit();
  engine.Exit();
  score = 9;
  engine.profiles.Load();
  EXPECT_EQ(score, 1);
}

TEST_F(EngineTest, ExitFromTheMenuSavesNothing) {
  in_game = false;
  engine.Exit();
  EXPECT_EQ(engine.profiles.Load(), Profiles::Loaded::Nothing);
}

TEST_F(EngineTest, AnExceptionIsReportedOnceAndTheGameGoesOn) {
  const Subscription handler = engine.bus.Subscribe<ScriptError>([&](const ScriptError& error) {
    notes.push_back(error.what);
    // The handler of the error report fails too. That becomes a fault of its own but is not sent
    // as another ScriptError, which would call this handler again.
    throw std::runtime_error("worse");
  });
  scene.Create(Kind::Timer, "a").StartTimer(1, [] { throw std::runtime_error("bad"); });
  scene.Create(Kind::Timer, "b").StartTimer(2, Note("goes on"));
  engine.Advance(3);
  EXPECT_THAT(notes, ElementsAre("bad", "goes on"));
  EXPECT_THAT(faults, ElementsAre("bad", "worse"));
  EXPECT_FALSE(engine.QuitRequested());
}

TEST(Keyboard, TypesIntoTheFocusedFieldThatTakesInput) {
  Stage stage;
  stage.Show(R"x(<edit name="name" max="4" focus="1" change="Note(change)" submit="Note(submit)"/>
                 <edit name="hidden" focus="1" visible="0"/>
                 <group input="0"><edit name="behind" focus="1" submit="Note(submit)"/></group>)x");
  Keyboard& keyboard = stage.engine.keyboard;
  // The line break is dropped and the text cut at four characters, not bytes: "Анну". The "!"
  // finds no room and changes nothing, and backspace leaves "Анн", so two changes are noted.
  keyboard.Type("Ан\nнушка");
  keyboard.Type("!");
  keyboard.Key(KEY_BACKSPACE);
  keyboard.Key(KEY_ENTER);
  EXPECT_EQ(stage.scene["name"].Text(), "Анн");
  EXPECT_THAT(stage.notes, ElementsAre("change name", "change name", "submit name"));
  EXPECT_THAT(stage.scene["hidden"].Text(), IsEmpty());
  EXPECT_THAT(stage.scene["behind"].Text(), IsEmpty());
}

TEST(Keyboard, ReportsCheatAndConsoleKeysInCheatBuildsOnly) {
  for (const bool cheats : {false, true}) {
    Stage stage({.cheats = cheats});
    std::string heard;
    Bus& bus = stage.engine.bus;
    const Subscription cheat =
        bus.Subscribe<CheatKey>([&](CheatKey key) { heard += " cheat" + std::to_string(key.code); });
    const Subscription console =
        bus.Subscribe<ConsoleKey>([&](ConsoleKey key) { heard += " console" + std::to_string(key.code); });
    const Subscription toggle = bus.Subscribe<ConsoleToggle>([&] { heard += " toggle"; });
    stage.engine.keyboard.Key(KEY_F1);
    // With Alt, F1 is the console toggle and reports neither a cheat nor a console key, while Alt
    // with Q still reports both.
    stage.engine.keyboard.Key(KEY_F1, /*alt=*/true);
    stage.engine.keyboard.Key('Q', /*alt=*/true);
    EXPECT_EQ(heard, cheats ? " cheat112 console112 toggle cheat81 console81" : "");
  }
}

TEST(Diagnostics, AReplacedDebugOutputTakesEveryDebugLineAndNoFault) {
  Diagnostics diagnostics;
  std::vector<std::string> heard;
  std::vector<std::string> replaced;
  diagnostics.Listen([&](const Diagnostics::Entry& entry) { heard.push_back(entry.text); });
  diagnostics.Debug("before");
  // From here on debug lines and errors go to the replacement instead of the listener, errors with
  // a prefix; a recorded fault still reaches the listener.
  diagnostics.ReplaceDebugOutput([&](const std::string& line) { replaced.push_back(line); });
  diagnostics.Debug("after");
  diagnostics.Error("no save");
  diagnostics.Record(Diagnostics::Kind::UnknownName, "spr_x");
  EXPECT_THAT(heard, ElementsAre("before", "spr_x"));
  EXPECT_THAT(replaced, ElementsAre("after", "ERROR: no save"));
}

}  // namespace
}  // namespace host
