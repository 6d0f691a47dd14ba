// What the boss fight keeps in its record: the stage whose entry is due, the triangles of the ring, and the chain's
// bouts. The stage in play is the record's own `stage`, which the rules read for the info text.
#pragma once

#include <vector>

#include "game/puzzles/marble_chain.h"
#include "game/puzzles/triangle_ring.h"

namespace casebook::puzzles {

struct BossFight {
  static constexpr int SUN = 1;
  static constexpr int MOON = 2;
  static constexpr int RING = 3;
  static constexpr int CHAIN = 4;

  enum class BoutOutcome { NextBout, FightWon };

  int animstage = SUN;       // Ahead of the stage in play while its entry is due.
  std::vector<int> states3;  // The triangles' cells; empty until the fight was first opened.
  std::vector<int> angles;
  int wins = 0;  // Bouts of the chain won.
  MarbleChain::Record state;

  bool HasDefaults() const { return !states3.empty(); }
  // The first opening ever: the opening animation is due, and the ring and the chain start from their first layout.
  void Default() {
    animstage = SUN;
    SetRing(TriangleRing::Start());
    wins = 0;
    state = {};
  }

  TriangleRing Ring() const { return {states3, angles}; }
  void SetRing(const TriangleRing& ring) {
    states3 = ring.cells;
    angles = ring.angles;
  }

  double StepTime() const { return wins > 0 ? MarbleChain::SECOND_BOUT_STEP : MarbleChain::FIRST_BOUT_STEP; }
  // The chain has no points left to win: either the faster second bout follows, or the fight is won.
  BoutOutcome WinBout() {
    if (wins > 0) return BoutOutcome::FightWon;
    wins = 1;
    return BoutOutcome::NextBout;
  }

  template <class A>
  void Fields(A& a) {
    a("animstage", animstage);
    a("states3", states3);
    a("angles", angles);
    a("wins", wins);
    a("state", state);
  }
};

}  // namespace casebook::puzzles
