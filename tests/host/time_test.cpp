/*
 * Moves the engine's clock by hand with `Advance` and checks what timers, tracks, sequences and
 * videos have done by then, in value and in order. Callbacks mostly write a word into the stage's
 * `notes`, which is then compared as a list. Where a table of cases plays on a stage, each case
 * makes a new one, so no case sees another's time; the `TEST_F` tests use the fixture's single
 * stage. A callback sees the scene as it stands at its own due time, even in the middle of a long
 * frame. The last tests ask the engine how long it may rest.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "host/bus.h"
#include "host/graph/looks.h"
#include "host/graph/track.h"
#include "host/messages.h"
#include "host/sound.h"
#include "host/stage_test.h"
#include "host/transporter.h"

namespace host {
namespace {

using enum Curve;
using testing::ElementsAre;
using testing::IsEmpty;
using TimeTest = StageTest;

constexpr double CLOSE = 1e-6;

TEST(Time, OneLongFrameEqualsManyShortOnes) {
  for (const int frames : {1, 7, 60, 1000}) {
    SCOPED_TRACE(frames);
    Stage stage;
    stage.Show(R"(<timer name="late"/><timer name="first"/><timer name="second"/><timer name="tick"/>
                  <group name="mover"/><anim name="anim" sequences="go:0.3"/>)");
    Scene& scene = stage.scene;
    const auto note = [&](const std::string& what) {
      // `what` is copied, since the argument is gone when the timer fires. The position of `mover`
      // tells at which moment the callback ran: it covers 500 in 0.5 s, so x 300 means 0.3 s,
      // whatever the length of the frame.
      return [&, what] {
        stage.notes.push_back(what + " at x " + std::to_string(std::lround(scene["mover"].Position().x)));
      };
    };
    scene["late"].StartTimer(1, note("late"));
    // In floating point 0.1 + 0.2 is a little more than 0.3, and yet this one is expected ahead of
    // the two of 0.3 that start after it: times so close count as the same, and the order of
    // starting decides.
    scene["first"].StartTimer(0.1 + 0.2, note("first"));
    scene["anim"].Play("go", note("anim"));
    scene["second"].StartTimer(0.3, note("second"));
    scene["mover"].AnimateTo(Property::X, 500, 0.5, Linear, note("mover"));
    int ticks = 0;
    // The timer starts itself again from its own callback. Each new start counts from the moment
    // the last one was due and not from the end of the frame: 76 * 0.013 = 0.988 fits into the
    // second, 77 * 0.013 = 1.001 does not, which leaves 0.001 to run.
    Callback tick = [&] { scene["tick"].StartTimer(0.013, [&] { ++ticks, tick(); }); };
    tick();

    for (int i = 0; i < frames; ++i) stage.engine.Advance(1.0 / frames);
    EXPECT_THAT(stage.notes,
                ElementsAre("first at x 300", "anim at x 300", "second at x 300", "mover at x 500", "late at x 500"));
    EXPECT_EQ(ticks, 76);
    EXPECT_NEAR(scene["tick"].Time(), 77 * 0.013 - 1, CLOSE);
  }
}

TEST_F(TimeTest, APeriodJustOverAFrameNeitherSkipsNorDrifts) {
  const Object timer = scene.Create(Kind::Timer, "timer");
  int ticks = 0;
  // The period is longer than a frame of 1/60 s by less than a billionth of a second. A timer that
  // waited for the next whole frame would fire at every second one, about 300 times instead of
  // 600.
  Callback tick = [&] { timer.StartTimer(0.0166666675, [&] { ++ticks, tick(); }); };
  tick();
  for (int frame = 0; frame < 600; ++frame) engine.Advance(1.0 / 60);
  EXPECT_NEAR(ticks, 600, 1);
}

TEST_F(TimeTest, AVeryShortTimerFiresOnceAFrame) {
  const Object timer = scene.Create(Kind::Timer, "timer");
  int turns = 0;
  // Unlike the 0.013 s timer above, one as short as this does not catch up within a frame: started
  // again from its callback, it waits for the next frame. Three frames make three turns, be they 1
  // s or 0.0001 s long, and a click, which passes no time, makes none.
  Callback loop = [&] { timer.StartTimer(0.001, [&] { ++turns, loop(); }); };
  loop();
  Click({0, 0});
  EXPECT_EQ(turns, 0);
  for (const double frame : {1.0, 0.0001, 0.016}) engine.Advance(frame);
  EXPECT_EQ(turns, 3);
}

TEST_F(TimeTest, TimersAreReplacedPausedAndResumed) {
  const Object timer = scene.Create(Kind::Timer, "timer").StartTimer(0.5, Note("old")).StartTimer(2, Note("new"));
  engine.Advance(0.5);
  timer.SetPlaying(false);
  engine.Advance(10);
  // 0.5 s of the 2 have run and the 10 paused ones do not count, which leaves 1.5.
  EXPECT_NEAR(timer.SetPlaying(true).Time(), 1.5, CLOSE);
  EXPECT_THAT(notes, IsEmpty());
  engine.Advance(1.5);
  timer.SetPlaying(true);
  engine.Advance(10);
  EXPECT_THAT(notes, ElementsAre("new"));
}

TEST(Time, WhatFreezesWhat) {
  // Each case runs 1 s, makes its change, runs 2 s, undoes what could stop a clock and runs 4 s.
  // What kept going has 7 s behind it, so the timer shows 10 - 7 = 3, x is 7 and the stopwatch
  // 107; what stood still has 5 s, which gives 5, 5 and 105. A stopwatch, unlike a timer, goes on
  // under an inactive or parked parent.
  const struct {
    const char* what;
    std::function<void(Scene&)> change;
    bool timer_runs;
    bool stopwatch_runs;
  } cases[] = {
      {"hidden", [](Scene& s) { s["room"].SetVisible(false).SetInput(false).SetAlpha(0); }, true, true},
      {"detached", [](Scene& s) { s["room"].Detach(); }, true, true},
      {"inactive parent", [](Scene& s) { s["room"].SetActive(false); }, false, true},
      {"parked", [](Scene& s) { s["room"].AttachTo(ROOM_HUB); }, false, true},
      {"inactive", [](Scene& s) { s["timer"].SetActive(false), s["watch"].SetActive(false); }, false, false},
      {"level paused", [](Scene& s) { s.SetLevelPaused(true); }, false, false},
      {"parked, level paused", [](Scene& s) { s["room"].AttachTo(ROOM_HUB), s.SetLevelPaused(true); }, false, false},
      {"interface, level paused", [](Scene& s) { s.SetLevelPaused(true), s["room"].AttachTo(INTERFACE_LAYER); }, true,
       true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stage stage;
    Scene& scene = stage.scene;
    stage.Show(R"(<timer name="timer"/><timer name="watch"/>)");
    scene["timer"].StartTimer(10, {}).AnimateTo(Property::X, 10, 10);
    scene["watch"].StartStopwatch(100);
    stage.engine.Advance(1);
    test.change(scene);
    stage.engine.Advance(2);

    scene.SetLevelPaused(false);
    for (const char* name : {"timer", "watch", "room"}) scene[name].SetActive(true);
    scene["room"].AttachTo(LEVEL_LAYER);
    stage.engine.Advance(4);
    EXPECT_NEAR(scene["timer"].Time(), test.timer_runs ? 3 : 5, CLOSE);
    EXPECT_NEAR(scene["timer"].Position().x, test.timer_runs ? 7 : 5, CLOSE);
    EXPECT_NEAR(scene["watch"].Time(), test.stopwatch_runs ? 107 : 105, CLOSE);
  }
}

TEST(Time, TracksFollowTheirKeys) {
  // A key's curve leads up to that key, so the `EaseIn` of a first key at 0 has no effect. A
  // quarter of the time from 0 to 100 gives 25 in a straight line, 100 * 0.25^2 = 6.25 easing in,
  // 100 * (1 - 0.75^2) = 43.75 easing out and 100 * (3 * 0.25^2 - 2 * 0.25^3) = 15.625 with both.
  // Before a late first key the object comes from where it stands: from 10 to 20, half way is 15.
  // A relative track adds to that place, 10 + 100 = 110.
  const struct {
    const char* what;
    std::vector<Key> keys;
    TrackMode mode;
    double time;
    double expected;
  } cases[] = {
      {"at once", {{0, Linear, 0}, {1, Linear, 100}}, {}, 0, 0},
      {"linear", {{0, EaseIn, 0}, {1, Linear, 100}}, {}, 0.25, 25},
      {"ease in", {{0, Linear, 0}, {1, EaseIn, 100}}, {}, 0.25, 6.25},
      {"ease out", {{0, Linear, 0}, {1, EaseOut, 100}}, {}, 0.25, 43.75},
      {"ease in and out", {{0, Linear, 0}, {1, EaseInOut, 100}}, {}, 0.25, 15.625},
      {"late first key", {{1, Linear, 20}, {2, Linear, 0}}, {}, 0.5, 15},
      {"loop", {{0, Linear, 0}, {1, Linear, 100}}, {.loop = true}, 3.25, 25},
      {"relative", {{0, Linear, 0}, {1, Linear, 100}}, {.relative = true}, 5, 110},
  };
  for (const auto& test : cases) {
    Stage stage;
    const Object object = stage.scene.Create(Kind::Group, "a").SetX(10).Animate(Property::X, test.keys, {}, test.mode);
    stage.engine.Advance(test.time);
    EXPECT_NEAR(object.Position().x, test.expected, CLOSE) << test.what;
  }
}

// A loop starts each turn where the remainder of the time by its length lies, to the last bit: the quick way to it
// must meet the remainder even on the very ends of turns and for times summed up from frames.
TEST(Time, ALoopTurnsExactlyAsTheRemainderOfItsTime) {
  for (const double length : {0.1, 1.0 / 3, 2.7, 7 * 0.013, 1e-3}) {
    const std::vector<Key> keys{{0, Linear, 3}, {length / 3, EaseInOut, -7}, {length, EaseOut, 3}};
    const Track looped(Property::X, keys, {.loop = true}, 0);
    const Track once(Property::X, keys, {}, 0);
    std::vector<double> times;
    double summed = 0;
    for (int frame = 0; frame < 2000; ++frame) times.push_back(summed += 1.0 / 60);
    for (int turns = 1; turns < 5000; turns += 7) {
      // `turns * length` is rounded, so the remainder there can be next to zero or next to a whole
      // length. The neighbours, one step of a double to either side, are tried as well.
      const double end = turns * length;
      times.insert(times.end(), {end, std::nextafter(end, 0.0), std::nextafter(end, 1e9)});
    }
    for (const double time : times) {
      ASSERT_EQ(looped.ValueAt(time), once.ValueAt(std::fmod(time, length))) << length << " at " << time;
    }
  }
}

TEST_F(TimeTest, ReplacingOrStoppingATrackDropsItsCallback) {
  const Object a = scene.Create(Kind::Group, "a");
  a.AnimateTo(Property::X, 1, 1, Linear, Note("replaced")).AnimateTo(Property::X, 0.3, 2, Linear, Note("x"));
  a.AnimateTo(Property::Y, 8, 1, Linear, Note("y")).SetY(100);
  a.AnimateTo(Property::Alpha, 0, 1, Linear, Note("stopped")).StopAnimation(Property::Alpha);
  for (int i = 0; i < 120; ++i) engine.Advance(1.0 / 60);
  EXPECT_THAT(notes, ElementsAre("y", "x"));
  // An exact comparison: a track that ends lands on the value of its last key itself, 0.3 here,
  // and not on a sum close to it.
  EXPECT_EQ(a.Position(), (Vec2{0.3, 8}));
  EXPECT_EQ(a.Alpha(), 1);
}

// Loops never end, so only objects with a track that does are asked when one falls due: an object goes from the one
// kind to the other as its tracks come and go, and out of both while its clock stands.
TEST_F(TimeTest, TracksEndOnTimeBesideLoopsAsTheirObjectsChange) {
  constexpr TrackMode LOOP{.loop = true};
  std::vector<std::pair<std::string, double>> ends;
  const auto end = [&](const std::string& what) { return [&, what] { ends.emplace_back(what, engine.Now()); }; };
  const std::vector<Key> swing{{0, Linear, 0}, {1, Linear, 5}};
  const Object looped = scene.Create(Kind::Group, "looped").Animate(Property::X, swing, {}, LOOP);
  const Object mixed = scene.Create(Kind::Group, "mixed").Animate(Property::X, swing, {}, LOOP);
  mixed.AnimateTo(Property::Y, 1, 1, Linear, end("mixed"));
  const Object frozen = scene.Create(Kind::Group, "frozen").AnimateTo(Property::X, 1, 2, Linear, end("frozen"));
  const Object stopped = scene.Create(Kind::Group, "stopped").Animate(Property::X, swing, {}, LOOP);
  // In order of time, as the loop below can only move the clock forward. `looped` gains a track
  // that ends, `stopped` trades its loop for one, and `frozen` stands from 0.5 to 1.5.
  const std::vector<std::pair<double, std::function<void()>>> changes{
      {0.5, [&] { looped.AnimateTo(Property::Alpha, 0, 1, Linear, end("looped")); }},
      {0.5, [&] { frozen.SetActive(false); }},
      {0.75, [&] { stopped.StopAnimation(Property::X).AnimateTo(Property::Y, 1, 0.5, Linear, end("stopped")); }},
      {1.5, [&] { frozen.SetActive(true); }},
      {2, [&] { mixed.AnimateTo(Property::Alpha, 0, 0.5, Linear, end("mixed again")); }},
  };
  for (const auto& [at, change] : changes) {
    while (engine.Now() < at - CLOSE) engine.Advance(1.0 / 60);
    change();
  }
  for (int frame = 0; frame < 120; ++frame) engine.Advance(1.0 / 60);
  // Start plus length: 0.75 + 0.5 = 1.25, 0.5 + 1 = 1.5, 2 + 0.5 = 2.5, and for `frozen` 2 s of
  // track and 1 s of standing still make 3.
  const std::vector<std::pair<std::string, double>> expected{
      {"mixed", 1}, {"stopped", 1.25}, {"looped", 1.5}, {"mixed again", 2.5}, {"frozen", 3}};
  ASSERT_EQ(ends.size(), expected.size());
  for (std::size_t index = 0; index < ends.size(); ++index) {
    EXPECT_EQ(ends[index].first, expected[index].first);
    EXPECT_NEAR(ends[index].second, expected[index].second, 1.0 / 60) << ends[index].first;
  }
  EXPECT_TRUE(looped.IsAnimating(Property::X) && mixed.IsAnimating(Property::X));
}

// A pair's halves go as two tracks would, of which the second, started last, has the callback.
TEST(Time, HalfOfAPairGoesOnWithoutTheOther) {
  // The change comes at 0.25 s, when the pair stands at 25, 50. The half that is left goes on to
  // its end, 100 or 200. The callback goes with y: it survives the stop of x, and is lost when y
  // is stopped or replaced.
  const struct {
    const char* what;
    std::function<void(const Object&, const Callback&)> change;
    Vec2 position;
    std::vector<std::string> notes;
  } cases[] = {
      {"x stopped", [](const Object& a, const Callback&) { a.StopAnimation(Property::X); }, {25, 200}, {"moved"}},
      {"y stopped", [](const Object& a, const Callback&) { a.StopAnimation(Property::Y); }, {100, 50}, {}},
      {"y replaced",
       [](const Object& a, const Callback& noted) { a.AnimateTo(Property::Y, 0, 0.25, Linear, noted); },
       {100, 0},
       {"y"}},
  };
  for (const auto& test : cases) {
    Stage stage;
    const Object a = stage.scene.Create(Kind::Group, "a");
    a.AnimateTo(Pair::Position, {100, 200}, 1, Linear, stage.Note("moved"));
    stage.engine.Advance(0.25);
    test.change(a, stage.Note("y"));
    stage.engine.Advance(1);
    EXPECT_THAT(a.Position(), IsAt(test.position.x, test.position.y)) << test.what;
    EXPECT_EQ(stage.notes, test.notes) << test.what;
    EXPECT_FALSE(a.IsAnimating(Property::X) || a.IsAnimating(Property::Y)) << test.what;
  }
}

TEST_F(TimeTest, ACallbackHasTheLastWordOverTracksThatEndWithIt) {
  const Object a = scene.Create(Kind::Group, "a");
  // Both tracks end at 0.5 s. The callback of the first sets the scale to 1, and the end value 0
  // of the second must not be written after it.
  a.AnimateTo(Property::Alpha, 0, 0.5, Linear, [&] { a.SetScale(1); }).AnimateTo(Pair::Scale, {0, 0}, 0.5);
  engine.Advance(1);
  EXPECT_THAT(a.Scale(), IsAt(1, 1));
}

// Between two frames no time passes, but what comes due meanwhile still happens before the input that follows. Each
// case sets up in one frame and brings it due after the next.
TEST(Time, WhatComesDueBetweenFramesHappensBeforeTheNextInput) {
  using Setup = std::function<void(Scene&, const Callback&)>;
  const struct {
    const char* what;
    Setup before;
    Setup make_due;
  } cases[] = {
      {"a track of no length", [](Scene&, const Callback&) {},
       [](Scene& scene, const Callback& ended) { scene["a"].AnimateTo(Property::Alpha, 0, 0, Linear, ended); }},
      {"a sequence put on its last frame", [](Scene& scene, const Callback& ended) { scene["anim"].Play("go", ended); },
       [](Scene& scene, const Callback&) { scene["anim"].SetFrame(LAST_FRAME); }},
      {"a sequence at its end that thaws",
       [](Scene& scene, const Callback& ended) {
         scene["frozen"].SetActive(false);
         scene["anim"].Play("go", ended).SetFrame(LAST_FRAME);
       },
       [](Scene& scene, const Callback&) { scene["frozen"].SetActive(true); }},
  };
  for (const auto& test : cases) {
    Stage stage;
    stage.Show(R"x(<area name="a" size="20 20" alpha="0" press="Note(press)"/>
                   <group name="frozen"><anim name="anim" sequences="go:3"/></group>)x");
    stage.pointer.Move({0, 0});
    test.before(stage.scene, stage.Note("ended"));
    stage.engine.Advance(1.0 / 60);
    test.make_due(stage.scene, stage.Note("ended"));
    // Bringing it due calls nothing at once; the press below does, ahead of its own effect.
    EXPECT_THAT(stage.notes, IsEmpty()) << test.what;
    stage.pointer.Press();
    EXPECT_THAT(stage.notes, ElementsAre("ended", "press a")) << test.what;
  }
}

TEST_F(TimeTest, TracksOfNoLengthCannotStopTime) {
  const Object a = scene.Create(Kind::Group, "a");
  // Starts a new track of no length whenever one ends. `Advance` has to return nevertheless, with
  // the clock 0.05 further on.
  Callback again = [&] { a.AnimateTo(Property::X, 0, 0, Linear, again); };
  again();
  engine.Advance(0.05);
  EXPECT_NEAR(engine.Now(), 0.05, CLOSE);
}

TEST_F(TimeTest, DeletingFromACallbackTakesThePendingOnesAlong) {
  Show(R"(<timer name="a"/><timer name="b"/>)");
  // The callback deletes its own timer while it runs and reads its captured string afterwards, so
  // the engine has to keep the callback alive until it returns. The string is too long for the
  // buffer inside a string object and lives on the heap, where a read after its release can be
  // noticed. `b`, due at the same moment, is deleted too and stays silent.
  scene["a"].StartTimer(1, [this, note = std::string(100, 'x')] {
    scene["room"].Delete();
    notes.push_back(note.substr(99));
  });
  scene["b"].StartTimer(1, Note("b"));
  engine.Advance(2);
  EXPECT_THAT(notes, ElementsAre("x"));
}

TEST_F(TimeTest, SequencesPlayAndHoldFrames) {
  Show(R"(<anim name="door" res="door" sequences="long:60">
            <sequence name="open" time="2" move="100 0" end_res="ajar"><tag name="knob" from="0 0" to="0 60"/></sequence>
            <sequence name="count" captions="0|1|2"/><group name="rider" tag="knob" at="5 0"/></anim>)");
  const Object door = scene["door"].Select("open");
  engine.Advance(1);
  EXPECT_EQ(door.Frame(), 0);

  door.Play("open", Note("opened"));
  // At 30 frames a second, 0.5 s is frame 15 of 60. A quarter of the tag's way from 0 to 60 is 15
  // too, to which the rider adds its own 5 across.
  engine.Advance(0.5);
  EXPECT_EQ(door.Frame(), 15);
  EXPECT_THAT(scene["rider"].StagePosition(), IsAt(5, 15));
  engine.Advance(5);
  EXPECT_THAT(notes, ElementsAre("opened"));
  EXPECT_EQ(door.Frame(), 59);

  door.Select("open").SetFrame(LAST_FRAME);
  EXPECT_THAT(Drawn().at(0).to_stage.origin, IsAt(100, 0));
  EXPECT_EQ(std::get<DrawPicture>(Drawn().at(0).what).picture->path, "ajar");
  EXPECT_EQ(door.Select("long").SetFrame(500).Frame(), 499);

  door.Play("count").SetFrame(1);
  engine.Advance(5);
  EXPECT_EQ(std::get<DrawPicture>(Drawn().at(0).what).picture->stand_in.caption, "1");
  EXPECT_THAT(faults, IsEmpty());
}

// An idle loop that a finished state left on its last frame plays again once it is set back to another frame; one that
// was paused stays where it is put.
TEST_F(TimeTest, ALoopParkedOnItsLastFramePlaysOnFromAnotherFrame) {
  Show(R"(<anim name="loop" playing="1"><sequence name="idle" time="1" loop="1"/></anim>
          <anim name="paused" playing="1"><sequence name="idle" time="1" loop="1"/></anim>)");
  // A second at 30 frames ends on frame 29. Put there, the loop counts as finished, not as paused:
  // setting another frame sets it going again, while the other one, stopped by `SetPlaying`, stays
  // on frame 0.
  const Object loop = scene["loop"].SetFrame(LAST_FRAME);
  const Object paused = scene["paused"].SetFrame(LAST_FRAME).SetPlaying(false);
  engine.Advance(0.5);
  EXPECT_EQ(loop.Frame(), 29);
  EXPECT_FALSE(loop.Playing());

  loop.SetFrame(0);
  paused.SetFrame(0);
  engine.Advance(0.5);
  EXPECT_TRUE(loop.Playing());
  EXPECT_EQ(loop.Frame(), 15);
  EXPECT_FALSE(paused.Playing());
  EXPECT_EQ(paused.Frame(), 0);
  engine.Advance(1);
  EXPECT_EQ(loop.Frame(), 15);
}

TEST_F(TimeTest, AnUnknownSequenceIsRecordedButStrandsNobody) {
  Show(R"(<anim name="door" sequences="open:1"/>)");
  // The fault names object and sequence, and the callback still runs, so that whoever waits for it
  // goes on.
  scene["door"].Play("shut", Note("ended"));
  engine.Advance(0.1);
  EXPECT_THAT(faults, ElementsAre("door: shut"));
  EXPECT_THAT(notes, ElementsAre("ended"));
}

TEST_F(TimeTest, AnAnimationMadeByCodeFindsTheSequencesOfItsResource) {
  Show(R"(<anim res="fx/hint" sequences="flash:2"/>)");
  scene.Create(Kind::Animation, "made").SetRes("fx/hint").Play("flash", Note("ended"));
  engine.Advance(1.9);
  EXPECT_THAT(notes, IsEmpty());
  engine.Advance(0.1);
  EXPECT_THAT(notes, ElementsAre("ended"));
}

TEST(Time, VideosSendSubtitlesAndEndOnlyWhenPlayedOut) {
  // At 2 s the second line replaces the first with no empty one between. It would last until 9,
  // but the film ends at 4 s, which clears it with an empty line before "end". A film cut short
  // after 1 s clears its line and leaves its callback uncalled; a paused one leaves the line
  // standing.
  const struct {
    const char* what;
    std::function<void(const Object&)> meanwhile;
    Stage::Lines expected;
  } cases[] = {
      {"played out", [](const Object&) {}, {"one", "two", "", "end"}},
      {"moved", [](const Object& v) { v.AttachTo(INTERFACE_LAYER); }, {"one", "two", "", "end"}},
      {"skipped", [](const Object& v) { v.StopPlaying().Detach(); }, {"one", ""}},
      {"detached", [](const Object& v) { v.Detach(); }, {"one", ""}},
      {"deleted", [](const Object& v) { v.Delete(); }, {"one", ""}},
      {"paused", [](const Object& v) { v.SetPlaying(false); }, {"one"}},
  };
  for (const auto& test : cases) {
    Stage stage;
    stage.Show(R"(<video name="film" time="4">
                    <subtitle at="0.5" until="2" text="one"/><subtitle at="2" until="9" text="two"/></video>)");
    const Subscription listener =
        stage.engine.bus.Subscribe<Subtitle>([&](const Subtitle& line) { stage.notes.push_back(line.text_id); });
    stage.scene["film"].PlayVideo(stage.Note("end"));
    stage.engine.Advance(1);
    EXPECT_EQ(stage.scene["film"].Frame(), 30);
    test.meanwhile(stage.scene["film"]);
    // Taking the whole room off the stage does not stop the film, though detaching the film itself
    // does.
    stage.scene["room"].Detach();
    stage.engine.Advance(10);
    EXPECT_EQ(stage.notes, test.expected) << test.what;
  }
}

// What the window may sleep through: each case stands one second in, unless it says otherwise, with its objects in a
// shown room.
TEST(Time, TheEngineForeseesItsNextChange) {
  constexpr double NEVER = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    const char* objects;
    std::function<void(Stage&)> start;
    // Seconds from the moment of asking: a timer of 2.5 s asked after 1 s gives 1.5. 0 asks for
    // the very next frame. A hidden track counts by its end alone, 3 - 1 = 2, and a hidden loop,
    // which has no end, gives `NEVER`.
    double expected;
    // The cases on the beat ask at 1.01 s, just past a beat, and expect the rest of the one that
    // has begun.
    double after = 1;
  } cases[] = {
      {"nothing under way", "<picture name='p'/><timer name='t'/>", [](Stage&) {}, NEVER},
      {"a timer", "<timer name='t'/>", [](Stage& s) { s.scene["t"].StartTimer(2.5, {}); }, 1.5},
      {"a timer in a hidden room", "<timer name='t'/>",
       [](Stage& s) { s.scene["t"].StartTimer(2.5, {}), s.scene["room"].SetVisible(false); }, 1.5},
      {"a very short timer, which waits for the next frame", "<timer name='t'/><timer name='u'/>",
       [](Stage& s) { s.scene["t"].StartTimer(0.5, [&s] { s.scene["u"].StartTimer(0.001, {}); }); }, 0},
      {"a stopwatch", "<timer name='t'/>", [](Stage& s) { s.scene["t"].StartStopwatch(); }, NEVER},
      {"a track", "<picture name='p'/>", [](Stage& s) { s.scene["p"].AnimateTo(Property::X, 9, 3); }, 0},
      {"a track that fades in from nothing", "<picture name='p' alpha='0'/>",
       [](Stage& s) { s.scene["p"].AnimateTo(Property::Alpha, 1, 3); }, 0},
      {"a track under a parent that is not drawn", "<group name='g' alpha='0'><picture name='p'/></group>",
       [](Stage& s) { s.scene["p"].AnimateTo(Property::X, 9, 3); }, 2},
      {"a track of a hidden object", "<picture name='p' visible='0'/>",
       [](Stage& s) { s.scene["p"].AnimateTo(Property::X, 9, 3); }, 2},
      {"a loop of a hidden object", "<picture name='p' visible='0'/>",
       [](Stage& s) {
         s.scene["p"].Animate(Property::X, {{0, {}, 0}, {1, {}, 9}}, {}, {.loop = true});
       },
       NEVER},
      {"a track of an object that is off the stage", "<picture name='p'/>",
       [](Stage& s) { s.scene["p"].Detach().AnimateTo(Property::X, 9, 3); }, 2},
      {"a track in an inactive room", "<picture name='p'/>",
       [](Stage& s) { s.scene["p"].AnimateTo(Property::X, 9, 3), s.scene["room"].SetActive(false); }, NEVER},
      {"a track that stands between two keys of the same value", "<picture name='p'/>",
       [](Stage& s) {
         s.scene["p"].Animate(Property::X, {{0.5, {}, 9}, {2, {}, 9}, {3, {}, 0}});
       },
       1},
      {"a pair that stands in one half only", "<picture name='p'/>",
       [](Stage& s) {
         // x stands between these keys while y goes from 0 to 5, and one moving half is enough.
         s.scene["p"].Animate(Pair::Position, {{0.5, {}, {9, 0}}, {2, {}, {9, 5}}});
       },
       0},
      {"a loop that blinks, on the beat", "<picture name='p'/>",
       [](Stage& s) {
         s.scene["p"].Animate(Property::Alpha, {{0, {}, 0}, {0.7, {}, 1}}, {}, {.loop = true});
       },
       AMBIENT_BEAT - 0.01, 1.01},
      {"a loop where it stands", "<picture name='p'/>",
       [](Stage& s) {
         // The value holds from 0 to 1.5 s of each turn, so after 1 s there is 0.5 left.
         s.scene["p"].Animate(Property::Alpha, {{0, {}, 1}, {1.5, {}, 1}, {2, {}, 0}}, {}, {.loop = true});
       },
       0.5},
      {"a sequence that swings", "<anim name='a' sequences='go:3:swing'/>", [](Stage& s) { s.scene["a"].Play("go"); },
       0},
      {"a loop of a sequence that pulses, on the beat",
       "<anim name='a'><sequence name='go' time='0.7' loop='1' motion='pulse'/></anim>",
       [](Stage& s) { s.scene["a"].Play("go"); }, AMBIENT_BEAT - 0.01, 1.01},
      {"a loop that set out between two beats, with particles: the next beat",
       "<anim name='a'><sequence name='go' time='0.7' loop='1' motion='pulse'/></anim><particles name='sparkles'/>",
       [](Stage& s) { s.engine.Advance(0.013), s.scene["a"].Play("go"); }, AMBIENT_BEAT - 0.01, 1.01 - 0.013},
      {"a sequence that shows nothing until its end", "<anim name='a' sequences='go:3'/>",
       [](Stage& s) { s.scene["a"].Play("go"); }, 2},
      {"a film's next subtitle", "<video name='v' time='4'><subtitle at='2.5' until='3' text='x'/></video>",
       [](Stage& s) { s.scene["v"].PlayVideo(); }, 1.5},
      {"particles, which move on in steps", "<particles name='sparkles'/>", [](Stage&) {}, AMBIENT_BEAT - 0.01, 1.01},
      {"hidden particles", "<particles name='sparkles' visible='0'/>", [](Stage&) {}, NEVER},
      {"particles in an inactive room", "<particles name='sparkles'/>",
       [](Stage& s) { s.scene["room"].SetActive(false); }, NEVER},
      {"the caret of a text that has the keyboard", "<edit name='e' focus='1'/>",
       [](Stage& s) { s.engine.Advance(0.2); }, 0.3},
      {"a sound without a file, which stands for one", "",
       [](Stage& s) { s.engine.sound.Play(Channel::Voice, "sounds/none"); }, 0.3, 0.2},
      {"a flight to a slot", "<picture name='p'/><group name='slot' at='500 500'/><timer name='t'/>",
       [](Stage& s) {
         s.scene["t"].StartTimer(0.9, [&s] { s.engine.transporter.SceneToSlot("p", "slot", false, {}); });
       },
       0},
      {"a level pause over a timer", "<timer name='t'/>",
       [](Stage& s) { s.scene["t"].StartTimer(2.5, {}), s.scene.SetLevelPaused(true); }, NEVER},
      {"twice the speed", "<timer name='t'/>",
       [](Stage& s) { s.scene["t"].StartTimer(2.5, {}), s.engine.SetSpeedUp(2); }, 0.25},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stage stage;
    stage.Show(test.objects);
    test.start(stage);
    stage.engine.Advance(test.after);
    // The answer is in real time: at twice the speed the first second has used up 2 of the timer's
    // 2.5 s, and the remaining 0.5 s pass in 0.25.
    const double due = stage.engine.TimeToNextChange();
    // Infinity minus infinity is not a number, so a comparison by distance would fail where both
    // agree.
    if (std::isinf(test.expected)) {
      EXPECT_EQ(due, test.expected);
    } else {
      EXPECT_NEAR(due, test.expected, CLOSE);
    }
  }
}

// A frame drawn only when the engine says that the next change is due, or at the display's pace while something
// changes, shows every change in time: no callback runs more than a frame before the frame that shows it.
TEST_F(TimeTest, WaitingUntilTheNextChangeMissesNothing) {
  constexpr double FRAME = 1.0 / 60;
  Show(R"(<timer name="one"/><timer name="two" visible="0"/><anim name="still" sequences="go:4.2"/>
          <video name="film" time="3"><subtitle at="1.1" until="2" text="x"/></video>
          <picture name="hidden" visible="0"/><picture name="mover"/><edit name="field" focus="1"/>)");
  std::vector<double> changes;
  const auto note = [&] { changes.push_back(engine.Now()); };
  const Subscription subtitles = engine.bus.Subscribe<Subtitle>([&](const Subtitle&) { note(); });
  scene["one"].StartTimer(0.7, note);
  scene["two"].StartTimer(2.3, [&] { note(), scene["mover"].AnimateTo(Property::X, 50, 0.4, Linear, note); });
  scene["still"].Play("go", note);
  scene["film"].PlayVideo(note);
  scene["hidden"].AnimateTo(Property::Y, 9, 5.5, Linear, note);
  engine.sound.Play(Channel::Sfx, "sounds/none", {.on_end = note});

  std::vector<double> frames;
  while (engine.Now() < 7) {
    // Waits until the next change, but at least a frame, and no longer than what is left of the 7
    // s, which also bounds an endless wait. While something moves on screen the answer is 0, and
    // the loop goes frame by frame.
    engine.Advance(std::max(FRAME, std::min(engine.TimeToNextChange(), 7 - engine.Now())));
    frames.push_back(engine.Now());
  }
  // Two timers, the sequence, the film, its subtitle shown and cleared, the tracks of `hidden` and
  // `mover`, and the sound.
  EXPECT_THAT(changes, testing::SizeIs(9));
  for (const double change : changes) {
    const auto shown = std::ranges::lower_bound(frames, change - CLOSE);
    ASSERT_NE(shown, frames.end()) << change;
    EXPECT_LT(*shown - change, FRAME + CLOSE) << change;
  }
  // Drawing at the display's pace throughout would take 7 * 60 = 420 frames.
  EXPECT_LT(frames.size(), 120) << "the waits are as long as they may be";
}

}  // namespace
}  // namespace host
