// Chapter 3's hidden-object scenes, each entered from a bare room that has only the gate and what the win clears.
#include <string>
#include <vector>

#include "game/hud/mod_interface.h"
#include "game/kit/level_inventory.h"
#include "game/levels/heads_up.h"
#include "game/levels/level3/modules.h"
#include "game/levels/scene_test.h"
#include "game/levels/stretch.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The rewards; the garden's is the third piece of the knight.
constexpr auto INVENTORY = R"xml(<scene>
  <group name="chapter_inv_hub">
    <picture name="inv_knightfigurine1" emoji="♞" size="80 80" drag="carried" drop="UseItem">
      <decor name="spr_knightfigurine3" emoji="♞" size="30 30" alpha="0"/>
      <anim name="anm_knightfigurine1_num" captions="0|1|2|3"/>
    </picture>
    <picture name="inv_drawer_handle" emoji="🚪" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_policebadge" emoji="👮" size="80 80" drag="carried" drop="UseItem"/>
  </group>
</scene>)xml";

class Chapter3SceneTest : public BareRoomSceneTest {
 protected:
  Chapter3SceneTest() : BareRoomSceneTest("level3") {
    plan.rooms.push_back(level3::AgencyGardenScene());
    plan.rooms.push_back(level3::ShadeDeskScene());
    plan.rooms.push_back(level3::AlfardiMixturesScene());
    AddParent("entrancetoheadquarters", "agencygarden");
    AddParent("shadestudy", "shadedesk", {"courtyard"});
    AddParent("drugstore", "alfardimixtures", {"raincliffsquare"});
    AddAsset("assets/fixture/inventory.xml", INVENTORY);
    plan.inventory = [](Hub& hub, const std::string& name) {
      const PiecedItem knight{"inv_knightfigurine1",
                              "anm_knightfigurine1_num",
                              {{"win_agencygarden", "spr_knightfigurine3", "ho_agencygarden/inv/inv_knightfigurine3"}}};
      return std::make_unique<LevelInventory>(hub, name, ItemTable{.pieced = {knight}});
    };
  }
};

// The whole of each scene, as the walkthrough plays it, from the parent room's gate to the reward.
TEST_F(Chapter3SceneTest, EachSceneIsWonFromItsGateAndClearsItsWayIn) {
  for (const auto& [scene, parent] :
       {std::pair{"agencygarden", "entrancetoheadquarters"}, std::pair{"shadedesk", "shadestudy"},
        std::pair{"alfardimixtures", "drugstore"}}) {
    SCOPED_TRACE(scene);
    profile = {};
    Start("level3");
    Goto(std::string("rm_") + parent);
    Play(Stretch("level3", scene));
    EXPECT_FALSE(Object(std::string("gho_") + parent + "_" + scene).Exists());
    if (scene == std::string("agencygarden")) {  // Its figurine is a piece of the knight.
      EXPECT_EQ(Object("spr_knightfigurine3").Alpha(), 1);
      EXPECT_EQ(Object("anm_knightfigurine1_num").Frame(), 1);
    }
  }
}

class GardenTest : public Chapter3SceneTest {
 protected:
  void SetUp() override { Enter("agencygarden"); }

  static std::string Item(int group, int n) { return "item_" + std::to_string(group) + "_" + std::to_string(n); }
  void FindInTheOpen(int group, int last) {
    for (int n = 1; n <= last; ++n) Click({Item(group, n)});
  }
  void FindGnomes() {
    FindInTheOpen(1, 7);
    Play("click " + Spr("box") + " \n click " + Obj("clk_box_big") + " \n click " + Spr(Item(1, 8)));
  }
  void FindRunes() {
    FindInTheOpen(2, 3);
    Play("click " + Spr("paper") + " \n click " + Obj("clk_paper") + " \n click " + Spr(Item(2, 4)));
  }
  std::string Counter() { return Object("txt_agencygarden_taskpanel").Text(); }
};

TEST_F(GardenTest, OnlyTheGroupBeingSearchedTakesThePointer) {
  EXPECT_EQ(Counter(), "Garden gnomes left to find: 8");
  for (const std::string& later : {Spr(Item(2, 1)), Spr(Item(3, 1)), Spr("paper"), Spr("bone")}) {
    EXPECT_FALSE(CanReach(later)) << later;
  }
  EXPECT_THAT(Hinted(), Each(testing::AnyOf(StartsWith(Spr("item_1_")), Spr("box"))));

  FindInTheOpen(1, 7);
  EXPECT_EQ(Counter(), "Garden gnomes left to find: 1");  // The eighth is in the box.
  EXPECT_FALSE(CanReach(Spr(Item(2, 1))));
  Play("click " + Spr("box"));
  EXPECT_FALSE(CanReach(Spr(Item(1, 8))));  // Until the lid is lifted.
  // The pointer says as much: the take hand over the gnome once it can be taken, and not before.
  Play("click " + Obj("clk_box_big") + " \n wait 1.2 \n move " + Spr(Item(1, 8)) + " \n now expect cursor cursor_get");
  Play("click " + Spr(Item(1, 8)) + " \n wait 0.5 \n now expect cursor cursor");

  EXPECT_EQ(Counter(), "Rune stones left to find: 4");  // Never 0: the next group at once.
  EXPECT_FALSE(CanReach(Spr("box")));
  for (const std::string& now : {Spr(Item(2, 1)), Spr(Item(2, 3)), Spr("paper")}) EXPECT_TRUE(CanReach(now)) << now;
  FindRunes();
  FindInTheOpen(3, 5);
  EXPECT_EQ(Counter(), "The dog keeps a knight figurine. Win it over.");
  EXPECT_TRUE(CanReach(Spr("bone")));
  EXPECT_FALSE(Record().done);  // Only the knight completes it.
}

TEST_F(GardenTest, TheBoxedGnomeFoundFirstCountsAsOneOfEight) {
  Play("click " + Spr("box") + " \n click " + Obj("clk_box_big") + " \n click " + Spr(Item(1, 8)) + " \n wait 0.5");
  EXPECT_EQ(Counter(), "Garden gnomes left to find: 7");
  EXPECT_FALSE(CanReach(Spr("box")));
  EXPECT_FALSE(CanReach(Spr(Item(2, 1))));
  FindInTheOpen(1, 7);
  EXPECT_EQ(Counter(), "Rune stones left to find: 4");
}

// Whatever an open view took the pointer from has it back, whether the view shuts by a press or by leaving.
TEST_F(GardenTest, TheBoxOpenedAndLeftShutsAndComesBackOpen) {
  Play("click " + Spr("box") + " \n click " + Obj("clk_box_big") + " \n wait 1.2");
  Goto("rm_entrancetoheadquarters");
  Goto("ho_agencygarden");
  EXPECT_TRUE(CanReach(Spr(Item(1, 1))));
  EXPECT_FALSE(CanReach(Spr(Item(1, 8))));  // It lies in the box, which is shut.
  Play("click " + Spr("box") + " \n wait 0.5");
  EXPECT_TRUE(CanReach(Spr(Item(1, 8))));
  Play("click " + Spr("box_big") + " \n wait 0.5");
  EXPECT_TRUE(CanReach(Spr(Item(1, 2))));
}

// The box is drawn shut and says so until its lid is lifted; from then on it is drawn open and says that, also once the
// player has left, and after a relaunch.
TEST_F(GardenTest, TheBoxIsDrawnAndToldAsItsLidStands) {
  const std::string shut = "assets/levels/level3/ho_agencygarden/box";
  const std::string open = "assets/levels/level3/ho_agencygarden/box_open";
  EXPECT_EQ(Object(Spr("box")).Res(), shut);
  Take(Kind::Narration);
  Play("click " + Spr("box") + " \n wait 0.5");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_" + key + "_box"));
  Play("click " + Obj("clk_box_big") + " \n wait 1.2");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_" + key + "_box_open"));
  EXPECT_EQ(Object(Spr("box")).Res(), open);
  for (const bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "after a relaunch" : "after leaving");
    if (relaunch) {
      Restart();
    } else {
      Goto("rm_entrancetoheadquarters");
    }
    Goto("ho_agencygarden");
    EXPECT_EQ(Object(Spr("box")).Res(), open);
    Take(Kind::Narration);
    Play("click " + Spr("box") + " \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_" + key + "_box_open"));
    Play("click " + Spr("box_big") + " \n wait 0.5");
  }
}

TEST_F(GardenTest, AGameClosedUnderTheNewspaperKeepsItLifted) {
  FindGnomes();
  Click({Item(2, 2)});
  Play("click " + Spr("paper") + " \n click " + Obj("clk_paper") + " \n wait 1");
  Restart();
  Goto("ho_agencygarden");
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Object(Spr(Item(1, n))).Exists()) << n;
  EXPECT_EQ(Counter(), "Rune stones left to find: 3");
  EXPECT_FALSE(CanReach(Spr(Item(2, 2))));
  Play("click " + Spr("paper"));
  EXPECT_FALSE(Object(Spr("paper_big_1")).Exists());
  EXPECT_EQ(Object(Spr("paper_big_2")).Alpha(), 1);
  Click({Item(2, 4)});
  EXPECT_EQ(Counter(), "Rune stones left to find: 2");
}

// A press anywhere on the newspaper as it is drawn lifts it; folded back, it stays so on the lawn once the rune under
// it is found and the view has shut.
TEST_F(GardenTest, TheNewspaperLiftsWhereverItIsPressedAndStaysLifted) {
  FindGnomes();
  FindInTheOpen(2, 3);
  Take(Kind::Narration);
  Play("click " + Spr("paper") + " \n wait 1 \n click 512,340 \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_" + key + "_paper"));
  EXPECT_FALSE(Object(Spr("paper_big_1")).Exists());
  EXPECT_TRUE(CanReach(Spr(Item(2, 4))));
  // Shut and opened again, it no longer speaks of a bump under it: what made it is in sight.
  Play("click 200,600 \n wait 1 \n click " + Spr("paper") + " \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_" + key + "_paper_open"));
  Click({Item(2, 4)});
  Wait(1);
  EXPECT_EQ(Object(Spr("paper")).Res(), "assets/levels/level3/ho_agencygarden/paper_lifted");
  Restart();
  Goto("ho_agencygarden");
  EXPECT_EQ(Object(Spr("paper")).Res(), "assets/levels/level3/ho_agencygarden/paper_lifted");
}

TEST_F(GardenTest, TheDogWantsTheBoneAndNothingElse) {
  Play("click " + Obj("clk_dog"));  // Long before the bone's turn, a press on the dog gets a word, and no more.
  EXPECT_FALSE(Locked());
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_" + key + "_clk_dog"));
  FindGnomes();
  FindRunes();
  FindInTheOpen(3, 5);
  for (int press = 0; press < 2; ++press) {
    Play("click " + Obj("use_bone"));
    EXPECT_TRUE(Locked());
    Wait(1);
    EXPECT_FALSE(Locked());
  }
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_agencygarden_use_bone").Times(2));

  Play("move " + Spr("bone") + " \n press \n move 300,200");
  EXPECT_DOUBLE_EQ(Object(Spr("bone")).Scale().x, 1.2) << "lifted, it is seen to be in hand";
  Play("release");
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  Play("drag " + Spr("bone") + " obj_int_button_hint_button \n wait 1");  // The player asks for the hint.
  EXPECT_THAT(Take(Kind::Narration), Not(Contains(HasSubstr("bbt_wrongapply"))));
  EXPECT_GT(cmn().interface.ButtonHintGetTime(), 0);
  EXPECT_EQ(Object(Spr("bone")).Depth(), 50);
  EXPECT_DOUBLE_EQ(Object(Spr("bone")).Scale().x, 1);
  EXPECT_FALSE(CanReach(Spr("item_knight")));

  Play("drag " + Spr("bone") + " " + Obj("use_bone"));
  EXPECT_FALSE(Object(Obj("clk_dog")).Exists());
  Play("wait 2 \n move " + Spr("item_knight") + " \n now expect cursor cursor_get");
  Play("click " + Spr("item_knight") + " \n expect done win_agencygarden");
  // The card names the figurine that its last piece makes whole, as the bar does.
  Play("expect txt_int_dialog_ho_caption.text_id pop_inv_knightfigurine1");
  Play("expect txt_int_dialog_ho_caption.visible true");
  Play("click obj_int_dialog_ho_focus \n expect room rm_entrancetoheadquarters \n expect has knightfigurine1");
}

// A line said in the scene is about the scene: it goes with its card, and is not carried out into the yard. A line that
// the story says as it moves the player is for the place ahead, and stays (the distorted hall's tests).
TEST_F(GardenTest, TheDogsLineGoesWithTheSceneAndDoesNotFollowIntoTheYard) {
  Play("click " + Obj("clk_dog") + " \n wait 1 \n expect int_blackbartext_impl.alpha 1");
  Goto("rm_entrancetoheadquarters");
  Play("wait 1 \n expect int_blackbartext_impl.alpha 0");

  Goto("ho_agencygarden");
  FindGnomes();
  FindRunes();
  FindInTheOpen(3, 5);
  Play("click " + Obj("use_bone") + " \n wait 1 \n expect int_blackbartext_impl.alpha 1");
  Play("drag " + Spr("bone") + " " + Obj("use_bone") + " \n wait 2");
  Play("click " + Spr("item_knight") + " \n wait 1 \n expect int_blackbartext_impl.alpha 0");
  Play("click obj_int_dialog_ho_focus \n expect room rm_entrancetoheadquarters");
  Play("wait 1 \n expect int_blackbartext_impl.alpha 0");
}

TEST_F(GardenTest, AGameClosedAfterTheBoneShowsTheDogEating) {
  FindGnomes();
  FindRunes();
  FindInTheOpen(3, 5);
  Play("drag " + Spr("bone") + " " + Obj("use_bone") + " \n wait 2");
  Restart();
  Goto("ho_agencygarden");
  for (const char* gone : {"dog", "dog_hh", "use_bone"}) EXPECT_FALSE(Object(Anm(gone)).Exists()) << gone;
  EXPECT_EQ(Object(Anm("dog_eat")).Alpha(), 1);
  EXPECT_EQ(Counter(), "The dog keeps a knight figurine. Win it over.");
  Play("click " + Spr("item_knight") + " \n expect done win_agencygarden");
}

class ShadeDeskTest : public Chapter3SceneTest {
 protected:
  void SetUp() override { Enter("shadedesk"); }
};

TEST_F(ShadeDeskTest, OnlyTheFiveInViewCanBeFoundAndARestartPacksTheStrip) {
  for (const char* task : {"arm", "bow", "bow_1", "butterfly", "candy"}) EXPECT_TRUE(CanReach(Spr(task))) << task;
  EXPECT_FALSE(CanReach(Spr("chuck")));
  Click({"arm"});
  Play("wait 1.1");
  EXPECT_TRUE(CanReach(Spr("chuck")));
  Click({"candy", "chuck", "bow"});
  Play("wait 1.1");
  EXPECT_TRUE(CanReach(Spr("pen")));
  Click({"pen"});

  Restart();
  Goto("ho_shadedesk");
  ExpectAPackedStrip({"bow_1", "butterfly", "clock", "origami", "pills", "pomade", "shell"});
}

TEST_F(ShadeDeskTest, TheVillainsPapersAreReadAndShutAsTheDeskIsLeft) {
  Play("click spr_villains_paper \n wait 0.5");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_villains_paper"));
  EXPECT_EQ(Object("spr_villains_paper_big").Scale().x, 1);
  Goto("rm_shadestudy");
  Goto("ho_shadedesk");
  EXPECT_EQ(Object("spr_villains_paper_big").Alpha(), 0);
  EXPECT_TRUE(CanReach(Spr("arm")));
}

class MixturesTest : public Chapter3SceneTest {
 protected:
  void SetUp() override { Enter("alfardimixtures"); }
  void Drop(int part, int slot) {
    Play("drag " + Spr("policebadge_panel_" + std::to_string(part)) + " " +
         Obj("use_policebadge_" + std::to_string(slot)));
  }
};

TEST_F(MixturesTest, TheFourthQuarterWaitsForTheThermometersBox) {
  EXPECT_FALSE(CanReach(Spr("thermometer")));
  EXPECT_THAT(Hinted(), Each(testing::Not(Spr("thermometer"))));
  Click({"mask", "metal_part"});
  EXPECT_FALSE(CanReach(Spr("policebadge_panel_4")));
  Play("click " + Obj("clk_box"));
  Click({"thermometer"});
  Play("wait 1.6");
  EXPECT_TRUE(CanReach(Spr("policebadge_panel_4")));

  Restart();
  Goto("ho_alfardimixtures");
  EXPECT_FALSE(Object(Obj("clk_box")).Exists());
  EXPECT_EQ(Object(Anm("open_box")).Frame(), 0);
  EXPECT_EQ(Object(Spr("box")).Position(), (host::Vec2{410, 598}));
  EXPECT_FALSE(Object(Spr("thermometer")).Exists());
  EXPECT_TRUE(CanReach(Spr("policebadge_panel_4")));
}

TEST_F(MixturesTest, AQuarterFitsOnlyItsOwnCornerAndTheLastOneWins) {
  Click({"score", "knife", "sign"});
  Play("wait 1.6 \n click " + Obj("use_policebadge_2"));  // Free, and still empty.
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_alfardimixtures_use_policebadge"));
  Drop(2, 1);
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  EXPECT_TRUE(CanReach(Spr("policebadge_panel_2")));
  Drop(2, 2);
  EXPECT_TRUE(Object(Spr("policebadge_2")).Visible());
  Restart();
  Goto("ho_alfardimixtures");
  EXPECT_TRUE(Object(Spr("policebadge_2")).Visible());
  EXPECT_FALSE(Object(Spr("shadowbox2")).Visible());
  EXPECT_FALSE(Object(Spr("policebadge_panel_2")).Exists());

  Click({"dna", "board", "molecules", "sticks", "pack", "syringe", "mask", "metal_part"});
  Play("click " + Obj("clk_box"));
  Click({"thermometer"});
  Drop(4, 4);
  Drop(1, 1);
  EXPECT_FALSE(Record().done);
  Drop(3, 3);
  Play("expect done win_alfardimixtures");
}

using Chapter3HeadsUpTest = HeadsUpCheck<Chapter3SceneTest>;

TEST_F(Chapter3HeadsUpTest, LeavesFreeWhatEverySceneAsksFor) {
  ExpectNothingUnderTheDisplayOf({"agencygarden", "shadedesk", "alfardimixtures"},
                                 [this](const std::string& scene) { Enter(scene); });
}

}  // namespace
}  // namespace casebook
