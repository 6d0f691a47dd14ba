/*
 * Lets the player drag torn pieces to their places, with a TornPhoto as the one record of which of
 * them lie right. Taking a piece lifts it to the cursor. Dropping it puts the spot to the
 * TornPhoto, and only a yes leads on to Update, which pins the placed pieces, and then to the win
 * check. Restart clears the record and undoes the pinning.
 */
#include "game/levels/level1/inv_deploy/inv_crumpledphoto/pieces_puzzle.h"

#include <string>

#include "game/puzzles/torn_photo.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook::level1 {
namespace {

using host::Vec2;
using puzzles::TornPhoto;

constexpr int SPREAD_COLUMNS = 3;
constexpr double SPREAD_SPACING = 220;
constexpr double PLACED_DEPTH = -1;  // So that it never hides a loose piece.
constexpr double LOOSE_DEPTH = 0;
constexpr double DRAGGED_DEPTH = 100;

class PiecesPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int piece = 1; piece <= TornPhoto::PIECE_COUNT; ++piece) {
      BindPiece(Spr("piece", piece), [this, piece] { Take(piece); });
      Piece(piece).On(host::Event::Drop, [this, piece] { Drop(piece); });
    }
  }

  void Update() override {
    for (int piece = 1; piece <= TornPhoto::PIECE_COUNT; ++piece) {
      // Loose pieces are passed over, so they stay wherever they were last let go.
      if (!Photo().IsPlaced(piece)) continue;
      const auto [x, y] = TornPhoto::PIECE_POS[piece - 1];
      Piece(piece).SetPosition({x, y}).SetDepth(PLACED_DEPTH).SetInput(false);
    }
  }

  void Restart() override {
    Photo() = {};
    for (int piece = 1; piece <= TornPhoto::PIECE_COUNT; ++piece) {
      // Depth and input are set back too, since Update changed both for the pieces that were
      // placed.
      Piece(piece).SetPosition(SpreadPosition(piece)).SetDepth(LOOSE_DEPTH).SetInput(true);
    }
  }

  void Solve() override { Photo().Solve(); }
  bool IsSolved() override { return Photo().IsSolved(); }

  Steps Finale() override { return {Sound("aud_win_mmg")}; }
  Steps SolvedLook() override {
    return {[this] { Update(); }};
  }

 private:
  TornPhoto& Photo() { return State<TornPhoto>(); }
  host::Object Piece(int piece) const { return scene[Spr("piece", piece)]; }
  Vec2 Cursor() const { return cmn.engine.pointer.Position() - host::STAGE_CENTRE; }

  void Take(int piece) {
    Run({Sound("aud_take_inventory")});
    // The drop is judged by the cursor, so the piece is held by its middle: one that looks right is right.
    Piece(piece).SetDepth(DRAGGED_DEPTH).SetPosition(Cursor());
  }

  void Drop(int piece) {
    Piece(piece).SetDepth(LOOSE_DEPTH);
    // A miss ends here: the piece stays loose and keeps its input, so it can be taken again.
    if (!Photo().Drop(piece, {Cursor().x, Cursor().y})) return;
    Run({Sound("aud_clk_paper2")});
    Update();
    CheckWin();
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakePiecesPuzzle(PuzzleFrame& frame) { return std::make_unique<PiecesPuzzle>(frame); }

// Pieces count from 1 and fill rows of three around the middle: piece 1 lies at (-220, -220),
// piece 5 at (0, 0), piece 6 at (220, 0).
Vec2 SpreadPosition(int piece) {
  const int column = (piece - 1) % SPREAD_COLUMNS;
  const int row = (piece - 1) / SPREAD_COLUMNS;
  return {(column - 1) * SPREAD_SPACING, (row - 1) * SPREAD_SPACING};
}

}  // namespace casebook::level1
