// The rules of the three puzzles of the town: the ambulance's gems, the forest paths and the cryptex.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/puzzles/band_lattice.h"
#include "game/puzzles/forest_paths.h"
#include "game/puzzles/gem_rings.h"

namespace casebook::puzzles {
namespace {

TEST(GemRings, ARingTurnsAnticlockwiseAndPassesOverWalls) {
  GemRings whole_ring;
  whole_ring.Turn({3, 3});
  EXPECT_EQ(whole_ring.At({2, 4}), 1);
  EXPECT_EQ(whole_ring.At({2, 3}), 0);

  // The wall at {2, 2} lies on this ring and must stay put, while the gem that reaches {3, 3} has
  // to skip it.
  GemRings at_the_edge;
  at_the_edge.Turn({3, 2});
  EXPECT_EQ(at_the_edge.At({3, 3}), 1);
  EXPECT_EQ(at_the_edge.At({2, 2}), GemRings::WALL);
}

TEST(GemRings, OnlyTheColoursCount) {
  GemRings gems;
  gems.Solve();
  std::swap(gems.field[1][4], gems.field[3][3]);  // Two blue ones.
  std::swap(gems.field[2][1], gems.field[3][5]);  // The red ones.
  EXPECT_TRUE(gems.IsSolved());
  // After the two swaps above, [1][4] still holds a blue gem and [2][1] a red one, so this swap is
  // the first to mix colours.
  std::swap(gems.field[1][4], gems.field[2][1]);
  EXPECT_FALSE(gems.IsSolved());
}

TEST(ForestPaths, EveryPointIsReachedAndOnlyTheDeadEndsHaveOnePath) {
  // Points count from 1, so index 0 stays unused.
  std::vector<bool> reached(ForestPaths::POINTS + 1);
  std::vector<int> dead_ends;
  for (int point = 1; point <= ForestPaths::POINTS; ++point) {
    int paths = 0;
    for (int arrow = 1; arrow <= ForestPaths::ARROWS; ++arrow) {
      const auto next = ForestPaths{point}.Next(arrow);
      if (!next) continue;
      ++paths;
      reached[*next] = true;
      // Arrows three apart are opposites: a path taken by arrow 2 must lead back by arrow 5.
      EXPECT_EQ(ForestPaths{*next}.Next(arrow > 3 ? arrow - 3 : arrow + 3), point);
    }
    if (paths == 1) dead_ends.push_back(point);
  }
  EXPECT_EQ(dead_ends, (std::vector{1, ForestPaths::GOAL, 10, 13, 22}));
  for (int point = 1; point <= ForestPaths::POINTS; ++point) EXPECT_TRUE(reached[point]) << point;
}

// The third corner of band 1 is the first of band 3. Turning 1 brings the 7 there; turning 3
// carries it on to its own second corner and leaves a 14 behind, which both bands then report.
TEST(BandLattice, ABandIsHandedOnThroughASharedCorner) {
  BandLattice lattice;
  ASSERT_EQ(lattice.Around(1), (std::array{0, 7, 0, 0}));
  lattice.Turn(1);
  EXPECT_EQ(lattice.Around(1), (std::array{0, 0, 7, 0}));
  lattice.Turn(3);
  EXPECT_EQ(lattice.Around(1), (std::array{0, 0, 14, 0}));
  EXPECT_EQ(lattice.Around(3), (std::array{14, 7, 0, 0}));
}

}  // namespace
}  // namespace casebook::puzzles
