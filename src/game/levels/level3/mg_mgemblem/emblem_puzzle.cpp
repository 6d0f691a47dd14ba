/*
 * Runs a board where pressing a zone turns one link of triangular pieces, until the emblem is
 * whole. The arrangement lives in the saved EmblemLinks, reached through Emblem(), and the scene
 * is drawn from it. A press changes that state first, then plays the turn on screen, and only
 * afterwards lays the pieces out again and checks for a win. Places, pieces and links are all
 * numbered from 1.
 */
#include "game/levels/level3/mg_mgemblem/emblem_puzzle.h"

#include <array>
#include <string>
#include <vector>

#include "game/hud/fades.h"
#include "game/kit/ring.h"
#include "game/puzzles/emblem_links.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using host::Vec2;
using puzzles::EmblemLinks;

// By place: the middle of the triangle that its piece fills.
constexpr std::array<Vec2, EmblemLinks::PIECES> PLACES{{{191, 200},
                                                        {190, 338},
                                                        {269, 477},
                                                        {270, 338},
                                                        {352, 338},
                                                        {671, 338},
                                                        {831, 338},
                                                        {750, 477},
                                                        {351, 478},
                                                        {511, 478},
                                                        {672, 478},
                                                        {431, 339},
                                                        {431, 477},
                                                        {590, 339},
                                                        {591, 477},
                                                        {751, 340},
                                                        {832, 199},
                                                        {511, 337},
                                                        {511, 199}}};
constexpr double TURN_TIME = 0.5;
constexpr double LIGHT_TIME = 0.3;
constexpr int TURN_SOUNDS = 3;

class EmblemPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    // Each handler takes its own copy of the link number, since it runs long after the loop has
    // moved on.
    for (int link = 1; link <= EmblemLinks::LINKS; ++link) {
      BindPiece(
          Zone(link), [this, link] { Turn(link); },
          [this, link](bool over) { Fade(scene[Spr("button", link)], over ? 1 : 0, LIGHT_TIME); });
    }
    scene[Spr("goal")].OnPress([this] { HoldUpPlaque(true); });
    scene[Spr("goal_big")].OnPress([this] { HoldUpPlaque(false); });
    cmn.cursors.ShowOver(Spr("goal_big"), CURSOR_HAND);
  }

  void Update() override {
    for (int place = 1; place <= EmblemLinks::PIECES; ++place) {
      const int piece = Emblem().At(place);
      // The position belongs to the place and the angle to the piece lying there. Places count
      // from 1 but the table from 0, so place 1 reads PLACES[0], which is {191, 200}.
      scene[Piece(piece)].SetPosition(PLACES[place - 1]).SetAngle(Emblem().AngleOf(piece));
    }
  }

  void Restart() override { Emblem() = {}; }
  void Solve() override { Emblem().Solve(); }
  bool IsSolved() override { return Emblem().IsSolved(); }

  // The emblem, now whole and one piece, shows its cap, which lifts off the wedge. Its links go with the pieces.
  Steps Finale() override {
    // The plaque is cleared first, so that one still held up neither hides the ending nor takes
    // presses. The whole emblem and its cap appear before the pieces go, which leaves no bare
    // board between.
    return {Sound("aud_win_mg"),
            Transparent(Spr("goal_big")),
            NoInput(Spr("goal_big")),
            Opaque(Whole()),
            Opaque(Cap()),
            Delete(Obj("puzes")),
            Hide(Obj("zones")),
            Sound("level3/sfx/aud_win_mg_mgemblem"),
            Play(Cap(), "cap_open"),
            Say(Part("bbt", "win"))};
  }

  Steps SolvedLook() override {
    // The same picture as after the finale, but without sound or motion: the cap goes straight to
    // its end, and the pieces are made transparent instead of deleted.
    return {Transparent(Obj("puzes")), Opaque(Whole()), Opaque(Cap()), ToEnd(Cap()), Hide(Obj("zones"))};
  }

 private:
  // An emblem that a damaged save has broken is scrambled afresh.
  EmblemLinks& Emblem() {
    // A reference, so that a turn, a restart or a solve made through it changes the stored state
    // itself.
    EmblemLinks& emblem = State<EmblemLinks>();
    if (!emblem.IsWhole()) emblem = {};
    return emblem;
  }
  std::string Zone(int link) const { return Obj("zone", link); }
  std::string Piece(int piece) const { return Spr("puz", piece); }
  std::string Cap() const { return Anm("cap_open"); }
  std::string Whole() const { return Spr("solved"); }

  // The plaque held up close covers the board, and takes the press that puts it back.
  void HoldUpPlaque(bool up) {
    const host::Object big = scene[Spr("goal_big")];
    // Visibility comes before the fade, or a plaque on its way up would fade in unseen. Input
    // follows the direction at once, so a plaque on its way down takes no second press; it is
    // hidden only when the fade ends.
    big.SetVisible(true).SetInput(up);
    Fade(big, up ? 1 : 0, LIGHT_TIME, [big, up] { big.SetVisible(up); });
  }

  // The move is made at the press; the pieces follow the link round and are laid out again by the new state.
  void Turn(int link) {
    std::vector<std::string> pieces;
    // Turning the state also yields the pieces that moved, whose sprites the animation then needs.
    for (const int piece : Emblem().Turn(link)) pieces.push_back(Piece(piece));
    // A draw of 2 gives "level3/sfx/aud_use_rhombus2_mg_mgemblem".
    const std::string sound =
        "level3/sfx/aud_use_rhombus" + std::to_string(cmn.engine.random.Between(1, TURN_SOUNDS)) + "_mg_mgemblem";
    const Step turn = TurnRing({.pivot = Zone(link),
                                .pieces = pieces,
                                .angle = EmblemLinks::UPSIDE_DOWN,
                                .time = TURN_TIME,
                                .home = Obj("puzes")});
    // Update replaces the animation's result with the exact places and angles of the state, and
    // comes before the win check so that a finale starts from a board laid out correctly.
    Run({Locked({Sound(sound), turn}), [this] {
           Update();
           CheckWin();
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeEmblemPuzzle(PuzzleFrame& frame) { return std::make_unique<EmblemPuzzle>(frame); }

}  // namespace casebook::level3
