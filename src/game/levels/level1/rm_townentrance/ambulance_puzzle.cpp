/*
 * Runs a puzzle in which a click turns the ring of gems round a cell and the gems slide to their
 * new places. The rules and the position of the gems live in GemRings, held as the puzzle's state,
 * while the class ties board cells to objects in the scene. A click changes the state first and
 * then animates towards it, so Update(), which places gems straight from the state, agrees with
 * where the animation ends.
 */
#include "game/levels/level1/rm_townentrance/ambulance_puzzle.h"

#include <string>

#include "game/puzzles/gem_rings.h"
#include "game/rules/cursors.h"

namespace casebook::level1 {
namespace {

using puzzles::GemRings;
using Cell = GemRings::Cell;

constexpr host::Vec2 GEM_OFFSET{3, 2};
constexpr double MOVE_TIME = 0.5;

class AmbulancePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (const Cell cell : GemRings::Board()) {
      Zone(cell)
          .OnPress([this, cell] { Click(cell); })
          .OnHover([this, cell] { Enter(cell); }, [this, cell] { Leave(cell); });
    }
  }

  void Update() override {
    for (const Cell cell : GemRings::Board()) {
      // A value of 0 or less marks a cell without a gem, which has no sprite to place.
      if (Gems().At(cell) > 0) GemOn(cell).SetPosition(PlaceOf(cell));
    }
  }

  void Restart() override { Gems() = {}; }
  void Solve() override { Gems().Solve(); }
  bool IsSolved() override { return Gems().IsSolved(); }

  Steps Finale() override {
    // The closing lifts the lock while the cap is still coming off, and the board must not be opened again then.
    return {NoInput("gzz_ambulance_ambulance_2"),      Delete("spr_ambulance_cap"),
            Opaque("anm_ambulance_cap_pull_off"),      CloseCloseUp(),
            Sound("level1/sfx/aud_opn_medicalcross1"), Play("anm_ambulance_cap_pull_off", "cap_pull_off")};
  }

 private:
  GemRings& Gems() { return State<GemRings>(); }
  host::Object Zone(Cell cell) const { return scene[Spr("zone_" + std::to_string(cell.x), cell.y)]; }
  host::Object GemOn(Cell cell) { return scene[Spr("mmg_gem", Gems().At(cell))]; }
  host::Vec2 PlaceOf(Cell cell) const { return Zone(cell).Position() + GEM_OFFSET; }

  void Light(Cell centre, bool on) const {
    Zone(centre).SetAlpha(on);
    for (const Cell cell : GemRings::Ring(centre)) Zone(cell).SetAlpha(on);
  }

  void Enter(Cell cell) {
    cmn.cursors.SetCursor(CURSOR_HAND);
    // Coming back to the cell entered last lights it again but stays silent.
    if (cell != last_entered_) Run({Sound("level1/sfx/aud_mmg_menter1")});
    last_entered_ = cell;
    Light(cell, true);
  }

  void Leave(Cell cell) {
    cmn.cursors.SetCursor(CURSOR_DEFAULT);
    Light(cell, false);
  }

  void Click(Cell centre) {
    // Turned before the loop, so At(cell) names the gem that has just arrived in a cell, and its
    // sprite slides there from its old place.
    Gems().Turn(centre);
    Steps move;
    for (const Cell cell : GemRings::Ring(centre)) {
      if (Gems().At(cell) <= 0) continue;
      GemOn(cell).AnimateTo(host::Pair::Position, PlaceOf(cell), MOVE_TIME);
      // Assigned, not appended: however many gems move, there is one sound and one wait. With no
      // gem in the ring the list stays empty.
      move = {Sound("level1/sfx/aud_mmg_move4"), Wait(MOVE_TIME)};
    }
    // The win is checked after the wait, once the gems have come to rest.
    Run({Locked(move), [this] { CheckWin(); }});
  }

  Cell last_entered_;
};

}  // namespace

std::unique_ptr<Puzzle> MakeAmbulancePuzzle(PuzzleFrame& frame) { return std::make_unique<AmbulancePuzzle>(frame); }

}  // namespace casebook::level1
