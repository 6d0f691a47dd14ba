/*
 * Shows a colour-cube puzzle and turns presses on its zones into choices and swaps. ColourCubes
 * decides what a press means and changes its state at once; the scene then plays the change and is
 * drawn again from that state. The pieces, the marks of the right cubes and the two frames are
 * pictures of the state and decide nothing themselves. A press that does not merely choose a piece
 * ends with a test for the win.
 */
#include "game/levels/level3/inv_deploy/inv_protectionamulet/cube_puzzle.h"

#include <array>
#include <string>

#include "game/puzzles/colour_cubes.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using puzzles::ColourCubes;
using Zone = ColourCubes::Zone;

// Where each zone's piece sits in its cube.
constexpr std::array<host::Vec2, ColourCubes::ZONES> ZONE_AT{{{59, 57}, {170, 57}, {59, 160}, {170, 160}}};
constexpr double SWAP_TIME = 0.5;
constexpr double WIN_SHRINK_TIME = 0.5;

class CubePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int cube = 1; cube <= ColourCubes::CUBES; ++cube) {
      for (int zone = 1; zone <= ColourCubes::ZONES; ++zone) {
        const Zone at{cube, zone};
        scene[Area(at)].SetInput(true);
        BindPiece(
            Area(at), [this, at] { Press(at); }, [this, at](bool over) { Hover(at, over); });
      }
    }
  }

  void Update() override {
    for (int cube = 1; cube <= ColourCubes::CUBES; ++cube) {
      for (int zone = 1; zone <= ColourCubes::ZONES; ++zone) {
        // PieceAt gives 0 for a zone without a piece, which is passed over. Zones count from 1 and
        // the table from 0, so a piece in zone 3 goes to ZONE_AT[2], {59, 160}.
        if (const int piece = Cubes().PieceAt({cube, zone})) scene[Piece(piece)].SetPosition(ZONE_AT[zone - 1]);
      }
      scene[Mark(cube)].SetAlpha(Cubes().IsCubeRight(cube) ? 1 : 0);
    }
    // Both frames go back to their holder first, so that none stays on a piece whose choice has
    // ended; the choice's frame is put on again if one still stands.
    FrameOff(Chosen());
    FrameOff(Pointed());
    if (const auto selected = Cubes().Selected()) FrameOn(Chosen(), *selected);
  }

  void Restart() override { Cubes() = {}; }
  void Solve() override { Cubes().Solve(); }
  bool IsSolved() override { return Cubes().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mmg"), Sound("level3/sfx/aud_win_mmg_azazelbraslet"),
            Animate(Obj("mmg"), host::Pair::Scale,
                    {{0, host::Curve::Linear, {1, 1}}, {WIN_SHRINK_TIME, host::Curve::Linear, {0, 0}}}),
            Play(Anm("win_mmg"), "win_mmg")};
  }

 private:
  ColourCubes& Cubes() { return State<ColourCubes>(); }
  std::string Piece(int piece) const { return Obj("puzzle", piece); }
  std::string Area(Zone at) const { return Obj("zone_" + std::to_string(at.cube), at.zone); }
  static std::string Mark(int cube) { return "obj_inv_deploy_protectionamulet_add_cube_" + std::to_string(cube); }
  std::string Chosen() const { return Spr("cursor_1"); }
  std::string Pointed() const { return Spr("cursor_2"); }
  // The frame that the pointer moves: the choice's own until a piece is chosen.
  std::string HoverFrame() { return Cubes().Selected() ? Pointed() : Chosen(); }

  void FrameOn(const std::string& frame, Zone at) {
    if (const int piece = Cubes().PieceAt(at)) scene[frame].AttachTo(Piece(piece)).SetPosition({0, 0});
  }
  void FrameOff(const std::string& frame) { scene[frame].AttachTo(Obj("cursors")); }

  std::string SignSound(const char* kind) const {
    return "level3/sfx/aud_" + std::string(kind) + "_sign" + std::to_string(cmn.engine.random.Between(1, 3)) +
           "_mmg_azazelbraslet";
  }

  void Hover(Zone at, bool over) {
    if (!IsRunning()) return;
    if (over) {
      FrameOn(HoverFrame(), at);
    } else {
      FrameOff(HoverFrame());
    }
  }

  void Press(Zone at) {
    if (!IsRunning()) return;
    Steps steps{Sound(SignSound("clk"))};
    // The state changes here, before any piece glides. Update runs after the locked steps and sets
    // the pieces where the state has them.
    const ColourCubes::Press press = Cubes().PressZone(at);
    if (press.selected) {
      Run({Locked(steps), [this] { Update(); }});
      return;
    }
    FrameOff(Chosen());
    FrameOff(Pointed());
    if (press.swap) {
      steps += {Sound(SignSound("use"))};
      if (press.dragged) steps += {Meanwhile(Exchange(*press.dragged))};
      steps += Exchange(*press.swap);
    }
    Run({Locked(steps), [this] { Update(); }, [this] { CheckWin(); }});
  }

  // The two pieces that have changed places glide there together.
  Steps Exchange(const ColourCubes::Swap& swap) {
    // The state has already swapped the two, so the piece now at swap.to is the one that came from
    // swap.from. Read before PressZone, the pieces would be taken the wrong way round.
    const std::string moved = Piece(Cubes().PieceAt(swap.to));
    const std::string other = Piece(Cubes().PieceAt(swap.from));
    const host::Vec2 from = ZONE_AT[swap.from.zone - 1];
    const host::Vec2 to = ZONE_AT[swap.to.zone - 1];
    return {Meanwhile({Glide(moved, from, to, SWAP_TIME)}), Glide(other, to, from, SWAP_TIME)};
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeCubePuzzle(PuzzleFrame& frame) { return std::make_unique<CubePuzzle>(frame); }

}  // namespace casebook::level3
