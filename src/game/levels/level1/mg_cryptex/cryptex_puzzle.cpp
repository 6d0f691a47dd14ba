/*
 * Drives a puzzle of nodes that each turn the bands around them by one slot. The BandLattice in
 * the saved state is the record of which band lies where, and the scene is rebuilt from it by
 * Update. A click first animates the turn, and only afterwards does EndTurn change the lattice,
 * hang the bands anew and check for a win. Neighbouring nodes share bands, so what hangs on which
 * group is only a matter of display.
 */
#include "game/levels/level1/mg_cryptex/cryptex_puzzle.h"

#include <array>
#include <string>
#include <vector>

#include "game/hud/fades.h"
#include "game/kit/ring.h"
#include "game/puzzles/band_lattice.h"

namespace casebook::level1 {
namespace {

using puzzles::BandLattice;

// The slots lie a quarter turn apart, in turning order: 0.785 + 1.57 = 2.355, then 3.925, then
// 5.495, which is slot 0. A band in slot 0 moves on to 7.065, which is slot 1's angle after a full
// circle.
constexpr std::array<double, BandLattice::SLOTS> SLOT_ANGLES{5.495, 0.785, 2.355, 3.925};
constexpr double QUARTER_TURN = 1.57;
constexpr double TURN_TIME = 0.3;
constexpr double LIGHT_FADE_TIME = 0.3;

class CryptexPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int node = 1; node <= BandLattice::NODES; ++node) {
      const auto light = [this, node](bool over) { Light(node, over); };
      const auto press = [this, node] { Click(node); };
      BindPiece(Spr("element", node), press, light);
    }
  }

  void Update() override {
    // Where two nodes share a band, the one with the higher number keeps it, since its Gather
    // comes later.
    for (int node = 1; node <= BandLattice::NODES; ++node) Gather(node);
  }

  void Restart() override { Lattice() = {}; }
  void Solve() override { Lattice().Solve(); }
  bool IsSolved() override { return Lattice().IsSolved(); }

  Steps Finale() override {
    return {Sound("level1/sfx/aud_win_cryptex_opn"), Sound("aud_win_mg"), Swap(Obj("mg"), Cap()),
            Play(Cap(), "cap_open")};
  }

  Steps SolvedLook() override { return {Opaque(Cap()), ToEnd(Cap()), Input(Cap()), Delete(Obj("mg"))}; }

 private:
  BandLattice& Lattice() { return State<BandLattice>(); }
  std::string Cap() const { return Anm("cap_open"); }
  host::Object Group(int node) const { return scene[Obj("element", node)]; }

  // Hangs the bands at a node's corners on its group, in their slots, taking them from its neighbours.
  void Gather(int node) {
    // A turn left on the group would add itself to the slot angles, so it is cleared before the
    // bands are hung.
    const host::Object group = Group(node).SetAngle(0);
    const auto bands = Lattice().Around(node);
    for (int slot = 0; slot < BandLattice::SLOTS; ++slot) {
      // A zero means that the slot holds no band.
      if (bands[slot] == 0) continue;
      scene[Spr("band", bands[slot])].AttachTo(group.Name()).SetPosition({}).SetAngle(SLOT_ANGLES[slot]);
    }
  }

  std::vector<std::string> Bands(int node) {
    std::vector<std::string> bands;
    for (const int band : Lattice().Around(node)) {
      if (band != 0) bands.push_back(Spr("band", band));
    }
    return bands;
  }

  void Light(int node, bool over) {
    if (over) Run({Sound("level1/sfx/aud_mg_cryptex_enter")});
    Fade(scene[Spr("element_light", node)], over, LIGHT_FADE_TIME);
    for (const int band : Lattice().Around(node)) {
      if (band != 0) Fade(scene[Spr("band_light", band)], over, LIGHT_FADE_TIME);
    }
  }

  void Click(int node) {
    const Step turn =
        TurnRing({.pivot = Group(node).Name(), .pieces = Bands(node), .angle = QUARTER_TURN, .time = TURN_TIME});
    Run({Locked({Sound("level1/sfx/aud_mg_cryptex_clk"), turn}), [this, node] { EndTurn(node); }});
  }

  void EndTurn(int node) {
    // The lattice has to turn before Update, which would otherwise put the bands back where they
    // were before the click.
    Lattice().Turn(node);
    Update();
    CheckWin();
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeCryptexPuzzle(PuzzleFrame& frame) { return std::make_unique<CryptexPuzzle>(frame); }

}  // namespace casebook::level1
