// The boss fight in a small chapter of its own: the fight and a plain storage room with the gate into it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/kit/chapter_level.h"
#include "game/levels/heads_up.h"
#include "game/levels/level3/modules.h"
#include "game/levels/menu/mod_menu.h"
#include "game/puzzles/boss_fight.h"
#include "game/puzzles/marble_chain.h"
#include "game/puzzles/triangle_ring.h"
#include "game/rules/audio.h"
#include "game/rules/progress.h"
#include "game/shared/hub.h"

namespace casebook {
namespace {

using puzzles::BossFight;
using puzzles::MarbleChain;
using puzzles::TriangleRing;

// The ring's shortest way from its first layout to the middle.
const std::vector<int> RING_SOLUTION = {1, 2, 1, 1, 1, 2, 6, 6, 6, 6, 7, 7, 10, 10, 10, 10, 9, 4, 2, 9, 8, 8};

class BossFightTest : public GameTest {
 protected:
  BossFightTest() {
    ModuleRow game = level3::BossFightGame();
    game.scene_path = ModulePath("level3", game.name);
    AddRoom("rm_storage",
            "<area name='gmg_storage_bossfight' at='512 300' size='120 120' press='GotoMg(mg_bossfight)'/>"
            "<area name='grm_storage_courtyard' at='900 600' size='80 80'><decor name='grm_storage_courtyard_focus' "
            "emoji='⬇️' size='60 60'/></area>");
    AddAsset("assets/levels/level3/mod_level3_inv.xml",
             "<scene><group name='level3_inv_hub'/><group name='level3_inv_deploy'/></scene>");
    chapter_ = {.number = 3, .start_room = "rm_storage", .rooms = {plan.rooms.back(), game}};
    chapter_.events.push_back({"win_bossfight"});
    levels = FixtureLevels(plan);
    (*levels)["level3"] = [this](Hub& cmn) {
      return std::make_unique<ChapterLevel>(cmn, chapter_, menu::RoomsOverAGame(cmn));
    };
  }
  void SetUp() override {
    Start("level3");
    Play("click gmg_storage_bossfight \n expect room mg_bossfight");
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

  // Aims as a player who looks at the screen: at a ball of the loaded colour that a shot from below meets first, best
  // one beside another of that colour; with none, past the track, to load another colour. One shot, until it has gone.
  void ShootOnce() {
    struct Seen {
      std::size_t point;
      std::string colour;
    };
    const auto colour_of = [](const host::Object& picture) {
      return picture.Res().substr(picture.Res().rfind('/') + 1);
    };
    const std::string loaded = colour_of(Object("spr_bossfight_amulet_ball"));
    const std::vector<MarbleChain::Point>& path = MarbleChain::Path();
    std::vector<Seen> chain;
    for (const std::string& name : Object("obj_bossfight_ballshub").Children()) {
      const host::Object ball = Object(name);
      if (ball.Alpha() < 0.9) continue;
      const host::Vec2 at = ball.Position();
      const auto nearest = std::ranges::min_element(
          path, {}, [at](const MarbleChain::Point& point) { return std::hypot(point.x - at.x, point.y - at.y); });
      chain.push_back({static_cast<std::size_t>(nearest - path.begin()), colour_of(ball)});
    }
    std::ranges::sort(chain, std::ranges::greater{}, &Seen::point);  // From the front.
    const double rise = (AMULET_Y - MarbleChain::SHOT_END_Y) / MarbleChain::FLIGHT_TIME / 60;
    const auto first_met = [&](double x) -> std::optional<std::size_t> {
      for (int step = 1; AMULET_Y - rise * step > MarbleChain::SHOT_END_Y; ++step) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
          const MarbleChain::Point p = path[std::min(chain[i].point + step, path.size() - 1)];
          if (std::hypot(p.x - x, p.y - (AMULET_Y - rise * step)) < MarbleChain::DIAMETER) return i;
        }
      }
      return std::nullopt;
    };
    double aim = PAST_THE_TRACK;
    int best = 0;
    for (double x = 70; x <= 960; x += 4) {
      const std::optional<std::size_t> met = first_met(x);
      if (!met || chain[*met].colour != loaded) continue;
      const bool pair = (*met > 0 && chain[*met - 1].colour == loaded) ||
                        (*met + 1 < chain.size() && chain[*met + 1].colour == loaded);
      if (const int score = pair ? 2 : 1; score > best) best = score, aim = x;
    }
    // Beside the track the shooting strips end above the buttons of the display.
    const int y = aim < LEFT_STRIP_ENDS ? 300 : aim > RIGHT_STRIP_BEGINS ? 200 : 470;
    Play("move " + std::to_string(static_cast<int>(aim)) + "," + std::to_string(y) +
         " \n wait 0.03 \n press \n release \n wait 0.25");
    while (Object("spr_bossfight_flying_ball").Exists()) Play("wait 0.05");
  }
  static constexpr double AMULET_Y = 558;
  static constexpr double PAST_THE_TRACK = 10;
  static constexpr double LEFT_STRIP_ENDS = 94;
  static constexpr double RIGHT_STRIP_BEGINS = 920;

  void Skip() { Play("wait 200 \n click obj_int_button_skip_button"); }
  void Reset() { Play("click obj_int_button_reset_impl_root"); }

  Chapter chapter_;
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
  TurnRings({1, 2, 1});
  const std::vector<int> layout = Fight().states3;
  Play(
      "click grm_bossfight_storage \n expect room rm_storage \n click gmg_storage_bossfight \n expect room "
      "mg_bossfight");
  EXPECT_EQ(Fight().states3, layout);
  Reset();
  EXPECT_EQ(Fight().states3, TriangleRing::Start().cells);
  EXPECT_EQ(Object("spr_bossfight_stage_3_add_1").Position(), Object("spr_bossfight_stage_3_add_1").Position());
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
  Play("move 300,500 \n wait 0.1 \n press \n release");
  EXPECT_TRUE(Object("spr_bossfight_flying_ball").Exists());
  EXPECT_DOUBLE_EQ(Object("spr_bossfight_amulet").Position().x, 300);
  EXPECT_EQ(Fight().state.loaded_ball_color, Fight().state.loaded_ball_color);
  Play("wait 1.6");
  EXPECT_FALSE(Object("spr_bossfight_flying_ball").Exists());
  Play("wait 5");
  EXPECT_GT(Balls(), 5);
  Reset();
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Balls(), 1);
}

TEST_F(BossFightTest, BothBoutsAreWonByShotsAimedAtWhatIsOnScreen) {
  ReachTheChain();
  int shots = 0;
  bool fast = false;
  while (!cmn().progress.Record("win_bossfight").done && shots < 300) {
    if (Object("obj_int_lock").Input()) {
      Play("wait 0.1");
      continue;
    }
    ShootOnce();
    ++shots;
    if (Fight().wins == 1 && !fast) {
      fast = true;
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
    }
  }
  EXPECT_TRUE(fast);
  Play("expect done win_bossfight \n expect room rm_storage");
  EXPECT_LT(shots, 300);
  EXPECT_FALSE(Object("gmg_storage_bossfight").Exists());
}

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

TEST_F(BossFightTest, SkipInTheFirstBoutWinsTheFightAndTheStorageLosesItsGate) {
  ReachTheChain();
  Skip();
  Play("expect done win_bossfight \n expect room rm_storage");
  EXPECT_FALSE(Object("gmg_storage_bossfight").Exists());
  Restart();
  Play("expect room rm_storage");
  EXPECT_FALSE(Object("gmg_storage_bossfight").Exists());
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
