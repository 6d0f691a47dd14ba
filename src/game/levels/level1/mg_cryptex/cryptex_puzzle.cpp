#include "game/levels/level1/mg_cryptex/cryptex_puzzle.h"

#include <array>
#include <string>

#include "game/levels/common/cursors.h"
#include "game/puzzles/band_lattice.h"
#include "game/shared/interface/fades.h"

namespace casebook::level1 {
namespace {

using puzzles::BandLattice;

constexpr std::array<double, BandLattice::SLOTS> SLOT_ANGLES{5.495, 0.785, 2.355, 3.925};
constexpr double QUARTER_TURN = 1.57;
constexpr double TURN_TIME = 0.3;
constexpr double LIGHT_FADE_TIME = 0.3;

class CryptexPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int node = 1; node <= BandLattice::NODES; ++node) {
      Numbered("spr", "element_", node)
          .OnPress([this, node] { Click(node); })
          .OnHover([this, node] { Hover(node, true); }, [this, node] { Hover(node, false); });
    }
  }

  void Update() override {
    for (int node = 1; node <= BandLattice::NODES; ++node) Gather(node);
  }

  void Restart() override { Lattice() = {}; }
  void Solve() override { Lattice().Solve(); }
  bool IsSolved() override { return Lattice().IsSolved(); }

  Steps Finale() override {
    return {Sound("level1/sfx/aud_win_cryptex_opn"), Sound("aud_win_mg"), Swap(Part("obj", "mg"), Cap()),
            Play(Cap(), "cap_open")};
  }

  Steps SolvedLook() override { return {Opaque(Cap()), ToEnd(Cap()), Input(Cap()), Delete(Part("obj", "mg"))}; }

 private:
  BandLattice& Lattice() { return State<BandLattice>(); }
  std::string Cap() const { return Part("anm", "cap_open"); }
  host::Object Numbered(const std::string& prefix, const std::string& part, int number) const {
    return scene[Part(prefix, part + std::to_string(number))];
  }
  host::Object Group(int node) const { return Numbered("obj", "element_", node); }

  // Hangs the bands at a node's corners on its turning group, taking them from its neighbours.
  void Gather(int node) {
    const host::Object group = Group(node).SetAngle(0);
    const auto bands = Lattice().Around(node);
    for (int slot = 0; slot < BandLattice::SLOTS; ++slot) {
      if (bands[slot] != 0) Numbered("spr", "band_", bands[slot]).AttachTo(group.Name()).SetAngle(SLOT_ANGLES[slot]);
    }
  }

  void Hover(int node, bool over) {
    cmn.cursors.ShowCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    if (over) Run({Sound("level1/sfx/aud_mg_cryptex_enter")});
    Fade(Numbered("spr", "element_light_", node), over, LIGHT_FADE_TIME);
    for (const int band : Lattice().Around(node)) {
      if (band != 0) Fade(Numbered("spr", "band_light_", band), over, LIGHT_FADE_TIME);
    }
  }

  void Click(int node) {
    Gather(node);
    const Step turn = Animate(Group(node).Name(), host::Property::Angle, {{0, {}, 0}, {TURN_TIME, {}, QUARTER_TURN}});
    Run({Locked({Sound("level1/sfx/aud_mg_cryptex_clk"), turn}), [this, node] {
           Lattice().Turn(node);
           Update();
           CheckWin();
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeCryptexPuzzle(PuzzleFrame& frame) { return std::make_unique<CryptexPuzzle>(frame); }

}  // namespace casebook::level1
