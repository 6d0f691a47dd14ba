#include "game/levels/level2/mg_horses/horses_puzzle.h"

#include <deque>
#include <string>
#include <utility>

#include "game/puzzles/knights_tour.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level2 {
namespace {

using host::Curve;
using host::Vec2;
using puzzles::KnightsTour;
using Cell = KnightsTour::Cell;

constexpr Vec2 HORSE_SHIFT{-16, -22};  // From the middle of its cell's marker.
constexpr double HALF_JUMP_TIME = 0.75;
constexpr double LEAVING_HEIGHT = 600;
constexpr double LEAVING_TIME = 0.6;
constexpr int MOVE_SOUNDS = 3;
const std::string MOVE_SOUND = "level2/sfx/aud_horsess_move";

std::string CellName(Cell cell) { return std::to_string(cell[0]) + "_" + std::to_string(cell[1]); }

class HorsesPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (const Cell& cell : KnightsTour::Board()) BindPiece(Marker(cell).Name(), [this, cell] { Click(cell); });
  }

  void Update() override {
    jumping_ = false;
    legs_.clear();
    if (landing_) std::exchange(landing_, {})();
    Horse().StopAnimation(host::Pair::Position);
    ShowReach();
    Horse().SetPosition(Stand(Tour().cur_pos));
  }

  void Restart() override { Tour() = {}; }
  void Solve() override { Tour().Solve(); }
  bool IsSolved() override { return Tour().IsSolved(); }

  Steps Finale() override {
    const Vec2 from = Horse().Position();
    return {Sound("level2/sfx/aud_horsess_win"),
            Sound("aud_win_mg"),
            Glide(Horse().Name(), from, from - Vec2{0, LEAVING_HEIGHT}, LEAVING_TIME, Curve::EaseInOut),
            Transparent(Obj("mg")),
            NoInput(Obj("mg")),
            Play(Cap(), "cap_open")};
  }

  Steps SolvedLook() override { return {ToEnd(Cap()), Delete(Obj("mg"))}; }

 private:
  KnightsTour& Tour() { return State<KnightsTour>(); }
  host::Object Marker(Cell cell) const { return scene[Spr("active_" + CellName(cell))]; }
  host::Object Horse() const { return scene[Spr("horse")]; }
  std::string Cap() const { return Anm("cap_open"); }
  Vec2 Stand(Cell cell) const { return Marker(cell).Position() + HORSE_SHIFT; }

  // The visited marks, and the markers of the cells that the horse can jump to from where the record has it.
  void ShowReach() {
    for (const Cell& cell : KnightsTour::Board()) {
      scene[Spr("used_" + CellName(cell))].SetAlpha(Tour().IsVisited(cell));
      Marker(cell).SetAlpha(0).SetInput(false);
    }
    for (const Cell& cell : Tour().Reachable()) Marker(cell).SetAlpha(1).SetInput(true);
  }

  // Each press is a jump in the record at once, and the cells that it leads to can be pressed while the horse is still
  // in the air: it makes the jumps one after another, each along the first index, then along the second. The press
  // that completes the tour holds the input lock until the horse has landed and the board is won, so that the game
  // never comes to rest with the tour complete in the record and the board not yet won.
  void Click(Cell to) {
    const Cell corner{to[0], Tour().cur_pos[1]};
    Tour().Jump(to);
    ShowReach();
    if (IsSolved()) {
      for (const Cell& cell : KnightsTour::Board()) Marker(cell).SetAlpha(0).SetInput(false);
      Run({Locked({Step::Holding([this](Hub&, host::Callback go_on) { landing_ = std::move(go_on); })})});
    }
    legs_.push_back({corner, to});
    if (!jumping_) NextLeg();
  }

  void NextLeg() {
    if (legs_.empty()) {
      host::Callback landed = std::exchange(landing_, {});
      Update();
      CheckWin();
      if (landed) landed();
      return;
    }
    jumping_ = true;
    const auto [corner, to] = legs_.front();
    legs_.pop_front();
    const std::string sound = MOVE_SOUND + std::to_string(cmn.engine.random.Between(1, MOVE_SOUNDS));
    const Step jump = Animate(Horse().Name(), host::Pair::Position,
                              {{0, Curve::Linear, Horse().Position()},
                               {HALF_JUMP_TIME, Curve::EaseInOut, Stand(corner)},
                               {2 * HALF_JUMP_TIME, Curve::EaseInOut, Stand(to)}});
    Run({Sound(sound), jump, [this] { NextLeg(); }});
  }

  struct Leg {
    Cell corner;
    Cell to;
  };
  bool jumping_ = false;
  std::deque<Leg> legs_;    // In the record already, and still to be made.
  host::Callback landing_;  // Lifts the lock that the completing press took.
};

}  // namespace

std::unique_ptr<Puzzle> MakeHorsesPuzzle(PuzzleFrame& frame) { return std::make_unique<HorsesPuzzle>(frame); }

}  // namespace casebook::level2
