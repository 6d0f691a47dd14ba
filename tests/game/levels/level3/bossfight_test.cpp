// The boss fight in a small chapter of its own: the fight and a plain storage room with the gate into it.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/hub.h"
#include "game/framework/mod_room.h"
#include "game/levels/heads_up.h"
#include "game/levels/level3/modules.h"
#include "game/levels/minigame_test.h"
#include "game/puzzles/boss_fight.h"
#include "game/puzzles/triangle_ring.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/hud_rules.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using puzzles::BossFight;
using puzzles::TriangleRing;

// The ring's shortest way from its first layout to the middle.
const std::vector<int> RING_SOLUTION = {1, 2, 1, 1, 1, 2, 6, 6, 6, 6, 7, 7, 10, 10, 10, 10, 9, 4, 2, 9, 8, 8};

class BossFightTest : public MinigameTest {
 protected:
  BossFightTest() : MinigameTest("level3") {
    const ModuleRow game = AddGame(
        level3::BossFightGame(), "rm_storage",
        "<area name='grm_storage_courtyard' at='900 600' size='80 80'><decor name='grm_storage_courtyard_focus' "
        "emoji='⬇️' size='60 60'/></area>");
    AddBar("");
    Chapter chapter{.number = 3, .start_room = "rm_storage", .rooms = {plan.rooms.back(), game}};
    chapter.events.push_back({"win_bossfight"});
    PlayAs(chapter);
  }
  void SetUp() override {
    Start("level3");
    Enter();
  }

  BossFight& Fight() { return cmn().progress.Record("win_bossfight").State<BossFight>(); }
  int Stage() { return cmn().progress.Record("win_bossfight").stage; }
  void AwaitStage(int stage) { Play("expect state progress.std.win_bossfight.stage " + std::to_string(stage)); }
  void WinSunAndMoon() {
    AwaitStage(BossFight::SUN);
    Play("move 200,190");
    AwaitStage(BossFight::MOON);
    Play("move 680,570");
    AwaitStage(BossFight::RING);
    Play("expect obj_int_lock.input false");
  }
  void TurnRings(const std::vector<int>& zones) {
    for (int zone : zones) Play("click obj_bossfight_zone_" + std::to_string(zone));
  }
  void ReachTheChain() {
    WinSunAndMoon();
    TurnRings(RING_SOLUTION);
    AwaitStage(BossFight::CHAIN);
    Play("expect obj_int_lock.input false");
  }
  int Balls() { return static_cast<int>(Object("obj_bossfight_ballshub").Children().size()); }

  // The player who aims by what is on screen, as the walkthrough has it.
  void ShootUntil(const std::string& condition) {
    Play("shoot obj_bossfight_ballshub spr_bossfight_amulet_ball spr_bossfight_flying_ball until " + condition);
  }
};

TEST_F(BossFightTest, TheFirstOpeningPlaysTheIceAndTheSunThenTheMoonAreWonByAimingAlone) {
  EXPECT_EQ(Stage(), 0);
  EXPECT_EQ(Fight().animstage, BossFight::SUN);
  EXPECT_EQ(Fight().states3, TriangleRing::Start().cells);
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), testing::ElementsAre("level3/env/aud_storage_env_1"));
  EXPECT_TRUE(Object("obj_int_lock").Input());
  AwaitStage(BossFight::SUN);
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), testing::ElementsAre("level3/env/aud_attack_1_env_mg_bossfight"));
  Play("move 208,178 \n wait 1");  // Close, but not close enough.
  EXPECT_EQ(Fight().animstage, BossFight::SUN);
  EXPECT_NE(Object("spr_bossfight_stage_1_sun_1").Scale().x, 1);
  Play("move 188,178 \n wait 0.1");
  EXPECT_EQ(Fight().animstage, BossFight::MOON);
  AwaitStage(BossFight::MOON);
  EXPECT_FALSE(Object("obj_bossfight_stage_1").Exists());
  EXPECT_EQ(Object("spr_bossfight_bar_inside1").Alpha(), 1);
  Play("move 674,596 \n wait 0.1");  // Too low by 20 px.
  EXPECT_EQ(Fight().animstage, BossFight::MOON);
  // The moon's aiming moves the hand from the sun's point.
  EXPECT_DOUBLE_EQ(Object("anm_bossfight_warm_light_hand").Position().x, -158.85);
  EXPECT_DOUBLE_EQ(Object("anm_bossfight_warm_light_hand").Position().y, 10.45);
  Play("move 674,576 \n wait 0.1");
  EXPECT_EQ(Fight().animstage, BossFight::RING);
  AwaitStage(BossFight::RING);
  EXPECT_EQ(Object("spr_bossfight_bar_inside2").Alpha(), 1);
}

TEST_F(BossFightTest, TheRingIsSolvedByItsShortestWayAndKeepsItsLayoutAcrossAVisitAndAReset) {
  WinSunAndMoon();
  const host::Vec2 first_place = Object("spr_bossfight_stage_3_add_1").Position();
  TurnRings({1, 2, 1});
  const std::vector<int> layout = Fight().states3;
  Play(
      "click grm_bossfight_storage \n expect room rm_storage \n click gmg_storage_bossfight \n expect room "
      "mg_bossfight");
  EXPECT_EQ(Fight().states3, layout);
  Reset();
  EXPECT_EQ(Fight().states3, TriangleRing::Start().cells);
  EXPECT_EQ(Object("spr_bossfight_stage_3_add_1").Position(), first_place);
  TurnRings(RING_SOLUTION);
  EXPECT_EQ(Fight().animstage, BossFight::CHAIN);
  AwaitStage(BossFight::CHAIN);
  EXPECT_FALSE(Object("obj_bossfight_stage_bar").Exists());
  EXPECT_FALSE(Object("obj_bossfight_stage_3").Input());
}

TEST_F(BossFightTest, ABoutThatNobodyShootsAtIsLostAndStartsAgainAtItsSpeed) {
  ReachTheChain();
  EXPECT_EQ(Balls(), 1);
  Play("wait 27.9");
  EXPECT_TRUE(Object("obj_int_lock").Input());
  EXPECT_EQ(Object("anm_bossfight_wrong").Alpha(), 1);
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Fight().wins, 0);
  EXPECT_EQ(Fight().state.balls_points, 18);
  EXPECT_EQ(Balls(), 1);
}

TEST_F(BossFightTest, NothingOfTheFightRunsWhileItIsOffScreen) {
  ReachTheChain();
  Play("wait 20 \n click grm_bossfight_storage \n expect room rm_storage \n wait 60");
  EXPECT_FALSE(Object("obj_int_lock").Input());
  EXPECT_FALSE(Object("anm_bossfight_wrong").Playing());
  EXPECT_FALSE(Object("tmr_bossfight_gametimer").Playing());
  Play("click gmg_storage_bossfight \n expect room mg_bossfight");
  EXPECT_EQ(Balls(), 1);  // A bout afresh.
  EXPECT_EQ(Fight().state.balls_points, 18);
  Play("wait 10");
  EXPECT_FALSE(Object("obj_int_lock").Input());
}

TEST_F(BossFightTest, AShotFliesFromTheAmuletAndTheResetRestartsTheBout) {
  ReachTheChain();
  const std::string loaded = Object("spr_bossfight_amulet_ball").Res();
  Play("move 300,500 \n wait 0.1 \n press \n release");
  ASSERT_TRUE(Object("spr_bossfight_flying_ball").Exists());
  EXPECT_DOUBLE_EQ(Object("spr_bossfight_amulet").Position().x, 300);
  EXPECT_EQ(Object("spr_bossfight_flying_ball").Res(), loaded);  // The shot is the ball that was loaded.
  Play("wait 1.6");
  EXPECT_FALSE(Object("spr_bossfight_flying_ball").Exists());
  Play("wait 5");
  EXPECT_GT(Balls(), 5);
  Reset();
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Balls(), 1);
  // Held low on the amulet itself, below the shooting area, the pointer fires too.
  Play("move spr_bossfight_amulet \n wait 0.1 \n press \n release");
  EXPECT_TRUE(Object("spr_bossfight_flying_ball").Exists());
}

class BossFightSeedTest : public BossFightTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.seed = GetParam();
    BossFightTest::SetUp();
  }
};

// The chain's colours and the amulet's balls come from the seed's draws; the aimed shots win whatever they are.
TEST_P(BossFightSeedTest, BothBoutsAreWonByShotsAimedAtWhatIsOnScreen) {
  ReachTheChain();
  ShootUntil("state progress.std.win_bossfight.wins 1");
  EXPECT_FALSE(cmn().progress.Record("win_bossfight").done);
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Fight().state.balls_points, 18);
  // Left alone, the second bout's faster chain reaches its end sooner than the first's 27.8 s, and only that bout
  // starts again.
  Reset();
  Play("expect obj_int_lock.input false");
  ASSERT_EQ(Balls(), 1);
  double waited = 0;
  while (Object("anm_bossfight_wrong").Alpha() < 1 && waited < 30) {
    Play("wait 0.1");
    waited += 0.1;
  }
  EXPECT_NEAR(waited, 21.7, 0.3);
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Fight().wins, 1);

  ShootUntil("done win_bossfight");
  Play("expect room rm_storage");
  EXPECT_FALSE(Object("gmg_storage_bossfight").Exists());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BossFightSeedTest, testing::Values(1, 2, 3));

TEST_F(BossFightTest, AGameClosedDuringAnEntryOrALossGoesOnFromTheSavedStage) {
  AwaitStage(BossFight::SUN);
  Play("move 188,178 \n wait 0.5");
  ASSERT_EQ(Fight().animstage, BossFight::MOON);  // The moon's entry is on its way.
  Restart();
  Play("expect room mg_bossfight");
  EXPECT_EQ(Stage(), BossFight::SUN);
  AwaitStage(BossFight::MOON);  // The entry is played again from its start.
  Play("expect obj_int_lock.input false");
  EXPECT_FALSE(Object("obj_bossfight_stage_1").Exists());

  Play("move 674,576");
  AwaitStage(BossFight::RING);
  TurnRings(RING_SOLUTION);
  AwaitStage(BossFight::CHAIN);
  Play("wait 28.5");
  ASSERT_EQ(Object("anm_bossfight_wrong").Alpha(), 1);  // Lost, and under the lock.
  Restart();
  Play("expect room mg_bossfight \n expect obj_int_lock.input false");
  EXPECT_EQ(Balls(), 1);
  EXPECT_EQ(Fight().wins, 0);
}

TEST_F(BossFightTest, InTheStorageTheHintShowsTheWayIntoTheFight) {
  AwaitStage(BossFight::SUN);
  Play("expect obj_int_lock.input false \n click grm_bossfight_storage \n expect room rm_storage \n wait 200");
  Take(Kind::Sound);
  Play("click obj_int_button_hint_impl");
  EXPECT_EQ(cmn().hints.ShownTarget("rm_storage"), "gmg_storage_bossfight");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains("assets/levels/common/audio/aud_clk_hint"));
}

TEST_F(BossFightTest, SkipInTheFirstBoutWinsTheFightAndTheStorageLosesItsGate) {
  ReachTheChain();
  Skip();
  Play("expect done win_bossfight \n expect room rm_storage");
  EXPECT_FALSE(Object("gmg_storage_bossfight").Exists());
  Restart();
  Play("expect room rm_storage");
  EXPECT_FALSE(Object("gmg_storage_bossfight").Exists());
}

// From the storage, before the fight has opened.
class BossFightWayInTest : public BossFightTest {
 protected:
  void SetUp() override { Start("level3"); }
};

// The map, opened as the storage gives way to the fight, leads on elsewhere while the fight's opening holds the lock;
// whoever leaves so leaves no lock behind, and finds the opening played again on the way back.
TEST_F(BossFightWayInTest, AFightLeftDuringItsOpeningLeavesNoLockAndPlaysItAgain) {
  // A switch asked for on the way in (as the map's album button once could) follows the one into the fight.
  Play("click gmg_storage_bossfight");
  cmn().hud.EnterRmWithoutInterface("rm_collectibles2");
  Play("expect room rm_collectibles2 \n wait 5");
  EXPECT_FALSE(Object("obj_int_lock").Input());
  EXPECT_EQ(Stage(), 0);
  Play("click obj_collectibles2_btn_exit \n expect not room rm_collectibles2 \n wait 1");
  if (cmn().room.GetCurrentRoom() != "mg_bossfight") Play("click gmg_storage_bossfight \n expect room mg_bossfight");
  EXPECT_TRUE(Object("obj_int_lock").Input());
  AwaitStage(BossFight::SUN);
  Play("expect obj_int_lock.input false");
}

class BossFightHeadsUpTest : public HeadsUpCheck<BossFightTest>, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    options.window_width = GetParam();
    BossFightTest::SetUp();
  }
};

// Every stage's presses, the ring's knobs and the shooting areas among them, whichever stage is on screen.
TEST_P(BossFightHeadsUpTest, TheDisplayLeavesFreeWhatTheFightAsksFor) {
  AwaitStage(BossFight::SUN);
  ExpectNothingUnderTheDisplay("mg_bossfight", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Widths, BossFightHeadsUpTest, testing::ValuesIn(HEADS_UP_WIDTHS));

}  // namespace
}  // namespace casebook
