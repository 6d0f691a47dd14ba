/*
 * Shows a SlidingLock as tiles, arrows and turning buttons, and passes the player's presses on to
 * it. The lock's state is changed at once when a part is slid or turned, and the animation then
 * catches up. PlaceParts draws any lock's layout, and ChangeArrows offers just the slides that are
 * possible now. Once solved, the box's contents are attached to the lid, which then opens.
 */
#include "game/levels/level1/inv_deploy/inv_prisonerbox/lock_puzzle.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/puzzles/sliding_lock.h"

namespace casebook::level1 {
namespace {

using host::Vec2;
using puzzles::SlidingLock;
using Cell = SlidingLock::Cell;
using Move = SlidingLock::Move;

constexpr Vec2 FIRST_CELL{-153, -1};
constexpr Vec2 CELL_STEP{53, 52};
constexpr double QUARTER_TURN = std::numbers::pi / 2;
constexpr double SLIDE_TIME = 0.5;
constexpr double TURN_TIME = 0.4;
constexpr double HOVER_TIME = 0.2;
constexpr double HOVER_GROWTH = 1.2;

// Rows and columns count from 1, so row 1, column 1 lies at FIRST_CELL. Row 2, column 3 gives x =
// -153 + 2 * 53 = -47 and y = -1 + 52 = 51.
Vec2 PositionOf(Cell cell) { return FIRST_CELL + Vec2{CELL_STEP.x * (cell.column - 1), CELL_STEP.y * (cell.row - 1)}; }

class BoxLockPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    int button = 0;
    // Button sprites are numbered from 1 in the order of TURNING_CELLS; another order there would
    // tie the glows to the wrong cells.
    for (const Cell cell : SlidingLock::TURNING_CELLS) BindButton(++button, cell);
    for (const Move move : SlidingLock::Moves()) BindArrow(move);
    PlaceParts({});  // Six of them can be seen before the puzzle starts.
  }

  void Update() override {
    PlaceParts(Lock());
    ChangeArrows();
  }

  void Restart() override { Lock() = {}; }
  void Solve() override { Lock().Solve(); }
  bool IsSolved() override { return Lock().IsSolved(); }

  Steps Finale() override {
    // Unlatch comes before the lid's animation, so that the whistle, the tape and the paper are
    // attached by the time it moves.
    return {Sound("aud_win_mmg"), Unlatch(), Sound("level1/sfx/aud_opn_prisonerbox"), Play(Lid(), "cap_open")};
  }

  Steps SolvedLook() override {
    // PlaceParts alone is enough here, without Update: the arrows are deleted by Unlatch straight
    // after.
    return {[this] { PlaceParts(Lock()); }, Unlatch(), NoInput(Obj("mmg")), ToEnd(Lid())};
  }

 private:
  SlidingLock& Lock() { return State<SlidingLock>(); }
  std::string Lid() const { return Anm("cap_open"); }
  std::string Arrows() const { return Obj("mmg_arrows"); }
  std::string Tile(int part) const { return Spr("part", part); }

  host::Object Arrow(Move move) const {
    // The name is built from row, column and the direction's number, as in "arrow_2_3_1".
    // Renumbering the directions would therefore break the link to the sprites.
    return scene[Spr("arrow_" + std::to_string(move.from.row) + "_" + std::to_string(move.from.column) + "_" +
                     std::to_string(static_cast<int>(move.direction)))];
  }

  Step Unlatch() const {
    return Meanwhile({Opaque(Lid()), Attach(Spr("whistle"), Lid()), Attach(Spr("adhesivetape"), Lid()),
                      Attach(Spr("paper"), Lid()), Delete(Arrows(), Anm("cap_hh"))});
  }

  void BindButton(int button, Cell cell) {
    const host::Object glow = scene[Spr("button_glow", button)];
    const auto light = [glow](bool over) { glow.SetAlpha(over ? 1 : 0); };
    const auto press = [this, cell] { Turn(cell); };
    BindPiece(glow.Name(), press, light);
  }

  void BindArrow(Move move) {
    const host::Object arrow = Arrow(move);
    const auto swell = [arrow](bool over) {
      const Vec2 scale = arrow.Scale();
      // Keeps the sign of each axis, so a mirrored arrow stays mirrored: (-1, 1) swells to (-1.2,
      // 1.2) and goes back to (-1, 1). The size to rest at is 1 even if the pointer leaves in
      // mid-swell.
      const Vec2 rest{std::copysign(1.0, scale.x), std::copysign(1.0, scale.y)};
      arrow.AnimateTo(host::Pair::Scale, over ? scale * HOVER_GROWTH : rest, HOVER_TIME);
    };
    const auto press = [this, move] { Slide(move); };
    BindPiece(arrow.Name(), press, swell);
  }

  // Takes the lock as a parameter, so that Bind can draw the starting layout without touching the
  // kept state.
  void PlaceParts(const SlidingLock& lock) {
    for (const Cell cell : SlidingLock::Cells()) {
      const int part = lock.At(cell);
      if (part == SlidingLock::HOLE) continue;
      scene[Tile(part)].SetPosition(PositionOf(cell)).SetAngle(lock.QuarterTurns(part) * QUARTER_TURN);
    }
  }

  void ChangeArrows() {
    for (const Move move : SlidingLock::Moves()) {
      const bool possible = Lock().CanSlide(move);
      Arrow(move).SetAlpha(possible ? 1 : 0).SetInput(possible);
    }
  }

  void Slide(Move move) {
    // Built before the lock changes, because the part to glide is looked up in the cell that it is
    // about to leave.
    const Step slide = Glide(Tile(Lock().At(move.from)), PositionOf(move.from), PositionOf(move.To()), SLIDE_TIME);
    Lock().Slide(move);
    // The arrows are hidden during the glide and matched to the new layout after it; the win is
    // checked last, when the part has arrived.
    Run({Locked({Transparent(Arrows()), Sound("level1/sfx/aud_mmg_move1"), slide}), Opaque(Arrows()),
         [this] { ChangeArrows(); }, [this] { CheckWin(); }});
  }

  void Turn(Cell cell) {
    const int part = Lock().At(cell);
    if (part == SlidingLock::HOLE) return;
    const double angle = Lock().QuarterTurns(part) * QUARTER_TURN;
    Lock().Turn(part);
    // The target is counted on from the old angle, so the tile turns one quarter onward: after
    // three quarter turns it goes from 3π/2 to 2π, not back to 0.
    Run({Locked({Sound("level1/sfx/aud_mmg_move2"), Rotate(Tile(part), angle, angle + QUARTER_TURN, TURN_TIME)})});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeBoxLockPuzzle(PuzzleFrame& frame) { return std::make_unique<BoxLockPuzzle>(frame); }

}  // namespace casebook::level1
