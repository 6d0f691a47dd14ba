/*
 * Moves a horse by chess knight's jumps over a board of four by four cells, whose rows and columns
 * run from 3 to 6 within the larger array states. Jump ignores a cell that Reachable does not
 * list, and otherwise moves cur_pos and marks the cell; visited cells may be entered again. That
 * freedom matters, as the search below shows that the board cannot be covered without it.
 */
#include "game/puzzles/knights_tour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace casebook::puzzles {
namespace {

using Cell = KnightsTour::Cell;

int VisitedCount(const KnightsTour& tour) {
  return static_cast<int>(std::ranges::count_if(KnightsTour::Board(), [&](Cell cell) { return tour.IsVisited(cell); }));
}

TEST(KnightsTour, TheHorseStartsOnItsCellWithThreeWaysOn) {
  const KnightsTour tour;
  EXPECT_EQ(tour.cur_pos, (Cell{6, 5}));
  EXPECT_EQ(VisitedCount(tour), 1);
  EXPECT_TRUE(tour.IsVisited({6, 5}));
  EXPECT_EQ(tour.Reachable(), (std::vector<Cell>{{4, 4}, {4, 6}, {5, 3}}));
  EXPECT_EQ(tour.states[0], (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(KnightsTour, EveryCellHasTwoToFourWaysOn) {
  std::map<int, int> cells_by_ways;
  for (const Cell& cell : KnightsTour::Board()) {
    KnightsTour tour;
    tour.cur_pos = cell;
    ++cells_by_ways[static_cast<int>(tour.Reachable().size())];
  }
  // The four corners have two ways, the eight other edge cells three and the four inner cells
  // four.
  EXPECT_EQ(cells_by_ways, (std::map<int, int>{{2, 4}, {3, 8}, {4, 4}}));
}

TEST(KnightsTour, AJumpMarksItsCellAndOnlyReachableCellsAreTaken) {
  KnightsTour tour;
  tour.Jump({4, 4});
  EXPECT_EQ(tour.cur_pos, (Cell{4, 4}));
  EXPECT_EQ(VisitedCount(tour), 2);

  tour.Jump({6, 5});  // Back onto a visited cell.
  EXPECT_EQ(tour.cur_pos, (Cell{6, 5}));
  EXPECT_EQ(VisitedCount(tour), 2);

  // In turn: its own cell, a neighbour, a knight's jump that leaves the board, and two steps
  // slantwise.
  for (const Cell& nowhere : {Cell{6, 5}, Cell{5, 5}, Cell{8, 6}, Cell{4, 3}}) tour.Jump(nowhere);
  EXPECT_EQ(tour.cur_pos, (Cell{6, 5}));
  EXPECT_EQ(VisitedCount(tour), 2);
}

// Over every pair of the horse's cell and the cells visited, the fewest jumps that leave none unvisited.
TEST(KnightsTour, TheBoardIsCoveredInSixteenJumpsAndNoFewer) {
  const auto index = [](Cell cell) { return (cell[0] - KnightsTour::FIRST) * 4 + cell[1] - KnightsTour::FIRST; };
  struct Position {
    KnightsTour tour;
    int jumps = 0;
  };
  // A key holds the horse's cell, 0 to 15, above 16 bits of visited cells; the start has index 14
  // and so the key 14 << 16 | 1 << 14.
  std::vector<bool> seen(16 << 16);
  const auto key = [&](const KnightsTour& tour) {
    int visited = 0;
    for (const Cell& cell : KnightsTour::Board()) visited |= tour.IsVisited(cell) << index(cell);
    return index(tour.cur_pos) << 16 | visited;
  };
  std::deque<Position> queue{{KnightsTour{}, 0}};
  seen[key(queue.front().tour)] = true;
  int fewest = 0;
  while (!queue.empty() && fewest == 0) {
    const Position here = queue.front();
    queue.pop_front();
    for (const Cell& to : here.tour.Reachable()) {
      Position next{here.tour, here.jumps + 1};
      next.tour.Jump(to);
      // Positions leave the queue in order of their jumps, so the first solved one has the fewest,
      // and others found from the same position have as many.
      if (next.tour.IsSolved()) fewest = next.jumps;
      const int seen_key = key(next.tour);
      if (seen[seen_key]) continue;
      seen[seen_key] = true;
      queue.push_back(next);
    }
  }
  // Fifteen jumps would enter each other cell just once, and no such knight's tour exists on a
  // four by four board.
  EXPECT_EQ(fewest, 16);
}

TEST(KnightsTour, SolvingLeavesTheHorseWhereItStands) {
  KnightsTour tour;
  tour.Jump({5, 3});
  EXPECT_FALSE(tour.IsSolved());
  tour.Solve();
  EXPECT_TRUE(tour.IsSolved());
  EXPECT_EQ(tour.cur_pos, (Cell{5, 3}));
  // Solving leaves the border around the board untouched.
  EXPECT_EQ(tour.states[1][2], KnightsTour::OFF_BOARD);
}

}  // namespace
}  // namespace casebook::puzzles
