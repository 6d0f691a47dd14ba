#include "game/puzzles/triangle_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace casebook::puzzles {
namespace {

TEST(TriangleRing, AClickMovesEachTriangleOnTheRingOneCellBackAlongItsList) {
  const struct {
    int ring;
    int from;
    int to;
  } cases[] = {
      {2, 1, 5},   // The first place goes to the last.
      {2, 14, 1},  // The last place goes to the first.
      {4, 2, 5},
      {10, 23, 29},
  };
  for (const auto& [ring, from, to] : cases) {
    TriangleRing board{{from, 25, 26, 27, 31, 32}, {1, 1, 2, 1, 2, 1}};  // Only the first lies on these rings.
    const TriangleRing before = board;
    board.Turn(ring);
    EXPECT_EQ(board.cells[0], to) << ring << ": " << from;
    EXPECT_NE(board.angles[0], before.angles[0]);
    for (std::size_t t = 1; t < board.cells.size(); ++t) EXPECT_EQ(board.cells[t], before.cells[t]);
  }
}

TEST(TriangleRing, ARingWithSeveralTrianglesMovesEachOnceAndNoneMeet) {
  TriangleRing board = TriangleRing::Solved();
  board.Turn(TriangleRing::CENTRE);
  // The centre ring 1, 5, 2, 4, 3, 6: each to the place before.
  EXPECT_EQ(board.cells, (std::vector<int>{6, 5, 4, 2, 1, 3}));
  EXPECT_EQ(board.angles, (std::vector<int>{1, 1, 1, 2, 2, 2}));
  EXPECT_TRUE(board.IsValid());
  EXPECT_TRUE(board.IsSolved());  // Any order and any angles in the centre ring.
}

TEST(TriangleRing, TheCentreRingMovesNothingAtTheStart) {
  TriangleRing board = TriangleRing::Start();
  board.Turn(TriangleRing::CENTRE);
  EXPECT_EQ(board, TriangleRing::Start());
  EXPECT_FALSE(board.IsSolved());
}

TEST(TriangleRing, AnAngleAlwaysMatchesItsCell) {
  const std::set<int> turned{1, 2, 3, 7, 10, 11, 13, 15, 18, 19, 21, 23, 26, 28, 30, 31, 33, 35};
  TriangleRing board = TriangleRing::Start();
  for (int click = 0; click < 200; ++click) {
    board.Turn(click * 7 % TriangleRing::RINGS + 1);
    for (std::size_t t = 0; t < board.cells.size(); ++t) {
      EXPECT_EQ(board.angles[t], turned.contains(board.cells[t]) ? TriangleRing::TURNED : TriangleRing::UPRIGHT);
    }
    ASSERT_TRUE(board.IsValid());
  }
}

TEST(TriangleRing, TheStartCanBeSolvedInTwentyTwoClicksAndNoFewer) {
  // The triangles are alike for the win, so a layout is the set of cells that they cover, as bits. Where a ring takes
  // each cell is asked of the board itself, one triangle at a time.
  std::array<std::array<int, TriangleRing::CELLS + 1>, TriangleRing::RINGS + 1> takes{};
  for (int ring = 1; ring <= TriangleRing::RINGS; ++ring) {
    for (int cell = 1; cell <= TriangleRing::CELLS; ++cell) {
      TriangleRing one{{cell, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}};
      std::vector<int> others;
      for (int other = 1; others.size() < 5; ++other) {
        if (other != cell && std::ranges::count(TriangleRing::RING_CELLS[ring - 1], other) == 0)
          others.push_back(other);
      }
      std::ranges::copy(others, one.cells.begin() + 1);
      one.Turn(ring);
      takes[ring][cell] = one.cells[0];
    }
  }
  const auto bits = [](const std::vector<int>& cells) {
    std::uint64_t layout = 0;
    for (int cell : cells) layout |= std::uint64_t{1} << cell;
    return layout;
  };
  const auto turn = [&takes](std::uint64_t layout, int ring, bool back) {
    std::uint64_t moved = 0;
    for (int cell = 1; cell <= TriangleRing::CELLS; ++cell) {
      if (back && layout >> takes[ring][cell] & 1) moved |= std::uint64_t{1} << cell;
      if (!back && layout >> cell & 1) moved |= std::uint64_t{1} << takes[ring][cell];
    }
    return moved;
  };
  // From both ends at once, a whole wave at a time, so that the first meeting is the shortest.
  std::array<std::unordered_map<std::uint64_t, int>, 2> seen{
      {{{bits(TriangleRing::Start().cells), 0}}, {{bits({1, 2, 3, 4, 5, 6}), 0}}}};
  std::array<std::vector<std::uint64_t>, 2> waves{{{seen[0].begin()->first}, {seen[1].begin()->first}}};
  int clicks = -1;
  for (int depth = 0; clicks < 0 && depth < 20; ++depth) {
    for (int side = 0; side < 2 && clicks < 0; ++side) {
      std::vector<std::uint64_t> next;
      for (std::uint64_t layout : waves[side]) {
        for (int ring = 1; ring <= TriangleRing::RINGS; ++ring) {
          const std::uint64_t moved = turn(layout, ring, side == 1);
          if (const auto met = seen[1 - side].find(moved); met != seen[1 - side].end()) {
            const int total = seen[side][layout] + 1 + met->second;
            clicks = clicks < 0 ? total : std::min(clicks, total);
          }
          if (seen[side].emplace(moved, seen[side][layout] + 1).second) next.push_back(moved);
        }
      }
      waves[side] = std::move(next);
    }
  }
  EXPECT_EQ(clicks, 22);
}

TEST(TriangleRing, ABrokenLayoutTakesNoClick) {
  TriangleRing board{{1, 1, 2, 3, 4, 5}, {2, 2, 2, 1, 1, 1}};
  board.Turn(4);
  EXPECT_EQ(board.cells, (std::vector<int>{1, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(board.IsSolved());
  EXPECT_FALSE((TriangleRing{{1, 2, 3}, {1, 1, 1}}.IsValid()));
  EXPECT_FALSE((TriangleRing{{1, 2, 3, 4, 5, 37}, {1, 1, 1, 1, 1, 1}}.IsValid()));
}

}  // namespace
}  // namespace casebook::puzzles
