// Chapter 2's hidden-object scenes, each entered from a bare room that has only the gate and what the win clears.
#include <algorithm>
#include <string>
#include <vector>

#include "game/hud/panel_messages.h"
#include "game/kit/level_inventory.h"
#include "game/levels/heads_up.h"
#include "game/levels/level2/modules.h"
#include "game/levels/scene_test.h"
#include "game/levels/stretch.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"
#include "host/bus.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The fixture's two items, and the rewards.
constexpr auto INVENTORY = R"xml(<scene>
  <group name="chapter_inv_hub">
    <picture name="inv_key" emoji="🗝️" size="80 80" drag="carried" enter="PopupShow(fixture_key)" leave="PopupHide" drop="UseItem(rm_hall.use_key)"/>
    <picture name="inv_box" emoji="📦" size="80 80" drag="carried" press="ShowDeployInv" drop="UseItem">
      <decor name="spr_box_plus" at="28 -28" emoji="➕" size="24 24"/>
      <anim name="anm_box_plus_light" at="28 -28"/>
    </picture>
    <picture name="inv_headlight" emoji="🔦" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_tuningfork" emoji="🎼" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_coil" emoji="⛓️" size="80 80"/>
    <picture name="inv_tinsoldier" emoji="💂" size="80 80" drag="carried" drop="UseItem"/>
  </group>
  <group name="chapter_inv_deploy">
    <group name="deploy_inv_box" input="0" active="0">
      <picture name="spr_deploy_inv_box_lid" emoji="📦" size="240 240"/>
    </group>
  </group>
</scene>)xml";

class SceneTest : public BareRoomSceneTest {
 protected:
  // Puts the four scenes into one plan, each with a parent room holding the gate and, where there
  // is one, the decor that the win must clear. No scene is entered here: the derived fixtures do
  // that in SetUp, and tests that go through several scenes choose for themselves.
  SceneTest() : BareRoomSceneTest("level2") {
    plan.rooms.push_back(level2::BehindMonsterBedScene());
    plan.rooms.push_back(level2::CollectorChildrenStuffScene());
    plan.rooms.push_back(level2::ShacklesScene());
    plan.rooms.push_back(level2::WellBucketScene());
    AddParent("terribleroom", "behindmonsterbed", {"secondfloor"});
    AddParent("hut2", "collectorchildrenstuff", {"study2", "greenhouse"},
              R"(<decor name="gfx_collectorchildrenstuff_tuningfork"/>)");
    AddParent("distortedhall", "shackles", {"secondfloor"});
    AddParent("outsidehotel", "wellbucket", {"secondfloor"}, R"(<decor name="spr_outsidehotel_zz_well_ho_patch"/>)");
    AddAsset("assets/fixture/inventory.xml", INVENTORY);
    // The items are declared in the fixture's own inventory, and the item table handed over is
    // empty. The lambda captures nothing, so it does not depend on the fixture when it is called
    // later.
    plan.inventory = [](Hub& hub, const std::string& name) {
      return std::make_unique<LevelInventory>(hub, name, ItemTable{});
    };
  }
};

// The whole of each scene, as the walkthrough plays it, from the parent room's gate to the reward.
TEST_F(SceneTest, EachSceneIsWonFromItsGateAndClearsItsWayIn) {
  struct Case {
    std::string scene, parent, reward;
    std::vector<std::string> cleared;
  };
  for (const Case& each : std::vector<Case>{
           {"behindmonsterbed", "terribleroom", "headlight", {"gho_terribleroom_behindmonsterbed"}},
           {"collectorchildrenstuff",
            "hut2",
            "tuningfork",
            {"gho_hut2_collectorchildrenstuff", "gfx_collectorchildrenstuff_tuningfork"}},
           {"wellbucket",
            "outsidehotel",
            "tinsoldier",
            {"gho_outsidehotel_wellbucket", "spr_outsidehotel_zz_well_ho_patch"}},
       }) {
    SCOPED_TRACE(each.scene);
    // Each round starts the level again, so a scene does not depend on the wins of the rounds
    // before it.
    Start("level2");
    Goto("rm_" + each.parent);
    Play(Stretch("level2", each.scene));
    for (const std::string& object : each.cleared) EXPECT_FALSE(Object(object).Exists()) << object;
  }
}

class ShacklesTest : public SceneTest {
 protected:
  void SetUp() override { Enter("shackles"); }

  // Clicks fourteen parts that fill twelve places: ten covers, and the eyes and scissors, which
  // take two parts each. Parts named in the argument are left alone; they are given without the
  // scene's prefix, and a name that matches none is passed over silently, so a misspelt one would
  // clear everything.
  void ClearPlaces(const std::vector<std::string>& but = {}) {
    std::vector<std::string> parts;
    for (int place = 1; place <= 10; ++place) parts.push_back("piece_" + std::to_string(place) + "_cover");
    for (const char* pair : {"piece_eye1", "piece_eye2", "piece_scissors1", "piece_scissors2"}) parts.push_back(pair);
    for (const std::string& part : parts) {
      if (std::ranges::count(but, part) == 0) Click({part});
    }
  }
  // Brings the scene to its last phase. The closing check waits for the panel's exact words, so
  // callers go on with the box open and the key ready for dragging.
  void OpenBox() {
    ClearPlaces();
    Click({"piece_1_item", "piece_2_item"});
    Play("expect txt_shackles_taskpanel.text \"The box is open: use its key on the shackles.\"");
  }
  std::string PanelText() { return Object("txt_shackles_taskpanel").Text(); }
};

TEST_F(ShacklesTest, TheAmuletWaitsForTheTwelfthPlaceAndTheKeyForTheBox) {
  // With one eye missing, eleven of the twelve places are filled, and that is not enough to free
  // the halves of the amulet.
  ClearPlaces({"piece_eye2"});
  EXPECT_FALSE(CanReach(Spr("piece_1_item")));
  EXPECT_TRUE(Object("obj_int_taskpanel").Visible());
  EXPECT_FALSE(Object(Spr("piece_8_cover_light")).Exists());

  Click({"piece_eye2"});  // The second eye fills the last place.
  EXPECT_THAT(PanelText(), HasSubstr("Halves left: 2"));
  // The general task panel gives way once the places are filled; from here the progress is told by
  // the scene's own text.
  EXPECT_FALSE(Object("obj_int_taskpanel").Visible());
  Click({"piece_1_item"});
  Wait(1.1);  // It is fitted into the box.
  EXPECT_THAT(PanelText(), HasSubstr("Halves left: 1"));

  // Restarts between the two halves, the point where the scene could most easily lose track: the
  // fitted half must be drawn in the box, its loose copy must be gone, and the count must still be
  // 1.
  Restart();
  Goto("ho_shackles");
  EXPECT_EQ(Object(Spr("piece_1")).Alpha(), 1);
  EXPECT_FALSE(Object(Spr("piece_1_item")).Exists());
  EXPECT_FALSE(Object(Spr("piece_8_cover_light")).Exists());
  EXPECT_THAT(PanelText(), HasSubstr("Halves left: 1"));
  EXPECT_FALSE(CanReach(Spr("key")));

  Play("click " + Spr("piece_2_item") + " \n wait 1.2");  // The half is fitted, and the box is opening.
  // The key is checked twice around the opening: 1.2 s after the click it is still out of reach,
  // and a second later it can be taken.
  EXPECT_FALSE(CanReach(Spr("key")));
  Play("wait 1");
  EXPECT_TRUE(CanReach(Spr("key")));
  EXPECT_EQ(Object(Spr("cap_open")).Alpha(), 1);
  EXPECT_EQ(Object(Spr("cap_close")).Alpha(), 0);
}

TEST_F(ShacklesTest, TheHintFollowsThePhases) {
  // Leaves one thing to do, so the hint has a single possible answer.
  ClearPlaces({"piece_scissors2"});
  EXPECT_THAT(Hinted(), ElementsAre(Spr("piece_scissors2")));
  Click({"piece_scissors2"});
  const std::vector<std::string> halves = Hinted();
  // Either half is a right answer, so the test asks for one name ending in the halves' style
  // rather than for a certain one. It has to stop here if the list is empty, since front() would
  // then be undefined.
  ASSERT_EQ(halves.size(), 1);
  EXPECT_THAT(halves.front(), HasSubstr("_item"));
  Click({"piece_1_item", "piece_2_item"});
  Play("wait 2.5");
  // For a thing that must be carried, the hint names both ends: the key and the place to use it.
  EXPECT_THAT(Hinted(), ElementsAre(Spr("key"), "obj_shackles_use_key"));
}

// The point 200,200 is away from the lock. The drop is answered with the wrong-use line, and the
// key regains its depth and its shadow in the box, so it can be dragged again.
TEST_F(ShacklesTest, AKeyDroppedBesideTheLockGoesBackToItsBox) {
  OpenBox();
  Play("drag " + Spr("key") + " 200,200");
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  EXPECT_EQ(Object(Spr("key")).Depth(), 50);
  EXPECT_EQ(Object(Spr("key_box_shadow")).Alpha(), 1);
  EXPECT_TRUE(CanReach(Spr("key")));
}

// Turning the key is the scene's last move: leaving in the middle of it must not lose the find.
TEST_F(ShacklesTest, TheKeyTurnsUnderTheLockAndFindsTheCoilForTheScene) {
  OpenBox();
  Play("drag " + Spr("key") + " obj_shackles_use_key");
  // Looks at the lock at about 0, 0.3, 0.6 and 0.9 s into the turn: a gap at any of these moments
  // would let the player leave before the find is recorded.
  for (int step = 0; step < 4; ++step) {
    EXPECT_TRUE(Locked()) << step;
    Wait(0.3);
  }
  Play("expect done win_shackles");
  // What is recorded is the coil, the scene's reward, and not the key that was dragged.
  EXPECT_EQ(Record().found.back().task, "coil");
  EXPECT_TRUE(Locked());  // Until the win dialog is there.

  Play("click obj_int_dialog_ho_focus \n expect room rm_distortedhall \n expect has coil");
  // The room's colour must be back at full strength when the player returns, with no dimming left
  // over from the dialog.
  EXPECT_EQ(Object("rm_distortedhall").GetColor().g, 1);
  EXPECT_TRUE(Object("gho_distortedhall_shackles").Exists());  // The story, not the gate, takes the player in.
}

TEST_F(ShacklesTest, AGameClosedWhileTheKeyTurnsCanTurnItAgain) {
  OpenBox();
  // Stops the game half a second into the turn, when the key is in the lock but the win is not yet
  // recorded.
  Play("drag " + Spr("key") + " obj_shackles_use_key \n wait 0.5");
  Restart();
  EXPECT_FALSE(cmn().progress.Record("win_shackles").done);
  // The restart goes back to the open box and no further: both halves fitted, the lid up and the
  // panel asking for the key, so the same drag can finish the scene.
  for (const char* shown : {"piece_1", "piece_2", "cap_open"}) EXPECT_EQ(Object(Spr(shown)).Alpha(), 1) << shown;
  EXPECT_EQ(Object(Anm("open_cap")).Alpha(), 1);
  EXPECT_EQ(Object("obj_shackles_layers_back").Alpha(), 0);
  EXPECT_THAT(PanelText(), HasSubstr("use its key"));
  Play("drag " + Spr("key") + " obj_shackles_use_key \n expect done win_shackles");
}

class WellBucketTest : public SceneTest {
 protected:
  void SetUp() override { Enter("wellbucket"); }
};

// The strip shows five tasks at a time and moves up as they are found. With crown and butterfly
// gone, pentax and plane come in, while ring, the next after them, still has to wait.
TEST_F(WellBucketTest, OnlyTheFiveInViewCanBeFoundAndARestartKeepsTheStrip) {
  for (const char* task : {"butterfly", "crown", "fishbone", "handcuf", "j"}) EXPECT_TRUE(CanReach(Spr(task))) << task;
  EXPECT_FALSE(CanReach(Spr("pentax")));
  Click({"crown", "butterfly"});
  Play("wait 1.1");  // Two cards have come into view.
  EXPECT_TRUE(CanReach(Spr("plane")));
  EXPECT_FALSE(CanReach(Spr("ring")));
  Click({"pentax", "j", "fishbone", "handcuf"});

  Restart();
  Goto("ho_wellbucket");
  EXPECT_FALSE(Object(Spr("crown_shadow")).Exists());
  EXPECT_FALSE(Object(Anm("butterfly")).Exists());
  // Six tasks have been found by now. The seven that remain must be set out without gaps where the
  // found ones were.
  ExpectAPackedStrip({"plane", "ring", "shell", "skull", "soldier", "spoon", "symbol"});
}

class ToysTest : public SceneTest {
 protected:
  void SetUp() override { Enter("collectorchildrenstuff"); }
  // The first number picks the part on the panel and the second the outline it is dropped on; a
  // part is accepted where the two are equal.
  void Drop(int part, int slot) {
    Play("drag " + Spr("tuningfork_panel_" + std::to_string(part)) + " obj_collectorchildrenstuff_use_tuningfork_" +
         std::to_string(slot));
  }
};

// The satchel says that its flap is buckled down until the flap is lifted; then that line goes.
TEST_F(ToysTest, TheSoldierWaitsUnderTheSatchelsFlap) {
  Click({"bag"});
  // While the satchel is open, neither the soldier under the flap nor the anchor out in the room
  // can be reached, for different reasons: one is covered, and the other is shut off by the
  // close-up.
  EXPECT_FALSE(CanReach(Spr("soldier")));
  EXPECT_FALSE(CanReach(Spr("anchor")));
  Play("expect txt_int_blackbartext.text_id bbt_collectorchildrenstuff_bag");
  Play("click obj_collectorchildrenstuff_clk_big_bag \n wait 0.6");
  EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 0);
  Click({"soldier"});
  Play("wait 0.5");
  // Finding the soldier finishes with the satchel: it takes no more presses, and the room's other
  // things are free again.
  EXPECT_FALSE(CanReach(Spr("bag")));
  EXPECT_TRUE(CanReach(Spr("anchor")));
}

TEST_F(ToysTest, TheClownAnswersEveryPressAndCountsForNothing) {
  // Two rounds show that the clown is not used up by the first press. Each press locks the game
  // for less than a second, and the sound must be heard exactly twice.
  for (int press = 0; press < 2; ++press) {
    Play("click obj_collectorchildrenstuff_clk_clown");
    EXPECT_TRUE(Locked());
    Wait(1);
    EXPECT_FALSE(Locked());
  }
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_hh_string_hand")).Times(2));
  EXPECT_TRUE(Record().found.empty());
}

TEST_F(ToysTest, AFullBoxFreesAPartThatFitsOnlyItsOwnOutline) {
  // These three fill the second box, which frees part 2 of the tuning fork. It is tried on outline
  // 1 first, to show that a refusal leaves it ready for the right one.
  Click({"belli", "sock", "car"});
  Drop(2, 1);
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  Drop(2, 2);
  EXPECT_TRUE(Object(Spr("tuningfork_2")).Visible());
  Restart();
  Goto("ho_collectorchildrenstuff");
  EXPECT_TRUE(Object(Spr("tuningfork_2")).Visible());
  // After the restart the fitted part replaces both the box and the loose part, so it cannot be
  // placed a second time.
  EXPECT_FALSE(Object(Spr("shadowbox2")).Visible());
  EXPECT_FALSE(Object(Spr("tuningfork_panel_2")).Exists());
}

// Each thing on the box panel is drawn as the thing that lies in the room: its own picture, in its own colours.
TEST_F(ToysTest, EachThingOnThePanelLooksAsItDoesInTheRoom) {
  for (const char* task :
       {"anchor", "belli", "bike", "candy", "car", "flower", "horse", "soldier", "triangle", "sock", "bird", "yule"}) {
    SCOPED_TRACE(task);
    const host::Object thing = Object(Spr(task));
    ASSERT_TRUE(thing.Exists());
    EXPECT_EQ(Object(Spr(std::string(task) + "_shadow")).Res(), thing.Res());
    // Climbs from the panel's picture to the panel itself, because a tint on any group in between
    // would colour the picture even if its own colour were plain.
    for (std::string name = Spr(std::string(task) + "_shadow"); name != "obj_int_taskpanel_collectorchildrenstuff";
         name = Object(name).Parent()) {
      const host::Color color = Object(name).GetColor();
      EXPECT_EQ(color, host::Color{}) << name << " is tinted";
    }
  }
}

class MonsterBedTest : public SceneTest {
 protected:
  void SetUp() override { Enter("behindmonsterbed"); }
};

// What the panel shows of an opened cover is the thing under it, in its own colours.
TEST_F(MonsterBedTest, ThePanelShowsEachThingAsItLies) {
  for (const char* kind : {"bell", "binoculars", "bow", "cone", "magnifier", "shell"}) {
    for (const char* n : {"1", "2"}) {
      const host::Object shown = Object(Spr(std::string(kind) + "_shadow_" + n));
      SCOPED_TRACE(shown.Name());
      // Comparing the picture resource as well as the colour catches a panel entry that shows the
      // right kind of thing but the other one of the pair.
      EXPECT_EQ(shown.Res(), Object(Spr(std::string(kind) + "_" + n)).Res());
      EXPECT_EQ(shown.GetColor(), host::Color{}) << "tinted";
    }
  }
  EXPECT_EQ(Object(Spr("lamp_shadow")).Res(), Object(Spr("lamp")).Res());
  EXPECT_EQ(Object(Spr("lamp_shadow")).GetColor(), host::Color{}) << "tinted";
}

// The first board of a pair holds nothing up: its partner, pressed while it still turns, makes the pair.
TEST_F(MonsterBedTest, APressWhileTheFirstBoardTurnsIsTaken) {
  Click({"bow_1_cover"});
  Wait(0.2);
  // The second press comes 0.2 s after the first, in the middle of the turn; both finds must be
  // counted once the boards have settled.
  Play("now click " + Spr("bow_2_cover") + " \n wait 1.5");
  EXPECT_EQ(Record().found.size(), 2);
}

TEST_F(MonsterBedTest, TheBoardTurnsAsideAndBackForAWrongPair) {
  const host::Object board = Object(Spr("bow_1_cover"));
  Click({"bow_1_cover"});
  Wait(0.5);
  Click({"shell_1_cover"});
  Wait(0.3);
  // Opened boards rest at -0.4. While a wrong pair stands open, a third board cannot be pressed,
  // so there are never more than two to compare.
  EXPECT_NEAR(board.Angle(), -0.4, 0.001);
  EXPECT_FALSE(CanReach(Spr("bell_1_cover")));
  Wait(0.7);  // Both begin to shut 0.4 s after the second press, and are shut 0.4 s later.
  EXPECT_EQ(board.Angle(), 0);
  EXPECT_TRUE(CanReach(Spr("bow_1_cover")));
  EXPECT_TRUE(Record().found.empty());

  // A single open board is part of the save: after the restart it is still turned aside and
  // refuses a press, and its partner completes the pair just as it would have before.
  Click({"bow_1_cover"});
  Restart();
  Goto("ho_behindmonsterbed");
  EXPECT_NEAR(Object(Spr("bow_1_cover")).Angle(), -0.4, 0.001);
  EXPECT_FALSE(CanReach(Spr("bow_1_cover")));
  Click({"bow_2_cover"});
  Play("wait 1.5");
  EXPECT_EQ(Record().found.size(), 2);
}

using SceneHeadsUpTest = HeadsUpCheck<SceneTest>;

// The check is given a way to enter each scene, since this fixture derives from SceneTest and so
// begins outside all four.
TEST_F(SceneHeadsUpTest, LeavesFreeWhatEverySceneAsksFor) {
  ExpectNothingUnderTheDisplayOf({"behindmonsterbed", "collectorchildrenstuff", "shackles", "wellbucket"},
                                 [this](const std::string& scene) { Enter(scene); });
}

}  // namespace
}  // namespace casebook
