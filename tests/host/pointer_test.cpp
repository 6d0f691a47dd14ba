/*
 * Checks what the pointer finds on the stage and which events follow: hits, hover, clicks, drags
 * and drops, and the flights of the transporter. A test lays out areas whose handlers write "event
 * name" into the notes, then moves, presses and releases the pointer and compares the notes in
 * order. Many tests leave the pointer still and change the scene instead, because what it found is
 * kept from frame to frame and must be renewed at the right changes. The tables build a new Stage
 * for each case, so no hover or drag is carried over. Time passes only through Advance, often in
 * frames of a sixtieth of a second.
 */
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include "host/bus.h"
#include "host/graph/graph.h"
#include "host/inspector.h"
#include "host/messages.h"
#include "host/stage_test.h"
#include "host/transporter.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PointerTest = StageTest;
using TransporterTest = StageTest;

// Gives an area a handler for each of these nine events. The notes of a drag over another area are
// "over" and "off", so they cannot be mistaken for "enter" and "leave".
const std::string NOTES_ALL = R"x(press="Note(press)" release="Note(release)" enter="Note(enter)" leave="Note(leave)"
    drag_start="Note(start)" drag_move="Note(move)" drop="Note(drop)" drag_enter="Note(over)" drag_leave="Note(off)")x";

// The hit test and the inspector must agree, so one table serves both.
TEST(Pointer, HitsTheTopmostAreaOrSaysWhyNot) {
  // The room is moved to (100, 100), so an object at its origin lies under the point. In the case
  // with the angle, the middle of the rectangle, (0, 50), is turned to (50, 0), and the position
  // of -50 brings it back to that point. Alpha 0, a mirrored scale and an inactive group do not
  // prevent a hit.
  const struct {
    const char* objects;
    const char* obstacle;  // Empty when "it" is hit at (100, 100).
  } cases[] = {
      {R"(<area name="it" size="20" alpha="0"/>)", ""},
      {R"(<group active="0"><area name="it" size="20"/></group>)", ""},
      {R"(<area name="it" size="20" scale="-1 1"/>)", ""},
      {R"(<area name="it" rect="-5 40 10 20" at="-50 0" angle="1.5708"/>)", ""},
      {R"(<group name="it" rect="-5 -5 10 10"/>)", ""},
      {R"(<text name="it" text="word" solid="1"/>)", ""},
      {R"(<area name="it" size="20"/><decor emoji="x"/><text text="word"/><group size="99"/>)", ""},
      {R"(<decor emoji="x"><area name="it" size="20"/></decor>)", ""},
      {"", "is missing"},
      {R"(<group name="it" size="20"/>)", "has no area"},
      {R"(<area name="it" size="20" scale="0"/>)", "has no area"},
      {R"(<area name="it" size="20" visible="0"/>)", "is hidden"},
      {R"(<group name="g" visible="0"><area name="it" size="20"/></group>)", "is hidden by g"},
      {R"(<area name="it" size="20" input="0"/>)", "takes no input"},
      {R"(<group name="g" input="0"><area name="it" size="20"/></group>)", "takes no input, because g takes none"},
      {R"(<area name="lid" size="20" depth="1"/><area name="it" size="20"/>)", "is covered by lid"},
      {R"(<group clip="50 50 9 9"><area name="it" size="20"/></group>)", "is clipped away"},
      {R"(<area name="it" size="20" at="0 -900"/>)", "lies outside the window"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.objects);
    Stage stage;
    stage.Show(test.objects);
    stage.scene["room"].SetPosition({100, 100});
    // The hit test and the obstacle are held against the same entry: "it" must be hit exactly when
    // the entry names no obstacle.
    EXPECT_EQ(stage.pointer.HitTest({100, 100}) == "it", *test.obstacle == '\0');
    EXPECT_EQ(Inspector(stage.engine).FindHitSpot("it").obstacle, test.obstacle);
    // Looking for an object that is missing must not be recorded as a fault.
    EXPECT_THAT(stage.faults, IsEmpty());
  }
}

TEST_F(PointerTest, TheInspectorFindsTheRimOfWhatIsMostlyCovered) {
  // "inner" covers x from 150 to 250 and "lid" from 140 to 240, so a rim 10 wide is left to hit.
  // "under" lies wholly beneath the lid.
  Show(
      R"(<group name="it"><area name="inner" at="200 200" size="100"/></group><area name="under" at="200 200" size="9"/>
          <area name="lid" at="190 200" size="100" drag="stays"/>)");
  const Inspector inspector(engine);
  // The spot asked for a group is one on an area within it. It is checked by giving it back to the
  // pointer.
  EXPECT_EQ(pointer.HitTest(inspector.FindHitSpot("it").point.value()), "inner");
  EXPECT_THAT(inspector.Targets(), ElementsAre(testing::Field(&Inspector::Target::name, "lid"),
                                               testing::Field(&Inspector::Target::name, "inner")));
  // A shown spot does not have to be free: this one is the middle of "under", covered by the lid.
  EXPECT_THAT(inspector.FindShownSpot("under").point.value(), IsAt(200, 200));

  // Parking the room takes everything in it off the stage, and the obstacle names where it hangs.
  scene["room"].AttachTo(ROOM_HUB);
  EXPECT_EQ(inspector.FindHitSpot("it").obstacle, "is off stage, under room_hub");
  EXPECT_EQ(pointer.HitTest({200, 200}), "");
}

TEST_F(PointerTest, NothingBubblesAndNothingIsCaptured) {
  Show("<area name='a' size='100' " + NOTES_ALL + "><area name='mute' size='10'/></area>" +
       "<area name='b' at='200 0' size='100' " + NOTES_ALL + "/>");
  // "mute" has no handlers but is what the click hits, so "a" around it hears nothing.
  Click({0, 0});
  EXPECT_THAT(notes, IsEmpty());
  Drag({30, 0}, {200, 0});
  // The release goes to the area under the pointer at that moment, "b", and not to "a", which had
  // the press. Without a drag mode no drag notes come.
  EXPECT_THAT(notes, ElementsAre("enter a", "press a", "leave a", "enter b", "release b"));
}

// The game hears of a press before what is under the pointer does, as it hears of any input: a handler that fails is
// reported, and the press still reaches its object.
TEST_F(PointerTest, APressIsToldBeforeItsObjectHearsOfIt) {
  Show("<area name='a' size='100' " + NOTES_ALL + "/>");
  // Notes first and throws afterwards: the notes show the order, the fault shows that the
  // exception was caught, and "press a" shows that the press went on.
  const Subscription told = engine.bus.Subscribe<PointerPressed>([this] {
    notes.push_back("told");
    throw std::runtime_error("the press's listener failed");
  });
  Click({0, 0});
  EXPECT_THAT(notes, ElementsAre("enter a", "told", "press a", "release a"));
  EXPECT_THAT(faults, ElementsAre("the press's listener failed"));
}

// A mouse may give the press and the release in one frame, or with frames between them: either way a press acts on one
// thing, and what the press uncovers under a still pointer takes nothing from that click.
// The press closes the window in its handler, or sets going what closes it once the handler has returned, as a fade
// of no length does; either way the window is gone when the release comes.
TEST(Pointer, WhatAPressUncoversTakesNothingFromTheSameClick) {
  const struct {
    const char* what;
    std::function<void(Scene&)> close;
  } closings[] = {
      {"hidden", [](Scene& scene) { scene["window"].SetVisible(false); }},
      {"deleted", [](Scene& scene) { scene["window"].Delete(); }},
      {"without input", [](Scene& scene) { scene["window"].SetInput(false); }},
      {"moved away", [](Scene& scene) { scene["window"].SetX(500); }},
  };
  // Each way of closing is tried from within the press handler and after it, with no frame, one or
  // 20 frames before the release.
  for (const bool in_the_handler : {true, false}) {
    for (const double frames_between : {0, 1, 20}) {
      for (const auto& closing : closings) {
        SCOPED_TRACE(closing.what + std::string(in_the_handler ? " in the handler" : " after it") +
                     ", with frames between: " + std::to_string(frames_between));
        Stage stage;
        stage.Show("<area name='under' size='50' " + NOTES_ALL + "/><area name='window' size='80' depth='1' " +
                   NOTES_ALL + "/>");
        // Replaces the press handler that the markup gave the window, so it writes the note
        // itself.
        stage.scene["window"].OnPress([&] {
          stage.notes.push_back("press window");
          if (in_the_handler) return closing.close(stage.scene);
          // An animation of no length closes the window by its end callback instead of within the
          // handler.
          stage.scene["window"].AnimateTo(Property::Alpha, 0, 0, {}, [&] { closing.close(stage.scene); });
        });
        const auto click = [&] {
          stage.pointer.Move({10, 10});
          stage.pointer.Press();
          for (int frame = 0; frame < frames_between; ++frame) stage.engine.Advance(1.0 / 60);
          stage.pointer.Release();
          stage.engine.Advance(1.0 / 60);
        };
        click();
        // No release is noted, neither by the window, which is gone, nor by "under", which did not
        // have the press. The hover still moves on.
        EXPECT_THAT(stage.TakeNotes(), ElementsAre("enter window", "press window", "leave window", "enter under"));
        // The next click is a new one and belongs to "under" as a whole. No enter is noted again,
        // as the pointer is already over it.
        click();
        EXPECT_THAT(stage.notes, ElementsAre("press under", "release under"));
      }
    }
  }
}

TEST_F(PointerTest, HoverFollowsTheScene) {
  Show("<area name='a' size='100' visible='0' " + NOTES_ALL + "/>");
  // Finds nothing, as the area is still hidden.
  pointer.Move({0, 0});
  scene["a"].SetVisible(true);
  // No frame has passed since the area was shown, so the press itself must look again, and it
  // notes the enter before the press.
  pointer.Press();
  scene["a"].SetInput(false);
  // The lost input is noticed at the next frame, without a move of the pointer.
  engine.Advance(0.1);
  EXPECT_THAT(notes, ElementsAre("enter a", "press a", "leave a"));
}

// The pointer keeps what it found only as long as nothing could have moved it: each of these takes the area away from
// under a pointer that stands still.
TEST(Pointer, HoverFollowsWhatMovesUnderAStillPointer) {
  const struct {
    const char* what;
    const char* objects;
    std::function<void(Scene&)> change;
  } cases[] = {
      {"its track", "<area name='a' size='20'/>", [](Scene& scene) { scene["a"].AnimateTo(Property::X, 50, 0.2); }},
      {"a parent's track", "<group name='p'><area name='a' size='20'/></group>",
       [](Scene& scene) {
         // The first key comes at 0.1 seconds and the track moves to 50 after it, so the pointer
         // must go on looking beyond the start of a track.
         scene["p"].Animate(Property::Y, {{0.1, Curve::Linear, 0}, {0.2, Curve::Linear, 50}});
       }},
      {"a parent's sequence", "<anim name='p' sequences='go:1:bob'><area name='a' size='20'/></anim>",
       [](Scene& scene) { scene["p"].Play("go"); }},
      {"a grandparent's sequence",
       "<anim name='g' sequences='go:1:bob'><group name='p'><area name='a' size='20'/></group></anim>",
       [](Scene& scene) { scene["g"].Play("go"); }},
      {"its own sequence", "<anim name='a' size='20' solid='1' sequences='go:1:bob'/>",
       [](Scene& scene) { scene["a"].Play("go"); }},
      {"a timer's callback", "<timer name='t'/><area name='a' size='20'/>",
       [](Scene& scene) { scene["t"].StartTimer(0.1, [&scene] { scene["a"].SetScale(0.1); }); }},
      {"a move to another layer", "<area name='a' size='20'/>",
       [](Scene& scene) { scene["a"].AttachTo(APPLICATION_LAYER); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stage stage;
    stage.Show(test.objects);
    stage.scene["room"].SetPosition({100, 100});
    stage.scene["a"].On(Event::Enter, stage.Note("enter")).On(Event::Leave, stage.Note("leave"));
    // The area reaches from 90 to 110 in y, so the pointer stands just 2 from its lower edge and a
    // small movement takes the area away.
    stage.pointer.Move({100, 108});
    stage.engine.Advance(1.0 / 60);
    // Follows a frame in which the pointer has already found the area, so the change has to undo a
    // result that was kept.
    test.change(stage.scene);
    // Half a second, long enough for the tracks of 0.2 seconds and the timer to end.
    for (int frame = 0; frame < 30; ++frame) stage.engine.Advance(1.0 / 60);
    EXPECT_THAT(stage.notes, ElementsAre("enter", "leave"));
  }
}

// The pointer keeps the areas that it can reach from one frame to the next. Under a pointer that stands still, each of
// these changes what it stands over, and the next frame must find that out.
TEST(Pointer, AStillPointerFindsWhatComesGoesOrRestacksUnderIt) {
  const std::string notes = R"x(enter="Note(enter)" leave="Note(leave)")x";
  // The pointer stands 10 to the right of and 10 below the middle of "top", which reaches 20 each
  // way. At this size it reaches only 2.
  static constexpr Vec2 SMALL{4, 4};
  static constexpr Rect CORNER{0, 0, 10, 10};
  // Begins 100 away from the middle, well clear of the pointer.
  static constexpr Rect ASIDE{100, 100, 10, 10};
  // The defaults describe the usual case: "top" is changed, the pointer leaves it and finds "low"
  // beneath. Entries name what differs from that.
  const struct {
    const char* what;
    std::function<void(Object)> change;
    const char* object = "top";    // What is changed.
    const char* now_over = "low";  // What the pointer enters instead of "top".
    bool left = true;              // Whether "top" is told; also when it has gone, with the handlers it had.
    std::function<void(Scene&)> before = [](Scene&) {};  // In the same frame.
  } cases[] = {
      {"moved away", [](Object top) { top.SetX(200); }},
      {"moved away after one above has moved", [](Object top) { top.SetX(200); }, "top", "low", true,
       [](Scene& scene) { scene["label"].SetX(91); }},
      {"moved away after more moves than are logged", [](Object top) { top.SetX(200); }, "top", "low", true,
       [](Scene& scene) {
         // Alternates between 0 and 1, so that each call after the first really moves "low". It
         // stays under the pointer throughout, as it reaches 50 each way.
         for (int move = 0; move < 5000; ++move) scene["low"].SetX(move % 2);
       }},
      {"moved away by its track, which moves it in steps", [](Object top) { top.AnimateTo(Property::X, 200, 0.02); }},
      {"shrunk to nothing", [](Object top) { top.SetScale(0); }},
      {"resized", [](Object top) { top.SetSize(SMALL); }},
      {"cropped", [](Object top) { top.SetCrop(CORNER); }},
      {"its input rectangle moved", [](Object top) { top.SetInputRect(ASIDE); }},
      {"hidden", [](Object top) { top.SetVisible(false); }},
      {"its holder hidden", [](Object holder) { holder.SetVisible(false); }, "holder"},
      {"without input", [](Object top) { top.SetInput(false); }},
      {"deleted", [](Object top) { top.Delete(); }},
      {"its holder deleted", [](Object holder) { holder.Delete(); }, "holder"},
      {"its holder detached", [](Object holder) { holder.Detach(); }, "holder"},
      {"a text above grown", [](Object label) { label.SetText("a line long enough to reach"); }, "label", "label"},
      {"the low one raised", [](Object low) { low.SetDepth(1); }, "low"},
      {"the low one attached again, above", [](Object low) { low.AttachTo("room"); }, "low"},
      {"a hidden one shown", [](Object cover) { cover.SetVisible(true); }, "cover", "cover"},
      {"one without input given it", [](Object glass) { glass.SetInput(true); }, "glass", "glass"},
      {"a copy put above", [](Object low) { low.Clone("_copy").AttachTo("room"); }, "low", "low_copy"},
      {"a group without an area given an input rectangle",
       [](Object mark) {
         // The group had no area of its own until now. The rectangle reaches 50 each way and lies
         // over the others, so the group itself is entered.
         mark.SetInputRect({-50, -50, 100, 100});
       },
       "mark", "mark"},
      {"the low one attached into a group above, which had no area", [](Object low) { low.AttachTo("mark"); }, "low"},
      {"moved away as a picture without an area goes and comes above", [](Object top) { top.SetX(200); }, "top", "low",
       true,
       [](Scene& scene) {
         // Changes an object without an area in several ways in one frame and deletes it; the move
         // of "top" in the same frame must not be missed among them.
         scene["frame"].AttachTo("mark").SetVisible(false).SetRes("assets/other");
         scene["frame"].AttachTo("room");
         scene["frame"].Delete();
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stage stage;
    // Stacked from the bottom: "low", "top" in its holder, a short text off to the right, a hidden
    // area, one without input and a group without an area. The last four can be hit once a case
    // changes them.
    stage.Show("<area name='low' size='100' " + notes + "/><group name='holder'><area name='top' size='40' " + notes +
               "/></group><edit name='label' at='90 0' text='i' " + notes + "/><area name='cover' size='40' " +
               "visible='0' " + notes + "/><area name='glass' size='40' input='0' " + notes + "/><group name='mark' " +
               notes + "><decor name='frame' size='40'/></group>");
    stage.scene["room"].SetPosition({100, 100});
    // With the room at (100, 100) this is (10, 10) within it, where both "low" and "top" lie and
    // "top" is hit.
    stage.pointer.Move({110, 110});
    stage.engine.Advance(1.0 / 60);
    EXPECT_THAT(stage.TakeNotes(), ElementsAre("enter top"));
    // No frame passes between this and the change below, so the pointer has to find the outcome of
    // both at once.
    test.before(stage.scene);
    test.change(stage.scene[test.object]);
    stage.engine.Advance(1.0 / 60);
    Stage::Lines expected{std::string("enter ") + test.now_over};
    // The leave of the old object comes before the enter of the new one.
    if (test.left) expected.insert(expected.begin(), "leave top");
    EXPECT_THAT(stage.notes, testing::ElementsAreArray(expected));
  }
}

// What goes from under a still pointer takes what its enter showed with it, also where nothing lies beneath: its leave
// comes, as it stood when the pointer entered, and only once.
TEST(Pointer, WhatIsDeletedUnderAStillPointerIsLeft) {
  Stage stage;
  stage.Show(R"x(<area name='a' size='40' enter="Note(enter)" leave="Note(leave)"/>)x");
  stage.scene["room"].SetPosition({100, 100});
  stage.pointer.Move({110, 110});
  stage.engine.Advance(1.0 / 60);
  stage.scene["a"].Delete();
  // Several frames and a later move, so that a leave repeated by either would show in the notes.
  for (int frame = 0; frame < 3; ++frame) stage.engine.Advance(1.0 / 60);
  stage.pointer.Move({112, 110});
  EXPECT_THAT(stage.notes, ElementsAre("enter a", "leave a"));
}

// A change where nothing has an area, whatever its flags, cannot change what the pointer finds: the pointer keeps its
// areas across it, rather than walk the whole stage again. Anything else that changes lets them go.
TEST(Pointer, KeepsItsAreasAcrossChangesWhereNothingHasAnArea) {
  // The last field says whether the graph's revision stays the same across the change, which is
  // how keeping the areas shows here.
  const struct {
    const char* what;
    std::function<void(Scene&)> change;
    bool keeps;
  } cases[] = {
      {"a picture without an area attached elsewhere", [](Scene& scene) { scene["frame"].AttachTo("room"); }, true},
      {"a group of such pictures hidden", [](Scene& scene) { scene["frames"].SetVisible(false); }, true},
      {"a text given other words", [](Scene& scene) { scene["caption"].SetText("other words"); }, true},
      {"a picture without an area deleted", [](Scene& scene) { scene["frame"].Delete(); }, true},
      {"an object made, unattached", [](Scene& scene) { scene.Create(Kind::Picture, "new"); }, true},
      {"a picture without an area given another", [](Scene& scene) { scene["frame"].SetRes("assets/other"); }, true},
      {"a group of such pictures given an area",
       [](Scene& scene) {
         // From here on the group can be hit, so the areas found before no longer suffice.
         scene["frames"].SetInputRect({0, 0, 9, 9});
       },
       false},
      {"an area attached into that group", [](Scene& scene) { scene["it"].AttachTo("frames"); }, false},
      {"an area made inactive, which the pointer still finds", [](Scene& scene) { scene["it"].SetActive(false); },
       true},
      {"an area hidden", [](Scene& scene) { scene["it"].SetVisible(false); }, false},
      {"an area deleted", [](Scene& scene) { scene["it"].Delete(); }, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stage stage;
    stage.Show(R"(<area name="it" size="20"/><group name="frames"><decor name="frame" size="40"/></group>
                  <text name="caption" text="words"/>)");
    stage.pointer.Move({5, 5});
    stage.engine.Advance(1.0 / 60);
    // Read after a frame in which the pointer has looked, so that what differs later comes from
    // the change alone.
    const std::uint64_t revision = stage.scene.graph().Revision();
    test.change(stage.scene);
    // Compared without a frame in between, so the change itself must have raised the revision or
    // left it.
    EXPECT_EQ(stage.scene.graph().Revision() == revision, test.keeps);
  }
}

// What the pointer cannot reach may move without the pointer looking again, until it can be reached: then it is found
// where it stands, or where its track takes it on from there.
TEST(Pointer, WhatMovedOutOfReachIsFoundWhereItStandsOnceReachable) {
  const struct {
    const char* what;
    const char* objects;
    std::function<void(Scene&)> make_reachable;
  } cases[] = {
      {"hidden", "<area name='a' size='20' visible='0'/>", [](Scene& scene) { scene["a"].SetVisible(true); }},
      {"hidden parent", "<group name='p' visible='0'><area name='a' size='20'/></group>",
       [](Scene& scene) { scene["p"].SetVisible(true); }},
      {"without input", "<area name='a' size='20' input='0'/>", [](Scene& scene) { scene["a"].SetInput(true); }},
  };
  for (const auto& test : cases) {
    // The track takes 0.2 seconds. After 30 frames it has ended, at x = 50; after 6 frames, 0.1
    // seconds, it is halfway. In the third run the area becomes reachable while inactive and goes
    // on afterwards.
    for (const auto& [frames_out_of_reach, stands] : {std::pair{30, false}, {6, false}, {6, true}}) {
      SCOPED_TRACE(test.what + std::string(", frames out of reach: ") + std::to_string(frames_out_of_reach) +
                   (stands ? ", made reachable while its clock stands" : ""));
      Stage stage;
      stage.Show(test.objects);
      stage.scene["room"].SetPosition({100, 100});
      stage.scene["a"].On(Event::Enter, stage.Note("enter"));
      // Stands where the track ends: at x = 50 the area reaches from 140 to 160, while at its
      // start it ends at 110.
      stage.pointer.Move({150, 108});
      stage.engine.Advance(1.0 / 60);
      stage.scene["a"].AnimateTo(Property::X, 50, 0.2);
      for (int frame = 0; frame < frames_out_of_reach; ++frame) stage.engine.Advance(1.0 / 60);
      // The area moves on while it is out of reach, but it must not be entered.
      EXPECT_THAT(stage.notes, IsEmpty());
      // Stops the object's clock, so that it does not move in the frame in which it becomes
      // reachable.
      if (stands) stage.scene["a"].SetActive(false);
      test.make_reachable(stage.scene);
      if (stands) {
        // Lets the pointer look once while the area stands halfway. It must not take that place
        // for the final one.
        stage.engine.Advance(1.0 / 60);
        stage.scene["a"].SetActive(true);
      }
      // Leaves time for the rest of the track, so the area is entered in each of the runs, and
      // once.
      for (int frame = 0; frame < 30; ++frame) stage.engine.Advance(1.0 / 60);
      EXPECT_THAT(stage.notes, ElementsAre("enter"));
    }
  }
}

// When things have only moved, only what lies below them is placed again; what they carry, or what time moves from then
// on, is found where it stands, and so is what stayed.
TEST(Pointer, WhatAMoveCarriesIsFoundWhereItStands) {
  // The spots lie 25 to the right of where the areas stand at first. An area reaches 10 each way,
  // so it is found only after it has been carried there.
  const struct {
    const char* what;
    std::function<void(Scene&)> change;
    Vec2 spot;
    const char* found;
  } cases[] = {
      {"a moved parent", [](Scene& scene) { scene["p"].SetX(25); }, {125, 100}, "a"},
      {"a moved grandparent", [](Scene& scene) { scene["g"].SetX(25); }, {125, 100}, "a"},
      {"a loop that plays on from its last frame",
       [](Scene& scene) { scene["loop"].SetFrame(0); },
       {125, 300},
       "carried"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Stage stage;
    stage.Show(R"(<group name="g"><group name="p"><area name="a" size="20"/></group></group>
                  <area name="stays" at="0 100" size="20"/>
                  <anim name="loop" at="0 200" playing="1"><sequence name="idle" time="1" loop="1" move="50 0"/>
                    <area name="carried" size="20"/></anim>)");
    stage.scene["room"].SetPosition({100, 100});
    // Holds the loop at its end, where the move of 50 puts "carried" at x = 150, clear of the
    // pointer at 125.
    stage.scene["loop"].SetFrame(LAST_FRAME);
    // The note is the area's own name, so it tells which one was entered.
    for (const std::string area : {"a", "stays", "carried"}) stage.scene[area].On(Event::Enter, stage.Note(area));
    stage.pointer.Move(test.spot);
    stage.engine.Advance(1.0 / 60);
    stage.scene["stays"].SetX(1);  // A move that places everything, from which the next one can start.
    stage.engine.Advance(1.0 / 60);
    EXPECT_THAT(stage.notes, IsEmpty());
    test.change(stage.scene);
    // Half a second takes a loop of one second, set to frame 0, to half of its 50, which is x =
    // 125 on the stage.
    for (int frame = 0; frame < 30; ++frame) stage.engine.Advance(1.0 / 60);
    // "stays" was not touched by the change, and it must still be found at x = 101, where it was
    // put before.
    stage.pointer.Move({100, 200});
    EXPECT_THAT(stage.notes, ElementsAre(test.found, "stays"));
  }
}

TEST_F(PointerTest, DragsWithTheButtonHeldOrByTwoClicks) {
  Show("<area name='tool' size='50' drag='returns' " + NOTES_ALL + "/><area name='lock' at='200 0' size='50' " +
       NOTES_ALL + "/>");
  Drag({0, 0}, {200, 0});
  // While a thing is dragged, what lies beneath gets "over" instead of "enter". After the drop the
  // tool goes back to its place, so the hover changes from "tool" to "lock".
  EXPECT_THAT(TakeNotes(), ElementsAre("enter tool", "press tool", "start tool", "move tool", "over lock", "drop tool",
                                       "leave tool", "enter lock"));
  // A click without a move takes the tool up, and it stays taken up with no button held.
  Click({0, 0});
  EXPECT_EQ(pointer.Dragged(), "tool");
  TakeNotes();
  pointer.Move({200, 0});
  // Taking the input away during a drag does not end it: the moves below are still told to the
  // tool.
  scene["tool"].SetInput(false);
  pointer.Move({100, 0});
  Click({200, 0});
  // The second click is used up by the drop, so "lock" is told of neither a press nor a release.
  EXPECT_THAT(notes, ElementsAre("move tool", "over lock", "move tool", "off lock", "move tool", "over lock",
                                 "drop tool", "leave tool", "enter lock"));
}

// A player who clicks a thing up and then drags it with the button held carries it on: a press where it was taken up
// puts it down only at its release, wherever the pointer is by then. A second click in place puts it down there.
TEST_F(PointerTest, AThingClickedUpIsCarriedOnByAPressWhereItWasTaken) {
  Show("<area name='tool' size='50' drag='returns' " + NOTES_ALL + "/><area name='lock' at='200 0' size='50' " +
       NOTES_ALL + "/>");
  const Object tool = scene["tool"];
  // A value that no drop here gives, so that a missing drop shows.
  Vec2 at_drop{-1, -1};
  tool.On(Event::Drop, [&] {
    // Replaces the drop handler from the markup, so the note is written by hand, together with the
    // place at that moment.
    notes.push_back("drop tool");
    at_drop = tool.StagePosition();
  });
  Click({0, 0});
  TakeNotes();
  // Pressed where the tool was taken up: it must neither be dropped nor be taken up anew.
  pointer.Press();
  EXPECT_EQ(pointer.Dragged(), "tool");
  pointer.Move({100, 0});
  pointer.Move({200, 0});
  // The pointer has moved with the button held, and there is still no drop until the release.
  EXPECT_THAT(TakeNotes(), ElementsAre("move tool", "move tool", "over lock"));
  pointer.Release();
  EXPECT_THAT(TakeNotes(), ElementsAre("drop tool", "leave tool", "enter lock"));
  EXPECT_THAT(at_drop, IsAt(200, 0));

  Click({0, 0});
  // Being 2 away still counts as in place, but the tool is put down where the pointer is now, at 2
  // and not at 0.
  Click({2, 0});
  EXPECT_EQ(pointer.Dragged(), "");
  EXPECT_THAT(at_drop, IsAt(2, 0));
}

TEST(Pointer, TheSceneSaysHowAnObjectDrags) {
  // The group's scale of 2 keeps the stage and local places apart. "returns" is seen at 200 while
  // its own position stays 0, "stays" really gets 200 / 2 = 100, and "carried" is not moved at
  // all.
  const struct {
    std::string mode;
    double seen_at_drop;
    double x_at_drop;
    double seen_afterwards;
  } cases[] = {{"returns", 200, 0, 0}, {"stays", 200, 100, 200}, {"carried", 0, 0, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.mode);
    Stage stage;
    stage.Show("<group scale='2'><area name='it' size='50' drag='" + test.mode + "'/></group>");
    const Object it = stage.scene["it"];
    Vec2 at_drop{-1, -1};
    // Uses the two parts of a point for two x values: the one on the stage and the local one.
    it.On(Event::Drop, [&] { at_drop = {it.StagePosition().x, it.Position().x}; });
    // Takes the object 10 beside its middle. That distance is kept, so the object is seen at 200
    // and not at 210.
    stage.Drag({10, 0}, {210, 0});
    EXPECT_THAT(at_drop, IsAt(test.seen_at_drop, test.x_at_drop));
    EXPECT_EQ(it.StagePosition().x, test.seen_afterwards);
  }
}

TEST_F(PointerTest, ADragOutlastsAChangeOfParentAtItsStart) {
  Show(R"(<area name="tool" size="50" drag="stays"/><group name="hand" at="100 0"/>)");
  const Object tool = scene["tool"].On(Event::Drop, Note("drop"));
  // Under "hand" at 100, an x of -100 is the same place on the stage, so the drag must go on from
  // there in the new parent's coordinates.
  tool.On(Event::DragStart, [&] { tool.AttachTo("hand").SetX(-100); });
  Drag({0, 0}, {200, 30});
  EXPECT_THAT(notes, ElementsAre("drop"));
  EXPECT_THAT(tool.StagePosition(), IsAt(200, 30));
}

TEST_F(PointerTest, APressThatCoversItsObjectStartsNoDrag) {
  Show(R"(<area name="item" size="50" drag="carried"/><area name="lock" size="999" input="0"/>)");
  // The lock covers everything once it takes input, so by the end of the press the item is no
  // longer what lies under the pointer.
  scene["item"].OnPress([&] { scene["lock"].SetInput(true); });
  Click({0, 0});
  EXPECT_EQ(pointer.Dragged(), "");
}

TEST_F(PointerTest, ADragEndsWithItsObject) {
  Show("<area name='tool' size='50' drag='returns'/><area name='b' at='200 0' size='50' " + NOTES_ALL + "/>");
  Click({0, 0});
  // Replaces the dragged object by another of the same name. A drag belongs to the object and not
  // to the name, so the new one must not be dropped.
  scene.Create(Kind::Area, "tool", "room").On(Event::Drop, Note("not the same tool"));
  Click({200, 0});
  // With the drag over, the second click is an ordinary one and reaches "b" with enter, press and
  // release.
  EXPECT_THAT(notes, ElementsAre("enter b", "press b", "release b"));
}

TEST(Pointer, TheDropTest) {
  // The tool is dropped at 200 and reaches to 225. A target shifted by 44 begins at 224 and
  // overlaps; shifted by 45 it begins at 225 and merely touches. Turned by an eighth, its edge
  // passes the tool's corner, though their upright bounds would overlap. Taking drops stands in
  // for missing input but not for being hidden.
  const struct {
    std::string target;
    const char* dropped;
    const char* within;
    bool expected;
  } cases[] = {
      {"", "tool", "", true},
      {"", "tip", "place", true},
      {"at='44 0'", "tool", "", true},
      {"at='45 0'", "tool", "", false},
      {"at='42 42' angle='0.7854'", "tool", "", false},
      {"", "bystander", "", false},
      {"", "tool", "tool", false},
      {"visible='0'", "tool", "", false},
      {"input='0'", "tool", "", false},
      {"input='0' takes_drops='1'", "tool", "", true},
      {"visible='0' takes_drops='1'", "tool", "", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.target + ' ' + test.dropped + ' ' + test.within);
    Stage stage;
    stage.Show("<group name='place' at='200 0'><area name='target' size='40' " + test.target +
               "/><area name='bystander' size='40'/></group>"
               "<area name='tool' size='50' drag='stays'><decor name='tip' size='10'/></area>");
    const auto drop_test = [&] { return stage.scene[test.dropped].DroppedOn("target", test.within); };
    // Stays empty if the drop handler does not run, which differs from both expected answers.
    std::optional<bool> result;
    stage.scene["tool"].On(Event::Drop, [&] { result = drop_test(); });
    stage.Drag({0, 0}, {200, 0});
    EXPECT_EQ(result, test.expected);
    // The question is answered with yes during the drop alone; afterwards it is no, even where the
    // tool has stayed on the target.
    EXPECT_FALSE(drop_test());
  }
}

TEST_F(PointerTest, IntersectionIsPlainOverlapOnTheStage) {
  Show(R"(<area name="a" size="20"/><area name="b" size="20" at="15 15" enabled="0"/><absent names="ghost"/>)");
  // "a" reaches to 10 and "b" begins at 5 on both axes. That "b" is disabled does not matter.
  EXPECT_TRUE(scene["a"].Intersects("b"));
  EXPECT_FALSE(scene["a"].Intersects("ghost"));
  // Off the stage there is nothing to overlap with, though the position is unchanged.
  scene["b"].Detach();
  EXPECT_FALSE(scene["a"].Intersects("b"));
}

// A slot with a shrunken picture in it and a picture lying in the scene, used by the transporter
// tests below.
const std::string BAR = R"(<group name="slot" at="500 700"><picture name="holder" scale="0.8"/></group>
                           <picture name="found" at="100 100"/>)";

TEST_F(TransporterTest, FliesIntoASlotThatMovesAndShowsIt) {
  Show(BAR);
  // The slot starts at no size and is on its way up from 700 to 650, so the flight must aim at
  // where it will be and not at where it was.
  scene["slot"].SetScale(0).AnimateTo(Property::Y, 650, 0.3);
  engine.transporter.SceneToSlot("found", "slot", true, [&] {
    // Checked in the callback, so the object must have arrived before it is told.
    EXPECT_THAT(scene["found"].StagePosition(), IsAt(500, 650));
    EXPECT_THAT(scene["slot"].Scale(), IsAt(1, 1));
    notes.emplace_back("landed");
  });
  // A paused flight neither lands nor is drawn, however much time passes.
  engine.transporter.SetPaused(true);
  engine.Advance(5);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(Drawn(), IsEmpty());
  engine.transporter.SetPaused(false);
  engine.Advance(5);
  EXPECT_THAT(notes, ElementsAre("landed"));
}

TEST_F(TransporterTest, FollowsTheCursorAndFliesBack) {
  Show(BAR);
  engine.transporter.SlotToCursor("holder", "slot", Note("taken"));
  engine.Advance(1);
  pointer.Move({30, 40});
  // Once it has reached the cursor, the object follows each move at once, without a frame in
  // between.
  EXPECT_THAT(scene["holder"].StagePosition(), IsAt(30, 40));
  engine.transporter.Stop("holder");
  pointer.Move({90, 90});
  // After the stop the object stays where it was, although the pointer moves on.
  EXPECT_THAT(scene["holder"].StagePosition(), IsAt(30, 40));

  engine.transporter.CursorToSlot("holder", "slot", 0.79, Note("back"));
  engine.Advance(1);
  EXPECT_THAT(notes, ElementsAre("taken", "back"));
  EXPECT_EQ(scene["holder"].Parent(), "slot");
  // It hangs in the slot again at the slot's origin, with the scale asked for in the call instead
  // of its former 0.8.
  EXPECT_THAT(scene["holder"].Position(), IsAt(0, 0));
  EXPECT_THAT(scene["holder"].Scale(), IsAt(0.79, 0.79));
  // What the flight needed on its layer must be gone again.
  EXPECT_THAT(scene[TRANSPORTER_LAYER].Children(), IsEmpty());
}

TEST_F(TransporterTest, WhichMovesReport) {
  Show(BAR + "<group name='a'/><group name='b'/>");
  // Stopped by hand before it ends, this move drops its callback without a word.
  engine.transporter.SlotToCursor("a", "slot", Note("stopped"));
  engine.transporter.Stop("a");
  engine.transporter.SceneToTaskPanel("b", "slot", Note("deleted on the way to the panel"));
  engine.transporter.CursorToSlot("holder", "slot", 1, Note("deleted on the way back"));
  engine.transporter.SceneToSlot("found", "slot", true, Note("slot deleted"));
  // Long enough to set the flights going, but too short for them to land, so the deletions below
  // hit them on their way.
  engine.Advance(0.05);
  for (const char* name : {"b", "holder", "slot"}) scene[name].Delete();
  engine.Advance(5);
  // A flight from the cursor to a slot reports though its object is gone, and a flight to a slot
  // reports though the slot is gone. The one to the task panel and the stopped one stay silent.
  EXPECT_THAT(notes, ElementsAre("deleted on the way back", "slot deleted"));
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace host
