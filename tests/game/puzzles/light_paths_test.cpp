/*
 * Draws strokes of light over three panels of four or fewer points a side and has the device judge
 * them. A LightStroke gathers points through Enter, which decides whether light runs there from
 * the last lit point. Judge then compares the stroke with the paths of the current panel, records
 * a finished path in its stage field and answers a Verdict. It does not change the panel itself:
 * after Verdict::Stage the caller has to call Advance. A stroke counts once at most, and not at
 * all when it was cancelled or drawn for another panel.
 */
#include "game/puzzles/light_paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

using Verdict = LightPaths::Verdict;
using Points = std::vector<LightPoint>;

// Presses the first point and drags over the others; answers the stroke, still to be judged unless it ended.
LightStroke Draw(int stage, const Points& points) {
  LightStroke stroke(stage, points.front());
  for (std::size_t n = 1; n < points.size(); ++n) {
    // A stroke can end before its points run out, as when it enters another colour.
    if (stroke.Enter(points[n]).ends) break;
  }
  return stroke;
}

// The centre {2, 2} is crossed four times, as the third, sixth, ninth and eleventh point.
const Points FIRST_PANEL{{1, 1}, {1, 2}, {2, 2}, {2, 1}, {3, 1}, {2, 2},
                         {1, 3}, {2, 3}, {2, 2}, {3, 3}, {2, 2}, {3, 2}};
const Points SECOND_RED{{4, 3}, {4, 2}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
// Shares only {2, 2} with the red path, and together the two cover all sixteen points.
const Points SECOND_GREEN{{1, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 2}};
// In the order red 1, green 1, red 2, green 2. The first two cross at {1, 2} and {1, 3}, the last
// two at {4, 2} and {4, 3}.
const std::vector<Points> THIRD_PANEL{{{2, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}},
                                      {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
                                      {{3, 1}, {4, 2}, {4, 3}, {3, 3}},
                                      {{4, 1}, {4, 2}, {3, 2}, {4, 3}, {4, 4}, {3, 4}}};

TEST(LightPaths, TheThreePanelsAreSolvedByTheirPaths) {
  LightPaths device;
  LightStroke first = Draw(1, FIRST_PANEL);
  EXPECT_EQ(first.Visits({2, 2}), 4);
  EXPECT_EQ(device.Judge(first), Verdict::Stage);
  device.Advance();
  ASSERT_EQ(device.Stage(), 2);

  LightStroke green = Draw(2, SECOND_GREEN);
  // The first finished path of a panel gives Path, and the one that completes the panel gives
  // Stage.
  EXPECT_EQ(device.Judge(green), Verdict::Path);
  EXPECT_EQ(device.stage_2_green, 1);
  LightStroke red = Draw(2, SECOND_RED);
  EXPECT_EQ(device.Judge(red), Verdict::Stage);
  device.Advance();

  for (std::size_t path = 0; path < THIRD_PANEL.size(); ++path) {
    LightStroke stroke = Draw(3, THIRD_PANEL[path]);
    EXPECT_EQ(device.Judge(stroke), path + 1 < THIRD_PANEL.size() ? Verdict::Path : Verdict::Won) << path;
  }
  EXPECT_TRUE(device.IsSolved());
}

TEST(LightPaths, StrokesThatMissSomethingCompleteNothing) {
  struct Case {
    const char* what;
    int stage;
    Points points;
  };
  Points three_crossings = FIRST_PANEL;
  three_crossings.erase(three_crossings.begin() + 10);  // The centre before the last step.
  Points red_past_the_centre = SECOND_RED;
  // Drops {2, 2}, so the stroke goes from {2, 1} straight to {1, 2}.
  red_past_the_centre.erase(red_past_the_centre.begin() + 5);
  const std::vector<Case> cases{
      {"the first panel's centre crossed three times", 1, three_crossings},
      {"the first panel's path cut short", 1, {FIRST_PANEL.begin(), FIRST_PANEL.end() - 1}},
      {"a corner's light into an edge's middle", 1, {{1, 1}, {2, 1}, {1, 2}, {1, 3}}},
      {"the second panel's red without the centre", 2, red_past_the_centre},
      {"the third panel's red beneath its crossings", 3, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {"green into red", 2, {{1, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {3, 2}}},
  };
  for (const auto& [what, stage, points] : cases) {
    LightPaths device{.stage = stage};
    LightStroke stroke = Draw(stage, points);
    EXPECT_EQ(device.Judge(stroke), Verdict::Nothing) << what;
    // A verdict of Nothing must also leave no path recorded, or a later stroke could finish the
    // panel too early.
    EXPECT_EQ(device.stage_2_red + device.stage_2_green + device.stage_3_red_1, 0) << what;
  }
}

TEST(LightPaths, OnlyAStepFromANeighbourDrawsLight) {
  LightStroke stroke(1, {1, 1});
  const LightStroke::Entry straight = stroke.Enter({2, 1});
  EXPECT_TRUE(straight.lit);
  EXPECT_EQ(straight.from, (LightPoint{1, 1}));

  // In the first panel light runs slantwise only between the centre and a corner: this visit counts, and draws none.
  const LightStroke::Entry slant = stroke.Enter({1, 2});
  EXPECT_FALSE(slant.lit);
  EXPECT_FALSE(slant.from);
  EXPECT_EQ(stroke.Visits({1, 2}), 1);
  // The last point stays where light last arrived, so the next steps are measured from {2, 1}: {3,
  // 3} is two columns off, while {2, 2} is right beside it.
  EXPECT_EQ(stroke.Last(), (LightPoint{2, 1}));

  EXPECT_FALSE(stroke.Enter({3, 3}).from) << "too far";
  EXPECT_TRUE(stroke.Enter({2, 2}).from) << "the centre, slantwise from a corner's side is straight";
  EXPECT_TRUE(stroke.Enter({3, 3}).from) << "a corner, slantwise from the centre";
}

TEST(LightPaths, ThePointsThatLightEntersAreShutButTheCrossings) {
  LightStroke stroke(2, {1, 1});
  stroke.Enter({2, 2});
  stroke.Enter({2, 3});
  EXPECT_TRUE(stroke.IsClosed({2, 3}));
  // {2, 2} lies on both paths of this panel and stays open, whereas {2, 3} belongs to green alone
  // and shuts after one visit.
  EXPECT_FALSE(stroke.IsClosed({2, 2}));
  EXPECT_FALSE(stroke.Enter({2, 3}).lit);
  EXPECT_EQ(stroke.Visits({2, 3}), 1);
}

// A stroke that ends on another colour is judged there, and the release that follows must not judge it again.
TEST(LightPaths, EachStrokeIsJudgedOnce) {
  LightPaths device;
  LightStroke stroke = Draw(1, FIRST_PANEL);
  EXPECT_EQ(device.Judge(stroke), Verdict::Stage);
  EXPECT_EQ(device.Judge(stroke), Verdict::Nothing);
  device.Advance();

  // Only the second green path is left, so the stroke below decides the game.
  LightPaths last{.stage = 3, .stage_3_red_1 = 1, .stage_3_green_1 = 1, .stage_3_red_2 = 1};
  Points green2 = THIRD_PANEL[3];
  green2.push_back({3, 3});  // Into red2, which ends the stroke.
  LightStroke ending(3, green2.front());
  bool ended = false;
  // Enter stands before the || so that it runs for each point, even once ended is true.
  for (std::size_t n = 1; n < green2.size(); ++n) ended = ending.Enter(green2[n]).ends || ended;
  EXPECT_TRUE(ended);
  EXPECT_EQ(last.Judge(ending), Verdict::Won);
  EXPECT_EQ(last.Judge(ending), Verdict::Nothing);
  EXPECT_FALSE(ending.IsOpen());
  EXPECT_EQ(ending.Enter({3, 3}).lit, false) << "a judged stroke draws no more";
}

TEST(LightPaths, ThePanelRisesByOneAndNeverPastTheLast) {
  LightPaths device;
  LightStroke stroke = Draw(1, FIRST_PANEL);
  device.Judge(stroke);
  device.Advance();
  LightStroke stale = Draw(1, FIRST_PANEL);
  // The stroke was drawn for panel 1 and the device stands at 2, so even a perfect path gives
  // nothing.
  EXPECT_EQ(device.Judge(stale), Verdict::Nothing) << "a stroke on a panel that has gone";
  device.Advance();
  // The panel is already 3 here and stays there; the call before raised it from 2 with no path
  // finished, so Advance relies on its caller to have seen Verdict::Stage.
  device.Advance();
  EXPECT_EQ(device.stage, 3);
  // Stage() brings a stored number into the range 1 to 3, whatever the field holds.
  EXPECT_EQ(LightPaths{.stage = 7}.Stage(), 3);
  EXPECT_EQ(LightPaths{.stage = 0}.Stage(), 1);
}

TEST(LightPaths, AStrokeDraggedOutOfTheFieldCountsForNothing) {
  LightPaths device{.stage = 2};
  LightStroke stroke = Draw(2, SECOND_GREEN);
  stroke.Cancel();
  // The same points give Verdict::Path when the stroke is not cancelled.
  EXPECT_EQ(device.Judge(stroke), Verdict::Nothing);
  EXPECT_EQ(device.stage_2_green, 0);
}

TEST(LightPaths, AFinishedPathsPointsTakeNoStrokeButItsCrossingsDo) {
  const LightPaths device{.stage = 2, .stage_2_red = 1};
  // {4, 4} and {1, 2} lie on the finished red path alone. The crossing {2, 2} must stay usable,
  // since green still has to pass through it from {1, 1}.
  EXPECT_TRUE(device.IsOff({4, 4}));
  EXPECT_TRUE(device.IsOff({1, 2}));
  EXPECT_FALSE(device.IsOff({2, 2}));
  EXPECT_FALSE(device.IsOff({1, 1}));
}

TEST(LightPaths, SolvingFinishesEveryPanel) {
  LightPaths device;
  device.Solve();
  EXPECT_TRUE(device.IsSolved());
  EXPECT_EQ(device.stage, 3);
  // Three of the last panel's four paths are done, which is not yet a win.
  LightPaths near{.stage = 3, .stage_3_red_1 = 1, .stage_3_green_1 = 1, .stage_3_red_2 = 1};
  EXPECT_FALSE(near.IsSolved());
}

}  // namespace
}  // namespace casebook::puzzles
