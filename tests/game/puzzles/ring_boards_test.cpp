// The two boards of rings: the briefcase's lid and the emblem's links.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/puzzles/briefcase_lid.h"
#include "game/puzzles/emblem_links.h"
#include "game/puzzles/ring_board.h"

namespace casebook::puzzles {
namespace {

// Found by hand with a search over the colours; the walkthrough plays the same presses.
const std::vector<int> LID_SOLUTION = {7,  8, 4, 7,  1, 6, 3, 12, 5, 5,  8, 2,  2, 8,  2, 3, 3, 10, 3, 3, 9,
                                       10, 5, 5, 12, 5, 9, 5, 4,  8, 11, 4, 11, 6, 11, 6, 4, 7, 4,  8, 4};
// Link numbers count from 1 and the order matters, since links share places. The list must not
// solve the emblem before its last entry, because the test checks that before each press.
const std::vector<int> EMBLEM_SOLUTION = {5,  3, 2, 1,  4, 2,  3,  19, 17, 16, 13, 10, 7,
                                          10, 9, 8, 11, 9, 20, 21, 20, 19, 11, 12, 11};

// The ring lists places, and the result holds the pieces that stood there before the turn, in ring
// order. For {1, 2, 5, 4} these are 10, 20, 50 and 40: 20 goes to place 1, 50 to place 2, 40 to
// place 5, and 10 from the first place to the last, 4. Place 3 is not in the ring and keeps 30.
TEST(RingBoard, ATurnMovesEachPieceToThePlaceBeforeItAndTheFirstToTheLast) {
  std::vector<int> states = {10, 20, 30, 40, 50};
  EXPECT_EQ(RingBoard::Turn(states, {1, 2, 5, 4}), (std::vector<int>{10, 20, 50, 40}));
  EXPECT_EQ(states, (std::vector<int>{20, 50, 30, 10, 40}));
  RingBoard::Turn(states, {3, 5});
  EXPECT_EQ(states, (std::vector<int>{20, 50, 40, 10, 30}));
  EXPECT_EQ(RingBoard::QuartersOf({1, 2, 5, 4}), 1);
  EXPECT_EQ(RingBoard::QuartersOf({3, 5}), 2);
}

TEST(BriefcaseLid, NothingIsMatchedOrLitAtTheStart) {
  const BriefcaseLid lid;
  for (int place = 1; place <= BriefcaseLid::PIECES; ++place) {
    EXPECT_FALSE(lid.IsMatched(place)) << place;
    // IsMatched takes a place but IsLit takes a piece, hence the lookup through At.
    EXPECT_FALSE(lid.IsLit(lid.At(place))) << place;
  }
  EXPECT_FALSE(lid.IsSolved());
}

TEST(BriefcaseLid, ARingTurnsAQuarterAndAJunctionSwapsWithAHalfTurn) {
  BriefcaseLid lid;
  EXPECT_EQ(lid.Turn(1), (std::vector<int>{24, 2, 8, 7}));
  EXPECT_EQ((std::array{lid.At(1), lid.At(2), lid.At(8), lid.At(7)}), (std::array{2, 8, 7, 24}));
  EXPECT_EQ((std::array{lid.AngleOf(24), lid.AngleOf(2), lid.AngleOf(8), lid.AngleOf(7)}), (std::array{4, 3, 2, 1}));
  lid.Turn(7);  // Pieces 7, on place 8, and 13.
  EXPECT_EQ(lid.At(8), 13);
  EXPECT_EQ(lid.At(13), 7);
  // Angles run from 1 to 4 and wrap, so 3 plus two quarters gives 1 and not 5.
  EXPECT_EQ(lid.AngleOf(13), 1);  // 3, and a half turn.
  EXPECT_EQ(lid.AngleOf(7), 3);
}

TEST(BriefcaseLid, FourTurnsOfARingOrTwoOfAJunctionChangeNothing) {
  for (int zone = 1; zone <= BriefcaseLid::ZONES; ++zone) {
    BriefcaseLid lid;
    // Four quarter turns or two half turns make a full circle, which must bring back the places as
    // well as the angles.
    for (int turn = 0; turn < (BriefcaseLid::IsRing(zone) ? 4 : 2); ++turn) lid.Turn(zone);
    EXPECT_EQ(lid.states, BriefcaseLid{}.states) << zone;
    EXPECT_EQ(lid.angles, BriefcaseLid{}.angles) << zone;
  }
}

TEST(BriefcaseLid, TheSkipsLayoutMatchesEveryPlaceAndSoDoPresses) {
  BriefcaseLid skipped;
  skipped.Solve();
  EXPECT_TRUE(skipped.IsSolved());

  BriefcaseLid played;
  for (const int zone : LID_SOLUTION) {
    EXPECT_FALSE(played.IsSolved());
    played.Turn(zone);
  }
  EXPECT_TRUE(played.IsSolved());
  // The places after the last movable piece hold the rim lights, each numbered like its own place,
  // and no turn may move them. The played layout is not compared with the skipped one: the lid
  // only has to match everywhere.
  for (int place = BriefcaseLid::PIECES + 1; place <= BriefcaseLid::PLACES; ++place) EXPECT_EQ(played.At(place), place);
}

TEST(BriefcaseLid, AMoveCountsAsLightingOnlyWhenAPieceLightsThatWasDark) {
  BriefcaseLid lid;
  // The start has 24 on place 1 and 2 on place 2, so both entries are written to trade them and
  // keep each piece on the lid once.
  lid.states[0] = 2;  // Red on place 1, whose rim light is red.
  lid.states[1] = 24;
  ASSERT_TRUE(lid.IsLit(2));
  struct Move {
    int zone;
    bool lights;
  };
  for (const Move move : {Move{2, false},     // Elsewhere, and nothing matches there.
                          Move{1, true},      // Breaks place 1, but matches the junction of 8 and 13 anew.
                          Move{7, false},     // Swaps the two lit pieces of that junction.
                          Move{4, false}}) {  // Only breaks it.
    // The moves build on each other on one lid, so the copy has to be taken anew before each turn.
    // LightsAnew needs both boards: a move may darken one piece while it lights another, as the
    // second one does.
    const BriefcaseLid before = lid;
    lid.Turn(move.zone);
    EXPECT_EQ(lid.LightsAnew(before), move.lights) << move.zone;
  }
}

TEST(BriefcaseLid, OnlyALayoutOfItsOwnPiecesIsALid) {
  BriefcaseLid solved;
  solved.Solve();
  EXPECT_TRUE(BriefcaseLid{}.IsWhole());
  EXPECT_TRUE(solved.IsWhole());
  struct Damage {
    const char* what;
    int place;
    int piece;
    int angle;
  };
  // Each row spoils one thing. The rows about pieces use the valid angle 1, and the two rows about
  // angles put back piece 24, which place 1 holds at the start.
  for (const Damage damage :
       {Damage{"no piece", 1, 0, 1}, Damage{"a piece of no lid", 1, 99, 1}, Damage{"a piece twice", 1, 2, 1},
        Damage{"a rim light moved", 25, 26, 1}, Damage{"a rim light inside", 1, 25, 1}, Damage{"no angle", 1, 24, 0},
        Damage{"an angle past a full turn", 1, 24, 5}}) {
    BriefcaseLid lid;
    lid.states[damage.place - 1] = damage.piece;
    lid.angles[0] = damage.angle;
    EXPECT_FALSE(lid.IsWhole()) << damage.what;
  }
}

TEST(EmblemLinks, ThreePiecesStartAtHomeAndEveryLinkJoinsTheTwoSides) {
  const EmblemLinks emblem;
  std::vector<int> home;
  for (int place = 1; place <= EmblemLinks::PIECES; ++place) {
    if (emblem.At(place) == place) home.push_back(place);
  }
  EXPECT_EQ(home, (std::vector<int>{4, 7, 16}));
  EXPECT_FALSE(emblem.IsSolved());
  const std::vector<int> one_side = {1, 4, 9, 10, 11, 12, 14, 16, 17, 19};
  const auto on_one_side = [&](int place) { return std::ranges::count(one_side, place) == 1; };
  // Each link has one end on either side, so a turn takes both pieces across and turns them over.
  // A piece that has crossed an even number of times is therefore upright and on the side of its
  // home.
  for (const RingBoard::Ring& link : EmblemLinks::RINGS) EXPECT_NE(on_one_side(link[0]), on_one_side(link[1]));
  for (int place = 1; place <= EmblemLinks::PIECES; ++place) {  // Upside down exactly when away across the sides.
    const int piece = emblem.At(place);
    EXPECT_EQ(emblem.IsUpsideDown(piece), on_one_side(place) != on_one_side(piece)) << place;
  }
}

TEST(EmblemLinks, ALinkTurnedTwiceChangesNothing) {
  for (int link = 1; link <= EmblemLinks::LINKS; ++link) {
    EmblemLinks emblem;
    emblem.Turn(link);
    EXPECT_NE(emblem.states, EmblemLinks{}.states) << link;
    emblem.Turn(link);
    EXPECT_EQ(emblem.states, EmblemLinks{}.states) << link;
    EXPECT_EQ(emblem.angles, EmblemLinks{}.angles) << link;
  }
}

TEST(EmblemLinks, SolvedByPlayItLooksAsTheSkipLaysItOut) {
  EmblemLinks played;
  for (const int link : EMBLEM_SOLUTION) {
    EXPECT_FALSE(played.IsSolved());
    played.Turn(link);
  }
  EmblemLinks skipped;
  skipped.Solve();
  EXPECT_TRUE(played.IsSolved());
  EXPECT_EQ(played.states, skipped.states);
  // Equal angles follow from the rule of the two sides: a piece that is back at its own place has
  // crossed an even number of times, whatever the presses were.
  EXPECT_EQ(played.angles, skipped.angles);
}

TEST(EmblemLinks, OnlyALayoutOfItsOwnPiecesIsAnEmblem) {
  EmblemLinks solved;
  solved.Solve();
  EXPECT_TRUE(EmblemLinks{}.IsWhole());
  EXPECT_TRUE(solved.IsWhole());
  for (const int piece : {0, 20, 3}) {  // Nothing, a piece of no emblem, and piece 3 a second time.
    EmblemLinks emblem;
    emblem.states[0] = piece;
    EXPECT_FALSE(emblem.IsWhole()) << piece;
  }
}

}  // namespace
}  // namespace casebook::puzzles
