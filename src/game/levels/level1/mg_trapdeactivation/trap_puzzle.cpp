/*
 * Plays a board of pistons that push spheres along its cells until the goal cells are filled. Push
 * changes the PistonBoard at once and returns a Stroke, from which Click animates the piston and
 * the spheres it rolls. When the animation is over, Update sets the spheres and the lamps from the
 * board, and only then is the win checked. Cells count from 1, and Centre turns them into
 * positions.
 */
#include "game/levels/level1/mg_trapdeactivation/trap_puzzle.h"

#include <string>

#include "game/puzzles/piston_board.h"
#include "game/rules/audio.h"

namespace casebook::level1 {
namespace {

using host::Curve;
using host::Pair;
using host::Vec2;
using puzzles::PistonBoard;

constexpr Vec2 FIRST_CELL{399, 227};
constexpr double CELL_SIZE = 66;
constexpr double TIME_PER_CELL = 0.25;
constexpr double HOLD_TIME = 0.2;
constexpr double LIFT_HEIGHT = 800;
constexpr double LIFT_TIME = 1;
const std::string MOVE_SOUND = "level1/sfx/aud_mmg_move3";

// Row 3, column 2 gives x = 399 + 66 * 1 = 465 and y = 227 + 66 * 2 = 359.
Vec2 Centre(PistonBoard::Cell cell) {
  return {FIRST_CELL.x + CELL_SIZE * (cell.column - 1), FIRST_CELL.y + CELL_SIZE * (cell.row - 1)};
}

class TrapPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int piston = 1; piston <= PistonBoard::PISTONS; ++piston) {
      const std::string zone = Obj("zone", piston);
      // All zones share one highlight, which moves to the zone under the pointer.
      const auto light = [this, zone](bool over) { scene[Spr("zone_add")].AttachTo(zone).SetAlpha(over ? 1 : 0); };
      const auto press = [this, piston] { Click(piston); };
      BindPiece(zone, press, light);
    }
  }

  void Update() override {
    for (int row = 1; row <= PistonBoard::ROWS; ++row) {
      for (int column = 1; column <= PistonBoard::COLUMNS; ++column) {
        // At answers 0 for an empty cell, so sphere numbers start at 1.
        if (const int sphere = Board().At({row, column})) Sphere(sphere).SetPosition(Centre({row, column}));
      }
    }
    for (const PistonBoard::Cell cell : PistonBoard::GOAL) {
      // The lamp's name joins row and column without a separator: row 2, column 3 is
      // lamp_23_green.
      const std::string lamp = "lamp_" + std::to_string(cell.row) + std::to_string(cell.column) + "_green";
      scene[Spr(lamp)].SetAlpha(Board().At(cell) != 0);
    }
  }

  void Restart() override { Board() = {}; }
  void Solve() override { Board().Solve(); }
  bool IsSolved() override { return Board().IsSolved(); }

  Steps Finale() override {
    const std::string whole = Obj("mmg");
    // The rise starts from where the board stands as the finale is built, and ends 800 pixels
    // further up.
    const double y = scene[whole].Position().y;
    return {Sound("aud_win_mg"),
            Sound("level1/sfx/aud_trap_open"),
            Delete(Anm("red")),
            Opaque(Anm("green"), Anm("cap_open")),
            Start(Anm("green"), "green"),
            Play(Anm("cap_open"), "cap_open"),
            Animate(whole, host::Property::Y, {{0, Curve::EaseOut, y}, {LIFT_TIME, Curve::EaseOut, y - LIFT_HEIGHT}})};
  }

 private:
  PistonBoard& Board() { return State<PistonBoard>(); }
  host::Object Sphere(int number) const { return scene[Spr("sphere", number)]; }

  void Click(int number) {
    const PistonBoard::Stroke stroke = Board().Push(number);
    const double time = stroke.travel * TIME_PER_CELL;
    // A sphere waits until the piston has crossed the gap before it. With a travel of 3 and a gap
    // of 1 it rests for 0.25 seconds, then rolls until 0.75, when the piston stops too.
    for (const PistonBoard::Stroke::Roll& roll : stroke.rolls) {
      const Vec2 from = Centre(roll.from);
      Sphere(roll.sphere)
          .Animate(Pair::Position, {{0, {}, from}, {roll.gap * TIME_PER_CELL, {}, from}, {time, {}, Centre(roll.to)}});
    }

    const std::string piston = Obj("piston", number);
    const Vec2 rest = scene[piston].Position();
    const double reach = stroke.travel * CELL_SIZE;
    const Vec2 out{rest.x + stroke.direction.column * reach, rest.y + stroke.direction.row * reach};
    // For a travel of 3 the piston is out at 0.75 seconds, holds until 0.95 and is back at 1.7.
    const Step there_and_back = Animate(
        piston, Pair::Position,
        {{0, Curve::EaseInOut, rest}, {time, {}, out}, {time + HOLD_TIME, {}, out}, {2 * time + HOLD_TIME, {}, rest}});

    cmn.audio.PlayAudio(Channel::Sfx, MOVE_SOUND, /*loop=*/true);
    // The looping sound ends after the piston's return, and the goal's sound follows it.
    Run({Locked({Sound("level1/sfx/aud_mmg_button2"), there_and_back,
                 [this] { cmn.audio.StopAudio(Channel::Sfx, MOVE_SOUND, 0); },
                 stroke.fills_goal ? Sound("level1/sfx/aud_mg_glow1") : Nothing()}),
         [this] { Update(); }, [this] { CheckWin(); }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeTrapPuzzle(PuzzleFrame& frame) { return std::make_unique<TrapPuzzle>(frame); }

}  // namespace casebook::level1
