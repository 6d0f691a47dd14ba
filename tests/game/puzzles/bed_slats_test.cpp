/*
 * Puts eight slats into eight slots and checks when a slot lets one in, which depends on the
 * slat's group and on what lies in the slots that cross it. `states` holds a slat's number for
 * each slot, and 0 stands for an empty slot or for a slat that lies in none. Most boards are
 * played through `Release`; those that need a given arrangement are written straight into
 * `states`.
 */
#include "game/puzzles/bed_slats.h"

#include <gtest/gtest.h>

#include <vector>

namespace casebook::puzzles {
namespace {

// The slats as listed, slot by slot (0 for an empty slot).
BedSlats Holding(const std::vector<int>& states) {
  BedSlats slats;
  slats.states = states;
  return slats;
}

TEST(BedSlats, EachSlatGoesIntoItsOwnSlotInAnyOrderAndTheLastWins) {
  for (const std::vector<int>& order :
       {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}, std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1},
        std::vector<int>{5, 1, 7, 3, 6, 2, 8, 4}}) {
    BedSlats slats;
    for (const int slat : order) {
      EXPECT_FALSE(slats.IsSolved());
      EXPECT_TRUE(slats.Release(slat, slat)) << slat;
      EXPECT_EQ(slats.SlotOf(slat), slat);
    }
    EXPECT_TRUE(slats.IsSolved());
  }
}

// Each case asks about one slat on a board set up for it alone. With slats 5, 6 and 7 in their own
// slots, slat 1 still gets into slot 1, its own, while slat 2 is refused there. A pass belongs to
// a certain slat: slat 4 goes into slot 2 past slat 7 in slot 7, but not past slat 6 there.
TEST(BedSlats, TheCrossingSlotsDecide) {
  const struct Case {
    const char* what;
    std::vector<int> states;
    int slat, slot;
    bool lets_in;
  } cases[] = {
      {"any slot of its group while its crossings are empty", {0, 0, 0, 0, 0, 0, 0, 0}, 1, 3, true},
      {"a wrong slat in a crossing slot blocks", {0, 0, 0, 0, 0, 0, 8, 0}, 1, 1, false},
      {"own slot past slats that lie in their own slots", {0, 0, 0, 0, 5, 6, 7, 0}, 1, 1, true},
      {"another's slot is not let past them", {0, 0, 0, 0, 5, 6, 7, 0}, 2, 1, false},
      {"a pass lets slat 1 into slot 2 past slat 5 in slot 7", {0, 0, 0, 0, 0, 0, 5, 0}, 1, 2, true},
      {"a pass lets slat 4 into slot 2 past slat 7 in its own slot", {0, 0, 0, 0, 0, 0, 7, 0}, 4, 2, true},
      {"a pass names the slat that it passes", {0, 0, 0, 0, 0, 0, 6, 0}, 4, 2, false},
      {"a pass and an own slat do not add up", {0, 0, 0, 0, 0, 5, 7, 0}, 3, 3, false},
      {"slot 6 does not look at slot 2", {0, 3, 0, 0, 0, 0, 0, 0}, 5, 6, true},
      {"but slot 2 looks at slot 6", {0, 0, 0, 0, 0, 7, 0, 0}, 4, 2, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Holding(each.states).LetsIn(each.slat, each.slot), each.lets_in) << each.what;
  }
}

// `Release` takes the slat out of its old slot before it tries the new one, and a refusal does not
// put it back, so it ends in no slot.
TEST(BedSlats, AReleasedSlatLeavesItsSlotWhateverComesOfIt) {
  BedSlats slats;
  ASSERT_TRUE(slats.Release(1, 3));  // Not its own, but nothing crosses it yet.
  EXPECT_FALSE(slats.Release(5, 5)) << "slat 1 in slot 3 blocks slot 5";
  EXPECT_EQ(slats.SlotOf(5), 0);

  EXPECT_FALSE(slats.Release(1, 0));  // Taken out and let go outside the slots.
  EXPECT_EQ(slats.states, std::vector<int>(BedSlats::SLATS, 0));
  // The same move that was refused above: with slat 1 out of slot 3, nothing crosses slot 5 any
  // more.
  EXPECT_TRUE(slats.Release(5, 5));

  ASSERT_TRUE(slats.Release(2, 2));
  EXPECT_FALSE(slats.Release(2, 5)) << "another group's slot";
  EXPECT_FALSE(slats.Release(3, 5)) << "an occupied slot";
  EXPECT_EQ(slats.SlotOf(2), 0);
  // Slot 1 is empty here, so it is the numbers 9 and 0 that are refused, not the place.
  EXPECT_FALSE(slats.Release(9, 1));
  EXPECT_FALSE(slats.Release(0, 1));
}

TEST(BedSlats, SolveAndClearAndADamagedRecordStartsEmpty) {
  BedSlats slats;
  slats.Solve();
  EXPECT_TRUE(slats.IsSolved());
  slats.Clear();
  EXPECT_EQ(slats.states, std::vector<int>(BedSlats::SLATS, 0));

  // Too short, a slat numbered 9, and slat 1 in two slots. Any of these empties the whole board;
  // the entries that look right are not kept.
  for (const std::vector<int>& damaged :
       {std::vector<int>{1, 2}, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}, std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}}) {
    BedSlats mended = Holding(damaged);
    mended.Mend();
    EXPECT_EQ(mended.states, std::vector<int>(BedSlats::SLATS, 0));
  }
  // A half-filled board is a sound record: 0 may occur many times, as only slats must not repeat.
  BedSlats kept = Holding({0, 2, 0, 0, 0, 0, 0, 8});
  kept.Mend();
  EXPECT_EQ(kept.states, (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 8}));
}

}  // namespace
}  // namespace casebook::puzzles
