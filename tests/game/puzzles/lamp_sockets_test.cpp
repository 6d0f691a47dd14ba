#include "game/puzzles/lamp_sockets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace casebook::puzzles {
namespace {

using Socket = LampSockets::Socket;
constexpr auto BIG = LampSockets::BIG;
constexpr auto SMALL = LampSockets::SMALL;

std::vector<int> BurningLights(const LampSockets& board) {
  std::vector<int> lit;
  for (int light = 1; light <= LampSockets::LIGHTS; ++light)
    if (board.Burns(light)) lit.push_back(light);
  return lit;
}

// Lifts the lamp at `from` and releases it over `to`.
Socket Move(LampSockets& board, Socket from, Socket to) {
  EXPECT_TRUE(board.Lift(from));
  return board.Drop(from, {to});
}

TEST(LampSockets, TheStartLayoutLightsTwoAndSevenWithEveryLampInPlace) {
  const LampSockets board;
  EXPECT_EQ(BurningLights(board), (std::vector<int>{2, 7}));
  EXPECT_EQ(board.Filled(BIG).size(), 7u);
  EXPECT_EQ(board.Filled(SMALL).size(), 5u);
  EXPECT_FALSE(board.IsSolved());
  // Lamp k of a size stands in the k-th filled socket in row order.
  EXPECT_EQ(board.Filled(BIG).front(), (Socket{BIG, 1, 1}));
  EXPECT_EQ(board.Filled(BIG)[3], (Socket{BIG, 2, 2}));
  EXPECT_EQ(board.Filled(SMALL).back(), (Socket{SMALL, 3, 14}));
}

TEST(LampSockets, TheGridsTouchTheSameWayFromEitherSide) {
  for (int r = 1; r <= LampSockets::BIG_ROWS; ++r) {
    for (int c = 1; c <= LampSockets::BIG_COLUMNS; ++c) {
      for (Socket small : LampSockets::Neighbours({BIG, r, c})) {
        const auto back = LampSockets::Neighbours(small);
        EXPECT_NE(std::find(back.begin(), back.end(), Socket{BIG, r, c}), back.end()) << r << "," << c;
      }
    }
  }
  EXPECT_EQ(LampSockets::Neighbours({BIG, 1, 1}).size(), 2u);  // The edge has no column 0.
  EXPECT_EQ(LampSockets::Neighbours({SMALL, 2, 5}).size(), 4u);
}

TEST(LampSockets, ARefusedDropGoesBackAndNothingIsSwapped) {
  const struct {
    Socket from;
    Socket to;
    const char* why;
  } refused[] = {
      {{BIG, 1, 1}, {BIG, 1, 8}, "directly above the big lamp at (2,8)"},
      {{SMALL, 1, 2}, {SMALL, 2, 9}, "beside the small lamp at (2,10)"},
      {{BIG, 1, 1}, {BIG, 1, 7}, "touches the small lamp at (1,6)"},
      {{SMALL, 3, 3}, {SMALL, 2, 4}, "touches the big lamp at (1,5)"},
      {{BIG, 1, 1}, {BIG, 1, 12}, "holds a lamp already"},
      {{BIG, 1, 1}, {SMALL, 3, 8}, "a socket of the other size"},
  };
  for (const auto& [from, to, why] : refused) {
    LampSockets board;
    const LampSockets before = board;
    EXPECT_EQ(Move(board, from, to), from) << why;
    EXPECT_EQ(board.big, before.big) << why;
    EXPECT_EQ(board.small, before.small) << why;
  }
}

TEST(LampSockets, LampsGoWhereTheRulesAllow) {
  LampSockets board;
  // Big lamps side by side in a row.
  EXPECT_EQ(Move(board, {BIG, 1, 1}, {BIG, 1, 4}), (Socket{BIG, 1, 4}));
  EXPECT_TRUE(board.Holds({BIG, 1, 4}) && board.Holds({BIG, 1, 5}));
  // Small lamps one above the other in a column.
  EXPECT_EQ(Move(board, {SMALL, 1, 2}, {SMALL, 3, 10}), (Socket{SMALL, 3, 10}));
  EXPECT_TRUE(board.Holds({SMALL, 2, 10}) && board.Holds({SMALL, 3, 10}));
  EXPECT_FALSE(board.Holds({BIG, 1, 1}));
  EXPECT_FALSE(board.Holds({SMALL, 1, 2}));
  // The first socket of the list that takes the lamp wins; the ones after it are not tried.
  board.Lift({BIG, 1, 5});
  EXPECT_EQ(board.Drop({BIG, 1, 5}, {{BIG, 1, 6}, {BIG, 1, 3}, {BIG, 1, 15}}), (Socket{BIG, 1, 3}));
  EXPECT_FALSE(board.Holds({BIG, 1, 15}));
  EXPECT_FALSE(board.Holds({BIG, 1, 5}));
}

TEST(LampSockets, LiftingPutsOutALightAtOnceAndPuttingBackLightsItAnew) {
  LampSockets board;
  ASSERT_TRUE(board.Lift({BIG, 2, 2}));
  EXPECT_EQ(BurningLights(board), (std::vector<int>{7}));
  EXPECT_FALSE(board.Lift({BIG, 2, 2}));  // Nothing left to lift there.
  const LampSockets released = board;
  EXPECT_EQ(board.Drop({BIG, 2, 2}, {}), (Socket{BIG, 2, 2}));
  EXPECT_EQ(BurningLights(board), (std::vector<int>{2, 7}));
  EXPECT_EQ(board.LitSince(released), (LampSockets::Lighting{.big = true}));
}

TEST(LampSockets, TheLightingSoundsFollowTheSizesOfTheNewLights) {
  LampSockets board;
  board.Solve();
  const struct {
    Socket lamp;
    LampSockets::Lighting asked;
  } cases[] = {
      {{BIG, 1, 9}, {.big = true}},
      {{SMALL, 2, 13}, {.small = true}},
      {{SMALL, 3, 6}, {.small = true}},  // Light 3 has a socket of each size; its last one is small.
      {{BIG, 1, 10}, {.small = true}},
  };
  for (const auto& [lamp, asked] : cases) {
    board.Lift(lamp);
    const LampSockets released = board;
    board.Drop(lamp, {});
    EXPECT_EQ(board.LitSince(released), asked) << lamp.row << "," << lamp.column;
  }
  EXPECT_EQ(board.LitSince(board), LampSockets::Lighting{});
}

TEST(LampSockets, TheSolvedLayoutBurnsEveryLightAndHoldsEveryLamp) {
  LampSockets board;
  board.Solve();
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(board.Filled(BIG).size(), 7u);
  EXPECT_EQ(board.Filled(SMALL).size(), 5u);
  // Every socket of it would take its lamp back: the winning layout is reachable under the rules.
  for (const auto& rule : LampSockets::LIGHT_RULES) {
    for (Socket s : rule) {
      ASSERT_TRUE(board.Lift(s));
      EXPECT_TRUE(board.CanTake(s)) << s.size << " " << s.row << "," << s.column;
      board.Drop(s, {s});
    }
  }
  board.Default();
  EXPECT_EQ(BurningLights(board), (std::vector<int>{2, 7}));
}

}  // namespace
}  // namespace casebook::puzzles
