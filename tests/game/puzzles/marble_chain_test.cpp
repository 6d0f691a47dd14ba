#include "game/puzzles/marble_chain.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "game/puzzles/boss_fight.h"

namespace casebook::puzzles {
namespace {

using Point = MarbleChain::Point;
using StepReport = MarbleChain::StepReport;

constexpr double LAUNCHER_Y = 600;  // Where the amulet holds its ball.

// Feeds the listed colours, and after them purple and red in turn, which make no run of their own.
MarbleChain::Draw Colours(std::vector<int> list) {
  auto next = std::make_shared<std::size_t>(0);
  return [list = std::move(list), next] {
    const std::size_t at = (*next)++;
    return at < list.size() ? list[at] : 4 + static_cast<int>((at - list.size()) % 2);
  };
}
const MarbleChain::Draw NO_COLOUR = [] { return 0; };  // Matches nothing.

// A bout on the step timer's own clock: each step is due one step time after the last one.
struct Bout {
  explicit Bout(MarbleChain::Draw colours, double step = MarbleChain::FIRST_BOUT_STEP)
      : draw(std::move(colours)), step_time(step) {
    chain.NewBout(draw);
  }

  StepReport Step() {
    now += step_time;
    ++steps;
    return chain.Step(now, draw);
  }
  int StepsUntilFed(int limit = 100) {
    for (int taken = 1; taken <= limit; ++taken) {
      if (Step().fed) return taken;
    }
    return -1;
  }
  // Feeds until the chain holds `count` balls.
  void Grow(int count) {
    while (static_cast<int>(chain.balls().size()) < count) Step();
  }
  // Loads `colour` and fires it from just above ball `index` (from 1), so that no ball ahead is nearer.
  void ShootAbove(int index, int colour) {
    chain.record().loaded_ball_color = colour;
    const Point at = chain.At(chain.balls()[static_cast<std::size_t>(index - 1)]);
    ASSERT_TRUE(chain.Fire({at.x, at.y - 20}, now, draw));
  }
  // Steps until something bursts; the report of that step.
  StepReport UntilBurst(int limit = 200) {
    for (int taken = 0; taken < limit; ++taken) {
      StepReport report = Step();
      if (!report.bursts.empty()) return report;
    }
    ADD_FAILURE() << "nothing burst in " << limit << " steps";
    return {};
  }
  std::vector<int> ColoursNow() const {
    std::vector<int> colours;
    for (const MarbleChain::Ball& ball : chain.balls()) colours.push_back(ball.color);
    return colours;
  }

  MarbleChain::Draw draw;
  double step_time;
  MarbleChain chain;
  double now = 0;
  int steps = 0;
};

TEST(MarbleChain, ThePathIsSplitIntoStepsOfOneAndAHalfPixels) {
  const std::vector<Point>& path = MarbleChain::Path();
  ASSERT_EQ(path.size(), 1671u);
  EXPECT_DOUBLE_EQ(path.front().x, 511);
  EXPECT_DOUBLE_EQ(path.front().y, 283);
  EXPECT_NEAR(path.back().x, 509.0, 0.05);
  EXPECT_NEAR(path.back().y, 221.8, 0.05);
  for (std::size_t i = 1; i < path.size(); ++i) {
    ASSERT_NEAR(MarbleChain::Distance(path[i - 1], path[i]), 1.5, 1e-9) << i;
  }
}

TEST(MarbleChain, UnhinderedTheChainFeedsEveryThirtyThreeStepsAndLosesAtTheEnd) {
  const struct {
    double step;
    double feed_seconds;
    double end_seconds;  // When the front ball stands on the last point.
  } speeds[] = {{MarbleChain::FIRST_BOUT_STEP, 0.55, 27.8}, {MarbleChain::SECOND_BOUT_STEP, 0.43, 21.7}};
  for (const auto& [step, feed_seconds, end_seconds] : speeds) {
    Bout bout(Colours({}), step);
    EXPECT_EQ(bout.StepsUntilFed(), 33);
    EXPECT_NEAR(bout.now, feed_seconds, 0.005);
    EXPECT_EQ(bout.StepsUntilFed(), 33);
    StepReport report;
    while (!(report = bout.Step()).lost) ASSERT_LT(bout.steps, 5000);
    EXPECT_EQ(bout.steps, 1671);  // The step after the one that brought the front ball to the end.
    EXPECT_NEAR((bout.steps - 1) * step, end_seconds, 0.05);
    EXPECT_EQ(bout.chain.balls().size(), 51u);  // About all the path can hold.
    EXPECT_TRUE(report.rolled.empty());
    EXPECT_EQ(bout.chain.record().balls_points, MarbleChain::POINTS_TO_WIN);
  }
}

TEST(MarbleChain, AShotWaitsForRoomAndThenBurstsWithTwoOfItsColour) {
  Bout bout(Colours({2, 2}));
  bout.Grow(3);
  bout.ShootAbove(2, 2);
  StepReport hit = bout.Step();
  ASSERT_TRUE(hit.hit);
  EXPECT_TRUE(hit.shot_gone);
  EXPECT_EQ(bout.chain.inserting(), 2);
  EXPECT_EQ(bout.ColoursNow(), (std::vector<int>{2, 2, 2, 4}));
  const int hit_at = bout.steps;
  const StepReport burst = bout.UntilBurst();
  EXPECT_GE(bout.steps - hit_at, 31);  // The ball ahead has first moved on by a ball's width.
  EXPECT_LE(bout.steps - hit_at, 35);
  EXPECT_EQ(burst.bursts.size(), 3u);
  EXPECT_EQ(burst.bursts_sounded, 1);
  EXPECT_EQ(bout.chain.record().balls_points, 15);
  EXPECT_EQ(bout.ColoursNow(), (std::vector<int>{4}));
  EXPECT_TRUE(bout.chain.gaps().empty());  // At the front, nothing waits.
  EXPECT_TRUE(bout.chain.balls().front().move);
}

TEST(MarbleChain, AShotBetweenTwoOfItsColourJoinsThemAndTheGapClosesBehindTheFront) {
  Bout bout(Colours({5, 2, 2}));
  bout.Grow(4);
  bout.ShootAbove(2, 2);
  bout.UntilBurst();
  EXPECT_EQ(bout.chain.record().balls_points, 15);
  EXPECT_EQ(bout.ColoursNow(), (std::vector<int>{5, 4}));
  ASSERT_EQ(bout.chain.gaps(), (std::vector<int>{1}));
  const int front = bout.chain.balls()[0].pos;
  while (!bout.chain.gaps().empty()) {
    bout.Step();
    ASSERT_LT(bout.steps, 400);
  }
  // The front waited for the rest to roll up, and rolls on with it from the step that closed the gap.
  EXPECT_EQ(bout.chain.balls()[0].pos, front + 1);
  EXPECT_LE(MarbleChain::Distance(bout.chain.At(bout.chain.balls()[0]), bout.chain.At(bout.chain.balls()[1])),
            MarbleChain::GAP_CLOSES);
  bout.Step();
  EXPECT_EQ(bout.chain.balls()[0].pos, front + 2);
}

TEST(MarbleChain, BurstingTheBackStopsTheChainUntilANewBallRollsUp) {
  Bout bout(Colours({4, 5, 4, 2, 2}));
  bout.Grow(5);
  bout.ShootAbove(5, 2);
  const StepReport burst = bout.UntilBurst();
  EXPECT_EQ(bout.chain.gaps(), (std::vector<int>{3}));
  EXPECT_TRUE(burst.fed);  // The back is far from the start at once.
  EXPECT_EQ(bout.ColoursNow().size(), 4u);
  const int front = bout.chain.balls()[0].pos;
  int waited = 0;
  while (!bout.Step().rolled.empty() && !bout.chain.gaps().empty()) {
    ASSERT_EQ(bout.chain.balls()[0].pos, front);
    ASSERT_LT(++waited, 400);
  }
  EXPECT_GT(waited, 30);
  EXPECT_TRUE(bout.chain.gaps().empty());
  EXPECT_EQ(bout.chain.balls()[0].pos, front + 1);
}

TEST(MarbleChain, WhereTheClosingGapJoinsThreeOfAColourTheyBurstTooButTwoDoNot) {
  const struct {
    std::vector<int> fed;
    int points_left;
  } cases[] = {
      {{2, 4, 4, 2, 2}, 12},  // The front green and the two behind: a second burst.
      {{2, 4, 4, 2, 5}, 15},  // Two greens meet, and stay.
  };
  for (const auto& [fed, points_left] : cases) {
    Bout bout(Colours(fed));
    bout.Grow(5);
    bout.ShootAbove(3, 4);
    bout.UntilBurst();
    ASSERT_EQ(bout.chain.record().balls_points, 15);
    while (!bout.chain.gaps().empty()) {
      bout.Step();
      ASSERT_LT(bout.steps, 600);
    }
    EXPECT_EQ(bout.chain.record().balls_points, points_left);
  }
}

TEST(MarbleChain, ABurstThatEmptiesTheChainFeedsANewBallInTheSameStep) {
  Bout bout(Colours({2, 2}));
  bout.Grow(2);
  bout.ShootAbove(2, 2);
  const StepReport burst = bout.UntilBurst();
  EXPECT_EQ(burst.bursts.size(), 3u);
  ASSERT_TRUE(burst.fed);
  ASSERT_EQ(bout.chain.balls().size(), 1u);
  EXPECT_EQ(bout.chain.balls()[0].pos, 1);
}

TEST(MarbleChain, AMissFliesOneAndAHalfSecondsAndOneShotAtATime) {
  int drawn = 0;
  Bout bout([&drawn] { return ++drawn % MarbleChain::COLOURS + 1; });
  EXPECT_EQ(bout.chain.record().loaded_ball_color, 1);                    // The first shot of a fight is blue.
  ASSERT_TRUE(bout.chain.Fire({1010, LAUNCHER_Y}, bout.now, bout.draw));  // Right of the whole path.
  ASSERT_EQ(bout.chain.shot()->color, 1);
  const int loaded = bout.chain.record().loaded_ball_color;
  EXPECT_EQ(loaded, 3);                                                         // Drawn at once.
  EXPECT_FALSE(bout.chain.Fire({300, LAUNCHER_Y}, bout.now + 1.4, bout.draw));  // Still in flight.
  EXPECT_EQ(bout.chain.record().loaded_ball_color, loaded);
  EXPECT_EQ(drawn, 2);
  int steps = 0;
  while (!bout.Step().shot_gone) ASSERT_LT(++steps, 200);
  EXPECT_EQ(bout.steps, 90);  // The 90th step comes just after the flight's end.
  EXPECT_TRUE(bout.chain.CanFire(MarbleChain::FLIGHT_TIME));

  bout.Grow(2);
  bout.ShootAbove(2, 1);
  ASSERT_TRUE(bout.Step().hit);
  EXPECT_FALSE(bout.chain.CanFire(bout.now + 0.19));  // The shot's ball slides in.
  EXPECT_TRUE(bout.chain.CanFire(bout.now + MarbleChain::SLIDE_TIME));
}

// Plays as a player who sees the chain and the loaded colour, but not the colours still to come: it tries each aim
// on a copy of the chain in which nothing new matches, and fires where that bursts soonest; else where the shot
// makes a pair, else past the path to load another colour.
class Player {
 public:
  explicit Player(Bout& bout) : bout_(bout) {}

  void Aim() {
    double best_x = MISS_X;
    int best = 0;
    for (double x = 60; x <= 960; x += 6) {
      if (const int score = Try(x); score > best) best = score, best_x = x;
    }
    ASSERT_TRUE(bout_.chain.Fire({best_x, LAUNCHER_Y}, bout_.now, bout_.draw));
  }

 private:
  static constexpr double MISS_X = 1010;
  static constexpr int LOOK_AHEAD = 100;

  int Try(double x) const {
    MarbleChain chain = bout_.chain;
    const int colour = chain.record().loaded_ball_color;
    const int points = chain.record().balls_points;
    if (!chain.Fire({x, LAUNCHER_Y}, bout_.now, NO_COLOUR)) return 0;
    int score = 0;
    double now = bout_.now;
    for (int step = 1; step <= LOOK_AHEAD; ++step) {
      now += bout_.step_time;
      const StepReport report = chain.Step(now, NO_COLOUR);
      if (report.lost) return 0;
      if (report.hit) {
        const auto& balls = chain.balls();
        for (std::size_t i = 0; i < balls.size(); ++i) {
          if (balls[i].id != report.hit->id) continue;
          const bool pair =
              (i > 0 && balls[i - 1].color == colour) || (i + 1 < balls.size() && balls[i + 1].color == colour);
          score = pair ? 1 : 0;
        }
      }
      if (chain.record().balls_points < points) return 1000 * (points - chain.record().balls_points) - step;
      if (report.shot_gone && !report.hit && score == 0) return 0;
    }
    return score;
  }

  Bout& bout_;
};

struct Played {
  bool won = false;
  double seconds = 0;
  int shots = 0;
};

Played PlayBout(Bout& bout) {
  Player player(bout);
  Played played;
  while (bout.steps < 10000) {
    if (bout.chain.CanFire(bout.now + 0.005)) {
      bout.now += 0.005;  // A press comes between two steps.
      player.Aim();
      bout.now -= 0.005;
      ++played.shots;
    }
    const StepReport report = bout.Step();
    if (report.lost) break;
    if (bout.chain.record().balls_points == 0) {
      played.won = true;
      break;
    }
  }
  played.seconds = bout.now;
  return played;
}

TEST(MarbleChain, BothBoutsAreWonByAimingAtTheirOwnSpeeds) {
  BossFight fight;
  fight.Default();
  std::mt19937 chance(2026);
  const MarbleChain::Draw draw = [&chance] { return std::uniform_int_distribution(1, MarbleChain::COLOURS)(chance); };

  Bout first(draw, fight.StepTime());
  const Played one = PlayBout(first);
  ASSERT_TRUE(one.won) << "lost after " << one.seconds << " s and " << one.shots << " shots";
  EXPECT_LT(one.seconds, 27.8);
  EXPECT_EQ(fight.WinBout(), BossFight::BoutOutcome::NextBout);
  EXPECT_EQ(fight.wins, 1);

  ASSERT_DOUBLE_EQ(fight.StepTime(), MarbleChain::SECOND_BOUT_STEP);
  Bout second(draw, fight.StepTime());
  second.chain.record().loaded_ball_color = first.chain.record().loaded_ball_color;  // It stays loaded.
  const Played two = PlayBout(second);
  ASSERT_TRUE(two.won) << "lost after " << two.seconds << " s and " << two.shots << " shots";
  EXPECT_LT(two.seconds, 21.7);
  EXPECT_EQ(fight.WinBout(), BossFight::BoutOutcome::FightWon);
}

TEST(MarbleChain, AShooterWhoOnlyMissesLosesTheBout) {
  Bout bout(Colours({}));
  int shots = 0;
  StepReport report;
  do {
    if (bout.chain.CanFire(bout.now)) shots += bout.chain.Fire({1010, LAUNCHER_Y}, bout.now, bout.draw);
  } while (!(report = bout.Step()).lost);
  EXPECT_EQ(shots, 19);  // One every 1.5 s, or every ninety steps.
  EXPECT_NEAR(bout.now, 27.85, 0.01);
}

}  // namespace
}  // namespace casebook::puzzles
