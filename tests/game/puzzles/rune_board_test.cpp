/*
 * Plays the four stages of the rune board by clicking areas, given as a group and a member, and
 * settling what was picked. Click judges a pick and holds a finished or wrong selection, Settle
 * then takes it once, and clicks made in between are ignored. A completed group adds to the finds
 * of the stage and may win it, while a wrong pick empties them and restarts the order. The stage
 * reached and the finds are also what Load resumes from.
 */
#include "game/puzzles/rune_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace casebook::puzzles {
namespace {

using Area = RuneBoard::Area;
using Pick = RuneBoard::Pick;

RuneBoard Opened() {
  RuneBoard board("area_");
  board.Load();
  return board;
}

// Clicks every member of a group in turn and settles it.
RuneBoard::Outcome Take(RuneBoard& board, int group) {
  const int size = RuneBoard::GroupSize(board.cur_level);
  for (int k = 1; k < size; ++k) EXPECT_EQ(board.Click({group, k}), Pick::Open) << group << "/" << k;
  EXPECT_EQ(board.Click({group, size}), Pick::Complete) << group;
  return board.Settle();
}

// What the sign shows in stage 2 and 4: the groups to take, in order.
std::vector<int> RightOrder(int stage) {
  if (stage == 2) return {1, 2, 3, 4};
  if (stage == 4) return {5};
  std::vector<int> any;
  // Stages 1 and 3 accept their groups in any order, so they are taken from the last down to show
  // that the order does not count.
  for (int g = RuneBoard::Groups(stage); g >= 1; --g) any.push_back(g);
  return any;
}

TEST(RuneBoard, TheFirstOpeningLaysOutStageOneAndEveryStageIsWonByItsGroups) {
  RuneBoard board = Opened();
  EXPECT_TRUE(board.HasRecord());
  EXPECT_EQ(board.cur_level, 1);
  EXPECT_EQ(board.Areas(1).size(), 8u);
  EXPECT_EQ(board.Areas(2).size(), 12u);
  EXPECT_EQ(board.Areas(3).size(), 14u);
  EXPECT_EQ(board.Areas(4).size(), 36u);
  for (int stage = 1; stage <= RuneBoard::STAGES; ++stage) {
    board.BeginStage();
    const auto order = RightOrder(stage);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto outcome = Take(board, order[i]);
      EXPECT_EQ(outcome.verdict, Pick::Complete);
      EXPECT_EQ(outcome.cleared.size(), static_cast<std::size_t>(RuneBoard::GroupSize(stage)));
      EXPECT_EQ(outcome.stage_won, i + 1 == order.size()) << stage << " " << i;
    }
    EXPECT_EQ(board.cur_level, stage + 1);
    EXPECT_EQ(board.found_items[stage - 1].size(), static_cast<std::size_t>(RuneBoard::AREA_COUNT[stage - 1]));
  }
  EXPECT_TRUE(board.IsWon());
  EXPECT_EQ(board.Click({1, 1}), Pick::Ignored);
  // Names carry stage, group and member. Group 4 comes first because stage 1 was played backwards.
  EXPECT_EQ(board.found_items[0].front(), "area_1_4_1");
}

TEST(RuneBoard, APickThatDoesNotFitCostsTheStagesFinds) {
  const struct {
    int stage;
    std::vector<int> taken;  // Groups taken before.
    std::vector<Area> picks;
  } cases[] = {
      {1, {1}, {{2, 1}, {3, 2}}},  // Another group's member as the second of a pair.
      {2, {}, {{3, 1}}},           // The sign shows 1: group 3 is wrong as the very first pick.
      {2, {1, 2}, {{3, 1}, {4, 1}}},
      {3, {7, 6}, {{1, 1}, {2, 2}}},
      {4, {}, {{4, 1}}},  // Only group 5 is right.
  };
  // All picks but the last must stay open, so that the last alone is what fails. In the first row
  // group 1 has left two finds, {2, 1} opens a pair and {3, 2} spoils it, and after Settle the
  // list is empty. Taking the first group again then shows that nothing of the failed try lingers.
  for (const auto& [stage, taken, picks] : cases) {
    RuneBoard board = Opened();
    board.cur_level = stage;
    board.BeginStage();
    for (int g : taken) Take(board, g);
    for (std::size_t i = 0; i + 1 < picks.size(); ++i) ASSERT_EQ(board.Click(picks[i]), Pick::Open);
    EXPECT_EQ(board.Click(picks.back()), Pick::Wrong) << stage;
    EXPECT_EQ(board.Settle().verdict, Pick::Wrong);
    EXPECT_TRUE(board.found_items[stage - 1].empty()) << stage;
    EXPECT_TRUE(board.selection.empty());
    EXPECT_EQ(board.sign, RuneBoard::FirstSign(stage));
    EXPECT_EQ(board.cur_level, stage);
    EXPECT_EQ(Take(board, RightOrder(stage).front()).verdict, Pick::Complete) << "the order restarts";
  }
}

TEST(RuneBoard, AJudgedSelectionIsTakenOnceAndARuneClickedTwiceIsNoPair) {
  RuneBoard board = Opened();
  EXPECT_EQ(board.Click({1, 1}), Pick::Open);
  EXPECT_EQ(board.Click({1, 1}), Pick::Ignored);
  EXPECT_EQ(board.selection.size(), 1u);
  EXPECT_EQ(board.Click({1, 2}), Pick::Complete);
  // A quick click before the pair has shown belongs to no selection.
  EXPECT_EQ(board.Click({2, 1}), Pick::Ignored);
  EXPECT_EQ(board.Settle().group, 1);
  EXPECT_EQ(board.Settle().verdict, Pick::Ignored);  // A second symbol's end takes nothing.
  EXPECT_EQ(board.found_items[0], (std::vector<std::string>{"area_1_1_1", "area_1_1_2"}));
  EXPECT_EQ(board.Click({1, 2}), Pick::Ignored);  // Found.

  // The last pair of a stage: its stage is recorded, and a late settle does not reach the next one.
  for (int g : {2, 3}) Take(board, g);
  // The members are clicked in reverse, since a pair may be completed from either end.
  board.Click({4, 2});
  board.Click({4, 1});
  const auto last = board.Settle();
  EXPECT_TRUE(last.stage_won);
  EXPECT_EQ(board.cur_level, 2);
  EXPECT_EQ(board.Settle().verdict, Pick::Ignored);
  EXPECT_TRUE(board.found_items[1].empty());
  EXPECT_EQ(board.found_items[0].size(), 8u);
}

TEST(RuneBoard, ReopeningResumesAtTheStartOfTheStageAndStageFourGoesBackToThree) {
  const struct {
    int left_at;
    int resumes_at;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 5}};
  for (const auto& [left_at, resumes_at] : cases) {
    RuneBoard board = Opened();
    board.cur_level = left_at;
    // Every stage gets a find, so the loop below can tell which list Load empties: only that of
    // the stage it resumes at. Left at 4, the board goes back to 3 and empties that list, while at
    // 5 the fight is won and all four lists stay.
    for (int s = 1; s <= RuneBoard::STAGES; ++s) board.found_items[s - 1] = {"area_x"};
    board.Click({1, 1});
    board.Load();
    EXPECT_EQ(board.cur_level, resumes_at);
    EXPECT_TRUE(board.selection.empty());
    EXPECT_FALSE(board.IsJudged());
    for (int s = 1; s <= RuneBoard::STAGES; ++s)
      EXPECT_EQ(board.found_items[s - 1].empty(), s == resumes_at) << left_at << " stage " << s;
  }
}

TEST(RuneBoard, TheStageTimerRunsOutAfterItsLimitAndSkipWinsTheFight) {
  RuneBoard board = Opened();
  // The limit itself is still in time: with a limit of n, the first n ticks return false and tick
  // n + 1 returns true.
  for (int t = 0; t < RuneBoard::TIME_LIMIT; ++t) ASSERT_FALSE(board.Tick());
  EXPECT_TRUE(board.Tick());
  board.Restart();
  EXPECT_EQ(board.timer_count, 0);
  // This leaves half a pair open, so the checks after Skip also show that an unfinished selection
  // cannot be completed or settled once the fight is won.
  board.Click({3, 1});
  board.Skip();
  EXPECT_TRUE(board.IsWon());
  EXPECT_FALSE(board.InPlay());
  EXPECT_FALSE(board.Tick());
  EXPECT_EQ(board.Click({3, 2}), Pick::Ignored);
  EXPECT_EQ(board.Settle().verdict, Pick::Ignored);
}

}  // namespace
}  // namespace casebook::puzzles
