/*
 * Shows a lid of coloured rhombi that turn in groups and light up where partners match.
 * BriefcaseLid holds the state and the rules; the puzzle class draws them as pictures, positions
 * and angles in Update. A press changes the state at once, the animation follows, and only after
 * it does Turn redraw the lid and check the win. Places, zones and colours count from 1, so the
 * array lookups subtract one.
 */
#include "game/levels/level3/mg_briefcase/briefcase_puzzle.h"

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "game/hud/fades.h"
#include "game/kit/ring.h"
#include "game/puzzles/briefcase_lid.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using host::Vec2;
using puzzles::BriefcaseLid;

// By place: where a rhombus stands on it.
constexpr std::array<Vec2, BriefcaseLid::PIECES> PLACES{{
    {181, 106}, {311, 106}, {447, 106}, {577, 106}, {713, 106}, {843, 106}, {181, 236}, {311, 236},
    {447, 236}, {577, 236}, {713, 236}, {843, 236}, {314, 240}, {444, 240}, {580, 240}, {710, 240},
    {314, 370}, {444, 370}, {580, 370}, {710, 370}, {447, 374}, {577, 374}, {447, 504}, {577, 504},
}};
const std::string LAYERS = "assets/levels/level3/mg_briefcase/layers/";
const std::array<std::string, 4> COLOUR_PICTURES{"green", "reed", "yellu", "blue"};
const std::string RIM_LIT = "button_light";
const std::string RHOMBUS_LIT = "button_light_2";
constexpr double QUARTER_TURN = std::numbers::pi / 2;
constexpr double TURN_TIME = 0.5;
constexpr double LIGHT_TIME = 0.3;
constexpr int SOUNDS = 3;

std::string Plain(BriefcaseLid::Colour colour) { return LAYERS + COLOUR_PICTURES[colour - 1]; }
std::string Lit(BriefcaseLid::Colour colour) { return Plain(colour) + "_add"; }
// Rim buttons continue the numbering of the rhombi, so PIECES itself is still a rhombus and PIECES
// + 1 is not.
bool IsRim(int piece) { return piece > BriefcaseLid::PIECES; }

class BriefcasePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int zone = 1; zone <= BriefcaseLid::ZONES; ++zone) {
      BindPiece(
          Obj("zone", zone), [this, zone] { Turn(zone); },
          [this, zone](bool over) { Fade(scene[Spr("button", zone)], over ? 1 : 0, LIGHT_TIME); });
    }
  }

  void Update() override {
    for (int place = 1; place <= BriefcaseLid::PIECES; ++place) {
      const int piece = Lid().At(place);
      // An angle of 1 means unturned: 1 gives 0, and 3 gives two quarter turns, or pi.
      scene[Piece(piece)].SetPosition(PLACES[place - 1]).SetAngle((Lid().AngleOf(piece) - 1) * QUARTER_TURN);
    }
    // A junction is seen from both its places, to the same effect.
    for (int place = 1; place <= BriefcaseLid::PIECES; ++place) {
      const int partner = Lid().At(BriefcaseLid::PartnerOf(place));
      const int piece = Lid().At(place);
      const bool matched = Lid().IsMatched(place);
      const BriefcaseLid::Colour colour = BriefcaseLid::ColourOf(piece);
      const BriefcaseLid::Colour partner_colour = BriefcaseLid::ColourOf(partner);
      // A rim partner has no plain look: unmatched, it gets an empty picture. A rhombus partner
      // keeps its own colour either way, lit or plain.
      const std::string partner_look =
          IsRim(partner) ? (matched ? LAYERS + RIM_LIT : "") : (matched ? Lit(partner_colour) : Plain(partner_colour));
      scene[Piece(partner)].SetRes(partner_look).SetAlpha(1);
      scene[Piece(piece)].SetRes(matched ? Lit(colour) : Plain(colour));
      scene[Spr("puz_light", piece)].SetRes(matched ? LAYERS + RHOMBUS_LIT : "");
    }
  }

  void Restart() override { Lid() = {}; }
  void Solve() override { Lid().Solve(); }
  bool IsSolved() override { return Lid().IsSolved(); }

  // The lock in the middle of the lid turns away from the gas mask.
  Steps Finale() override {
    return {Sound("level3/sfx/aud_win_mg_briefcase"),
            Sound("aud_win_mg"),
            NoInput(Obj("zones")),
            Delete(Anm("add_lught_red"), Obj("buttons")),
            Play(Anm("cap_open"), "cap_open"),
            Say(Part("bbt", "win"))};
  }

  // The rhombi stay on the open lid as they were left.
  Steps SolvedLook() override {
    return {[this] { Update(); }, NoInput(Obj("zones")), Delete(Anm("add_lught_red"), Anm("cap_open"), Obj("buttons"))};
  }

 private:
  // A lid that a damaged save has broken is laid out afresh.
  BriefcaseLid& Lid() {
    // Held by reference, so that a turn, a restart and a solve write straight into the puzzle's
    // state.
    BriefcaseLid& lid = State<BriefcaseLid>();
    if (!lid.IsWhole()) lid = {};
    return lid;
  }
  std::string Piece(int piece) const { return Spr("puz", piece); }

  // The move is made at the press; the rhombi follow the ring round, and are laid out again by the new state.
  void Turn(int zone) {
    // A copy taken before the move, since LightsAnew compares the lid after the turn with this
    // one.
    const BriefcaseLid before = Lid();
    std::vector<std::string> pieces;
    // Turn both changes the lid and returns the pieces to animate, so it must run just once for a
    // press.
    for (const int piece : Lid().Turn(zone)) pieces.push_back(Piece(piece));
    const bool ring = BriefcaseLid::IsRing(zone);
    const std::string sound = std::string("level3/sfx/aud_clk_") + (ring ? "bigromb" : "smallromb") +
                              std::to_string(cmn.engine.random.Between(1, SOUNDS)) + "_mg_briefcase";
    // The rhombi of a ring travel a quarter turn about the zone, those of another zone a half
    // turn, 2 * pi / 2 = pi. Both take 0.5.
    const Step turn = TurnRing({.pivot = Obj("zone", zone),
                                .pieces = pieces,
                                .angle = ring ? QUARTER_TURN : 2 * QUARTER_TURN,
                                .time = TURN_TIME,
                                .home = Obj("puzes")});
    // The old lid is captured by value, because the last step runs when this call's locals may be
    // gone. Update comes after the animation, as it sets the final positions and angles outright
    // and would otherwise jump ahead of it.
    Run({Locked({Sound(sound), turn}), [this, before] {
           if (Lid().LightsAnew(before)) {
             Run({Sound("level3/sfx/aud_light" + std::to_string(cmn.engine.random.Between(1, SOUNDS)) +
                        "_romb_mg_briefcase")});
           }
           Update();
           CheckWin();
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeBriefcasePuzzle(PuzzleFrame& frame) { return std::make_unique<BriefcasePuzzle>(frame); }

}  // namespace casebook::level3
