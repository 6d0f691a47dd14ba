/*
 * Plays the three-owl crest through presses, turns and the solving call, and checks where its
 * numbered parts end up. A part answers only while it stands on the middle side, so an exchange
 * takes a press, a turn that brings another owl's part of the same number there, and a second
 * press. An owl's target side turns together with its parts, so being at home does not depend on
 * how far the crest has been turned.
 */
#include "game/puzzles/owl_crest.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace casebook::puzzles {
namespace {

using Press = OwlCrest::Press;

std::vector<int> PartsAtHome(const OwlCrest& crest, int owl) {
  std::vector<int> parts;
  for (int part = 1; part <= OwlCrest::PARTS; ++part) {
    if (crest.SideOf(owl, part) == crest.TargetOf(owl)) parts.push_back(part);
  }
  return parts;
}

// Each side shows one part of every number.
void ExpectOneSetOnEachSide(const OwlCrest& crest) {
  for (int part = 1; part <= OwlCrest::PARTS; ++part) {
    // The set drops equal sides, so a size of 3 means that no two owls hold this part on the same
    // side. Exchanging equal numbers keeps this true.
    const std::set<int> sides{crest.SideOf(1, part), crest.SideOf(2, part), crest.SideOf(3, part)};
    EXPECT_EQ(sides.size(), 3u) << part;
  }
}

TEST(OwlCrest, TheOwlsStartMixedUp) {
  const OwlCrest crest;
  EXPECT_EQ(PartsAtHome(crest, 1), (std::vector<int>{3, 4}));
  EXPECT_EQ(PartsAtHome(crest, 2), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(PartsAtHome(crest, 3), (std::vector<int>{2, 4}));
  EXPECT_EQ(crest.OwlAtMiddle(), 2);
  ExpectOneSetOnEachSide(crest);
}

TEST(OwlCrest, APressSelectsAndTheNextExchangesOrClears) {
  struct Move {
    char turn = 0;  // 'L', 'R', or a press of the owl's part.
    int owl = 0;
    int part = 0;
    Press answer = Press::Selected;
  };
  // In the last row the left turn changes the sides of owl 1 from 1, 2, 3, 3, 1, 1 to 3, 1, 2, 2,
  // 3, 3. The exchange then gives its part 2 the middle side in place of side 1.
  const struct {
    const char* what;
    std::vector<Move> moves;
    OwlCrest::Owl owl_1;
  } cases[] = {
      {"the selected part again", {{0, 1, 2, Press::Selected}, {0, 1, 2, Press::Deselected}}, OwlCrest{}.owls[0]},
      {"another number after a turn",
       {{0, 2, 5, Press::Selected}, {'R'}, {0, 1, 6, Press::Deselected}},
       {{{1, 2}, {1, 3}, {1, 1}, {1, 1}, {1, 2}, {1, 2}}}},
      {"a part that is not in the middle", {{0, 1, 1, Press::Ignored}}, OwlCrest{}.owls[0]},
      {"the same number of another owl",
       {{0, 1, 2, Press::Selected}, {'L'}, {0, 2, 2, Press::Exchanged}},
       {{{1, 3}, {1, 2}, {1, 2}, {1, 2}, {1, 3}, {1, 3}}}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    OwlCrest crest;
    for (const Move& move : one.moves) {
      if (move.turn == 'L') {
        crest.TurnLeft();
      } else if (move.turn == 'R') {
        crest.TurnRight();
      } else {
        EXPECT_EQ(crest.Choose(move.owl, move.part), move.answer);
      }
    }
    EXPECT_EQ(crest.owls[0], one.owl_1);
    EXPECT_EQ(crest.choosed, (OwlCrest::Selection{0, 0}));
    ExpectOneSetOnEachSide(crest);
  }
}

TEST(OwlCrest, ATurnCarriesTheSelectionAndThreeComeBackAround) {
  for (const bool left : {true, false}) {
    OwlCrest crest;
    crest.Choose(2, 1);
    for (int turn = 1; turn <= 3; ++turn) {
      left ? crest.TurnLeft() : crest.TurnRight();
      EXPECT_FALSE(crest.IsSolved());
      EXPECT_TRUE(crest.IsSelected(2, 1));
    }
    OwlCrest expected;
    expected.Choose(2, 1);
    EXPECT_EQ(crest.states, expected.states);
    EXPECT_EQ(crest.owls, expected.owls);
  }
  // The states begin as {3, 2, 1}. The first left turn undoes the right one, and the second goes
  // one step beyond the start.
  OwlCrest crest;
  crest.TurnRight();
  EXPECT_EQ(crest.states, (std::array<int, 3>{1, 3, 2}));
  crest.TurnLeft();
  crest.TurnLeft();
  EXPECT_EQ(crest.states, (std::array<int, 3>{2, 1, 3}));
}

TEST(OwlCrest, SixExchangesMakeEveryOwlWhole) {
  OwlCrest crest;
  // The turn between the presses is needed because the two parts cannot be in the middle at once.
  // Part 4 is never exchanged, being at home in all three owls from the start.
  const auto exchange = [&crest](int owl, int part, char turn, int other) {
    crest.Choose(owl, part);
    turn == 'L' ? crest.TurnLeft() : crest.TurnRight();
    EXPECT_EQ(crest.Choose(other, part), Press::Exchanged);
  };
  exchange(1, 2, 'L', 2);
  exchange(2, 6, 'L', 1);
  exchange(1, 1, 'R', 3);
  exchange(3, 5, 'L', 1);
  exchange(2, 3, 'L', 3);
  EXPECT_FALSE(crest.IsSolved());
  exchange(3, 6, 'R', 2);
  EXPECT_TRUE(crest.IsSolved());
}

TEST(OwlCrest, SolvingKeepsTheSelection) {
  OwlCrest crest;
  crest.Choose(3, 3);
  crest.Solve();
  EXPECT_TRUE(crest.IsSolved());
  EXPECT_TRUE(crest.IsSelected(3, 3));
  ExpectOneSetOnEachSide(crest);
}

}  // namespace
}  // namespace casebook::puzzles
