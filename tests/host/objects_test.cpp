/*
 * Checks scene objects through what they report and what the engine would draw: order, transforms,
 * alpha, layers, names, copies, handlers, texts, crops and particles. A test shows a small scene,
 * changes it through object handles and then reads the draw list, the notes or the faults. Show
 * puts its objects into a group named "room" on the level layer, so coordinates start from there.
 * Handles are looked up by name, and what happens when that name has gone or never was is tested
 * as well.
 */
#include <numbers>

#include "host/stage_test.h"
#include "host/texts.h"

namespace host {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using ObjectsTest = StageTest;

// Works for lists that hold pictures alone: std::get throws on an item of another kind, such as
// particles.
Stage::Lines PathsOf(const std::vector<DrawItem>& items) {
  Stage::Lines paths;
  for (const DrawItem& item : items) paths.push_back(std::get<DrawPicture>(item.what).picture->path);
  return paths;
}

TEST_F(ObjectsTest, DrawsByLayerThenDepthThenAttachOrder) {
  Show(R"(<picture name="top" res="top" depth="10000000"/><picture name="a" res="a"/><picture name="b" res="b"/>
          <picture name="low" res="low" depth="-1"/><picture name="hud" res="hud" depth="-5"/>
          <picture name="flying" res="flying" depth="-9"/>)");
  // The layer outranks the depth: "hud" at -5 and "flying" at -9 are still drawn over "top" at
  // 10000000.
  scene["hud"].AttachTo(INTERFACE_LAYER);
  scene["flying"].AttachTo(TRANSPORTER_LAYER);
  EXPECT_THAT(PathsOf(Drawn()), ElementsAre("low", "a", "b", "top", "hud", "flying"));

  // Attaching again to the same parent moves "a" behind its siblings in attach order, so it is now
  // drawn after "b" at the same depth.
  scene["a"].AttachTo("room");
  scene["top"].SetDepth(-2);
  EXPECT_THAT(PathsOf(Drawn()), ElementsAre("top", "low", "b", "a", "hud", "flying"));
  // Children are told in attach order, whatever their depth: "low" follows "b" here although it is
  // drawn before it.
  EXPECT_THAT(scene["room"].Children(), ElementsAre("top", "b", "low", "a"));
}

// A picture of the level alone leaves out what the interface and the flights draw over it.
TEST_F(ObjectsTest, TheLevelIsDrawnWithoutTheLayersAboveIt) {
  // The group of alpha 0 holds back "coming", which must be in the waiting list and not among the
  // items; "hud" and "flying" must be in neither.
  Show(R"(<picture name="a" res="a"/><group alpha="0"><picture res="coming"/></group>
          <picture name="hud" res="hud"/><picture name="flying" res="flying"/>)");
  scene["hud"].AttachTo(INTERFACE_LAYER);
  scene["flying"].AttachTo(TRANSPORTER_LAYER);
  DrawList list;
  engine.DrawLevel(list);
  EXPECT_THAT(PathsOf(list.items), ElementsAre("a"));
  EXPECT_THAT(PathsOf(list.waiting), ElementsAre("coming"));
}

// What is shown but wholly transparent waits, as it will look at its full alpha; what lies under it waits with it.
TEST_F(ObjectsTest, WhatIsAboutToFadeInWaitsAtItsFullAlpha) {
  // The outer group's 0 counts as 1 for what waits, so "faint" waits at 0.5. "under" is
  // transparent by its own alpha as well and does not wait, nor does what is hidden.
  Show(R"(<picture res="shown"/><group alpha="0" at="10 0"><picture name="faint" res="faint" alpha="0.5"/>
          <picture res="under" alpha="0"/></group><group alpha="0" visible="0"><picture res="hidden"/></group>)");
  DrawList list;
  engine.Draw(list);
  EXPECT_THAT(PathsOf(list.items), ElementsAre("shown"));
  ASSERT_THAT(PathsOf(list.waiting), ElementsAre("faint"));
  EXPECT_EQ(list.waiting[0].alpha, 0.5);
  // The transform of a waiting item is complete too: the group's 10 is in it.
  EXPECT_EQ(list.waiting[0].to_stage.Apply({}).x, 10);

  scene["faint"].SetAlpha(0);
  // Uses the same list again, so the drawing must replace what it held. With two zeros above one
  // another, "faint" no longer waits.
  engine.Draw(list);
  EXPECT_THAT(list.waiting, IsEmpty());
}

// A picture that a loop turns tells how far the loop turns it either way from where it is now; one that a track turns
// once, or a loop moves otherwise, does not.
TEST_F(ObjectsTest, APictureThatALoopTurnsTellsHowFarItTurns) {
  Show(R"(<picture name="needle" res="needle"/><picture name="door" res="door"/><picture name="bob" res="bob"/>)");
  using enum Curve;
  // The keys reach from -0.2 to 0.4. At an angle of 0.25, say, the loop can still turn the needle
  // by -0.45 one way and by 0.15 the other.
  scene["needle"].Animate(Property::Angle, {{0, Linear, 0.1}, {1, EaseInOut, 0.4}, {2, Linear, -0.2}}, {},
                          {.loop = true});
  scene["door"].Animate(Property::Angle, {{0, Linear, 0}, {1, Linear, 1}});
  scene["bob"].Animate(Property::Y, {{0, Linear, 0}, {1, Linear, 5}}, {}, {.loop = true});
  // Half a second, which is still within the way from 0.1 to 0.4.
  for (int frame = 0; frame < 30; ++frame) engine.Advance(1.0 / 60);
  const std::vector<DrawItem> drawn = Drawn();
  ASSERT_THAT(PathsOf(drawn), ElementsAre("needle", "door", "bob"));
  const double angle = scene["needle"].Angle();
  // Makes sure that the needle has left its first key, so that the two distances are measured from
  // where it is now.
  ASSERT_GT(angle, 0.15);
  // Must hold before the two distances are read from it.
  ASSERT_TRUE(drawn[0].turning);
  EXPECT_DOUBLE_EQ(drawn[0].turning->first, -0.2 - angle);
  EXPECT_DOUBLE_EQ(drawn[0].turning->second, 0.4 - angle);
  EXPECT_FALSE(drawn[1].turning);
  EXPECT_FALSE(drawn[2].turning);
}

// A baked object that fades is one layer, faded as a whole; what fades within it keeps its own alpha within the layer.
TEST_F(ObjectsTest, ABakedObjectThatFadesIsOneLayer) {
  Show(R"(<group name="close" alpha="0.5"><picture res="thing"/><picture res="lid"/>
            <group name="inner" alpha="0.5"><picture res="faint"/></group></group>
          <group name="other" alpha="0.5"><picture res="apart"/></group>)");
  // Layer 0 with alpha 1 stands for an item that belongs to no layer.
  const auto layers = [this] {
    std::vector<std::pair<unsigned, double>> got;
    for (const DrawItem& item : Drawn()) got.emplace_back(item.layer, item.layer_alpha);
    return got;
  };
  using Layers = std::vector<std::pair<unsigned, double>>;
  EXPECT_EQ(layers(), (Layers{{0, 1}, {0, 1}, {0, 1}, {0, 1}}));

  scene.Bake("close", true);
  scene.Bake("inner", true);
  const std::vector<DrawItem> items = Drawn();
  EXPECT_THAT(PathsOf(items), ElementsAre("thing", "lid", "faint", "apart"));
  // "inner" is baked too, but it lies in the fading "close" and so gets no layer of its own.
  EXPECT_EQ(layers(), (Layers{{1, 0.5}, {1, 0.5}, {1, 0.5}, {0, 1}}));
  EXPECT_EQ(items[1].alpha, 0.5);
  // An item's alpha is the whole product, 0.5 * 0.5, and thus already has the layer's 0.5 in it.
  EXPECT_EQ(items[2].alpha, 0.25);

  // At its full alpha, it is drawn as it is, and a baked object that fades within it is a layer of its own; once no
  // longer baked, it fades object by object again.
  scene["close"].SetAlpha(1);
  EXPECT_EQ(layers(), (Layers{{0, 1}, {0, 1}, {1, 0.5}, {0, 1}}));
  scene["close"].SetAlpha(0.5);
  scene.Bake("close", false);
  scene.Bake("inner", false);
  EXPECT_EQ(layers(), (Layers{{0, 1}, {0, 1}, {0, 1}, {0, 1}}));
}

TEST_F(ObjectsTest, DrawsOnlyWhatIsShown) {
  // An inactive group is still drawn, which is why "frozen" is the one left. An empty picture path
  // and a sequence without a picture give nothing to draw.
  Show(R"(<group visible="0"><picture res="hidden"/></group><group active="0"><picture res="frozen"/></group>
          <picture name="parked"/><picture name="detached"/><picture res=""/><anim sequences="idle:1"/>)");
  scene["parked"].AttachTo(ROOM_HUB);
  scene["detached"].Detach();
  EXPECT_THAT(PathsOf(Drawn()), ElementsAre("frozen"));
}

TEST_F(ObjectsTest, AModulesObjectsAreLoadedUnattached) {
  Write("assets/lamp.xml", R"(<scene><picture name="glow" additive="1"/></scene>)");
  scene.Load("assets/lamp");
  EXPECT_THAT(Drawn(), IsEmpty());
  // Loading makes the object but hangs it nowhere; it is drawn once it is attached to a layer.
  scene["glow"].AttachTo(LEVEL_LAYER);
  EXPECT_TRUE(Drawn().at(0).additive);
}

TEST_F(ObjectsTest, ComposesDownTheTree) {
  Show(R"(<group name="arm" at="100 100" scale="2 -1" alpha="0.5" tint="#ff0000">
            <picture name="hand" at="10 20" alpha="0.5" offset="1 0"/></group><group name="other" at="50 0" scale="2"/>)");
  // The arm scales (10, 20) by (2, -1) to (20, -20), and its place adds (100, 100). Seen from
  // "other" that is (120 - 50) / 2 = 35 and 80 / 2 = 40.
  EXPECT_THAT(scene["hand"].StagePosition(), IsAt(120, 80));
  EXPECT_THAT(scene["hand"].PositionIn("other"), IsAt(35, 40));
  const DrawItem hand = Drawn().at(0);
  // The offset of 1, scaled by 2, shifts where the picture is drawn but not the position that the
  // object reports.
  EXPECT_THAT(hand.to_stage.origin, IsAt(122, 80));
  EXPECT_EQ(hand.alpha, 0.25);
  // The parent's red tint reaches the child.
  EXPECT_EQ(hand.color, (Color{1, 0, 0}));

  scene["arm"].SetScale(1).SetAngle(std::numbers::pi / 2);  // What lay to the right is now above.
  // A quarter turn takes (10, 20) to (20, -10), so y, which grows downwards, becomes 90.
  EXPECT_THAT(scene["hand"].StagePosition(), IsAt(120, 90));
  // Attaching elsewhere keeps the local position and not the place on the stage.
  EXPECT_THAT(scene["hand"].AttachTo("other").Position(), IsAt(10, 20));
}

TEST_F(ObjectsTest, RecordsOnlyNamesThatTheLevelNeverHad) {
  Show(R"(<group name="gone"><area name="child"/></group><absent names="ghost"/>)");
  scene["gone"].Delete();
  // A deleted object, its child, a name declared absent and the empty name all take calls in
  // silence.
  for (const char* name : {"gone", "child", "ghost", ""}) {
    // The animation has no length, yet its callback must not run, as there is no object to
    // animate.
    scene[name].SetAlpha(1).AttachTo("room").AnimateTo(Property::X, 1, 0, {}, Note("ended")).Delete();
    EXPECT_EQ(scene[name].Alpha(), 0);
  }
  // Asking whether an object exists is not a fault, even for an unknown name.
  EXPECT_FALSE(scene["asked"].Exists());
  engine.Advance(1);
  EXPECT_THAT(faults, IsEmpty());
  EXPECT_THAT(notes, IsEmpty());

  // Two calls through one handle to an unknown name leave a single fault.
  scene["typo"].SetAlpha(1).SetInput(true);
  scene["room"].AttachTo("no_parent");
  EXPECT_THAT(faults, ElementsAre("typo", "no_parent"));
  // An unknown parent leaves the object where it hung.
  EXPECT_EQ(scene["room"].Parent(), LEVEL_LAYER);
}

TEST_F(ObjectsTest, CreatingANameReplacesItsObject) {
  Show(R"(<group name="old" at="5 5"><timer name="inner"/></group>)");
  scene["inner"].StartTimer(1, Note("fired"));
  // The new object takes neither the place of the old one nor its position, and the old one's
  // child goes with its running timer.
  EXPECT_THAT(scene.Create(Kind::Text, "old").Position(), IsAt(0, 0));
  engine.Advance(2);
  EXPECT_FALSE(scene["inner"].Exists());
  EXPECT_THAT(scene["room"].Children(), IsEmpty());
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ObjectsTest, RefusesToHangATreeUnderItself) {
  Show(R"(<group name="child"/>)");
  // The request is ignored, and the room stays under its layer.
  EXPECT_EQ(scene["room"].AttachTo("child").Parent(), LEVEL_LAYER);
}

TEST_F(ObjectsTest, AnObjectIsWithinItselfAndWhatHoldsItAtAnyDepth) {
  Show(R"(<group name="box"><group name="tray"><area name="ring"/></group></group><group name="shelf"/>)");
  for (const char* holder : {"ring", "tray", "box", "room", LEVEL_LAYER.c_str()}) {
    EXPECT_TRUE(scene["ring"].IsWithin(holder)) << holder;
  }
  for (const char* holder : {"shelf", "missing", ""}) EXPECT_FALSE(scene["ring"].IsWithin(holder)) << holder;
  EXPECT_FALSE(scene["box"].IsWithin("ring"));
  // The empty name is within nothing, not even itself.
  EXPECT_FALSE(scene[""].IsWithin(""));
  // Asking about a holder that does not exist is not recorded as a fault.
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ObjectsTest, ClonesKeepHandlersUnderTheirOwnNames) {
  Show(R"x(<group name="box"><area name="lid" size="20 20" press="Note(pressed)"/></group>)x");
  EXPECT_THAT(scene["box"].Clone("_bare", false).Children(), IsEmpty());
  // The suffix is added to the names of the whole tree, so the child becomes "lid_2". The copy
  // hangs nowhere until it is attached.
  const Object copy = scene["box"].Clone("_2");
  EXPECT_EQ(copy.Parent(), "");
  // At a size of 20 the two lids are apart at 0 and 100, so each click can reach just one of them.
  copy.AttachTo("room").SetX(100);
  Click({100, 0});
  Click({0, 0});
  EXPECT_THAT(notes, ElementsAre("pressed lid_2", "pressed lid"));
}

TEST_F(ObjectsTest, ACopyUnderAnotherNameTakesTheLookAndHandlersButNoChildren) {
  Show(R"x(<area name="lid" size="20 20" alpha="0.5" press="Note(pressed)"><group name="knob"/></area>)x");
  const Object copy = scene["lid"].CopyAs("cover");
  EXPECT_EQ(copy.Parent(), "");
  EXPECT_THAT(copy.Children(), IsEmpty());
  EXPECT_DOUBLE_EQ(copy.Alpha(), 0.5);
  copy.AttachTo("room").SetX(100);
  Click({100, 0});
  EXPECT_THAT(notes, ElementsAre("pressed cover"));
}

TEST_F(ObjectsTest, HandlersCanBeSavedReplacedAndCleared) {
  Show(R"x(<area name="a" size="20 20" press="Note(own)" release="Note(up)"/>)x");
  // The saved callback must still work after its object has been deleted, and so must the handler
  // that is running while it deletes that object.
  const Callback own = scene["a"].Handler(Event::Press);
  scene["a"].OnPress([&] {
    scene["a"].Delete();
    own();
  });
  // Setting an empty callback removes the handler, so the click leaves no "up".
  EXPECT_FALSE(scene["a"].On(Event::Release, {}).Handler(Event::Release));
  Click({0, 0});
  EXPECT_THAT(notes, ElementsAre("own a"));
}

TEST_F(ObjectsTest, TextsReportTheirSizeAtOnce) {
  Write("assets/strings/a.xml", R"(<strings><s id="count">{1} of {2}</s></strings>)");
  engine.texts.Load("assets/strings");
  const Object text = scene.Create(Kind::Text, "text");
  // The strings fill the numbered places in order: "{1} of {2}" becomes "1 of 3".
  EXPECT_EQ(text.SetTextId("count", {"1", "3"}).Text(), "1 of 3");
  const Vec2 line = text.DrawnSize();
  EXPECT_GT(text.SetText("1 of 3 and more").DrawnSize().x, line.x);
  // The longer text must fit into the width of the shorter one, so it breaks and grows in height,
  // without a frame in between.
  EXPECT_GT(text.SetWrapWidth(line.x).DrawnSize().y, line.y);
  text.SetTextId("lost");
  EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("lost")));
}

TEST_F(ObjectsTest, ACropDrawsItsPartInPlace) {
  Write("assets/rooms/bar.svg", R"(<svg width="50" height="10"/>)");
  Show(R"(<picture name="bar" size="100 20"/>)");
  // The file's 50 by 10 is shown at 100 by 20. Taking 40 off the right leaves 60 of 100, which is
  // 30 in the file, and the picture keeps its left edge at -50 instead of being centred anew.
  scene["bar"].Set(Property::CropX, -40);
  const auto bar = std::get<DrawPicture>(Drawn().at(0).what);
  EXPECT_EQ(bar.source, (Rect{0, 0, 30, 10}));
  EXPECT_THAT(bar.corners, ElementsAre(IsAt(-50, -10), IsAt(10, -10), IsAt(-50, 10), IsAt(10, 10)));
}

// So that a room where only sparkles move need not be drawn at every frame of the display's pace.
TEST_F(ObjectsTest, ParticlesMoveOnInStepsOfTheirClock) {
  Show(R"(<particles name="sparkles"/>)");
  std::vector<double> ages;
  // The clock steps 30 times a second. The frames add up to 0.02, 0.05, 0.06, 0.07 and about 0.087
  // seconds, that is 0.6, 1.5, 1.8, 2.1 and 2.6 steps, of which the whole ones count.
  for (const double frame : {0.02, 0.03, 0.01, 0.01, 0.0166666667}) {
    engine.Advance(frame);
    const std::vector<DrawItem> drawn = Drawn();
    // Before the first step there is nothing to draw, which is taken as age 0.
    ages.push_back(drawn.empty() ? 0 : std::get<DrawParticles>(drawn.at(0).what).age * 30);
  }
  EXPECT_THAT(ages, ElementsAre(0, DoubleNear(1, 1e-9), DoubleNear(1, 1e-9), DoubleNear(2, 1e-9), DoubleNear(2, 1e-9)));
}

TEST_F(ObjectsTest, MaskedParticlesRiseFromTheMask) {
  Show(R"(<area name="shape" at="300 200" size="60 40"/><particles mask="shape"/>)");
  EXPECT_TRUE(Drawn().empty()) << "nothing has risen yet";
  engine.Advance(0.1);
  const DrawItem sparkles = Drawn().at(0);
  // The particles take both their place and the size of their area from the mask, though they have
  // no position of their own.
  EXPECT_THAT(sparkles.to_stage.origin, IsAt(300, 200));
  EXPECT_EQ(std::get<DrawParticles>(sparkles.what).area, Rect::Centred({60, 40}));
}

}  // namespace
}  // namespace host
