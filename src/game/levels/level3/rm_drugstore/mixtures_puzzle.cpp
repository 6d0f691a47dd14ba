#include "game/levels/level3/rm_drugstore/mixtures_puzzle.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "game/puzzles/mixtures_wheels.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using host::Property;
using puzzles::MixturesWheels;

constexpr auto HINT = "obj_mixtures_hint";
constexpr auto LOCK = "obj_mixtures_mmg";
constexpr int TURN_SOUNDS = 3;
constexpr double TURN_TIME = 0.3;
constexpr host::Curve TURN_CURVE = host::Curve::EaseInOut;

// Where each wheel's strip stands for positions 1 to 9, and for the end of the turn from 9.
constexpr std::array<std::array<double, MixturesWheels::PAST_LAST>, MixturesWheels::WHEELS> STRIP_AT{{
    {-25, 19, 65, 109, 153, 199, 244, 289, 333, 380},
    {-34, 10, 56, 100, 144, 190, 235, 281, 324, 371},
    {-42, 2, 48, 92, 136, 182, 227, 273, 316, 363},
    {-49, -5, 41, 85, 129, 175, 220, 266, 309, 353},
}};

double StripAt(int wheel, int position) { return STRIP_AT.at(wheel - 1).at(position - 1); }
std::string Number(int wheel) { return std::to_string(wheel); }
std::string Strip(int wheel) { return "spr_mixtures_digits_" + Number(wheel); }
std::string Press(int wheel) { return "obj_mixtures_mmg_obj_" + Number(wheel); }

struct SavedWheels {
  MixturesWheels wheels;

  template <class A>
  void Fields(A& a) {
    wheels.Fields(a);
  }
};

class MixturesPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int wheel = 1; wheel <= MixturesWheels::WHEELS; ++wheel)
      BindPiece(Press(wheel), [this, wheel] { Turn(wheel); });
  }

  // Each strip at its wheel's position; the hint waits on the first wheel that is off the code.
  void Update() override {
    turning_ = false;
    turns_.clear();
    const MixturesWheels& wheels = Saved();
    for (int wheel = 1; wheel <= MixturesWheels::WHEELS; ++wheel) {
      scene[Strip(wheel)].StopAnimation(Property::Y);
      scene[Strip(wheel)].SetY(StripAt(wheel, wheels.Position(wheel)));
    }
    PlaceHint();
  }

  void Restart() override { Saved() = {}; }
  void Solve() override { Saved().Solve(); }
  bool IsSolved() override { return Saved().IsSolved(); }

  Steps Finale() override {
    return {Transparent(LOCK), Sound("level3/sfx/aud_open_setofnumber_drugstore"),
            Play("anm_mixtures_open_door", "open_door")};
  }

 private:
  MixturesWheels& Saved() { return State<SavedWheels>().wheels; }
  // The hint follows the record, which a press changes before its turn is shown.
  void PlaceHint() {
    if (const int wrong = Saved().FirstWrong()) scene[HINT].SetPosition(scene[Press(wrong)].Position());
  }

  // Each press is a turn in the record at once, and a wheel can be pressed again while one still turns: the turns are
  // shown one after another. The press that brings the code home holds the input lock until they are all shown.
  void Turn(int wheel) {
    if (!IsRunning()) return;
    turns_.push_back({wheel, Saved().Turn(wheel)});
    PlaceHint();
    if (IsSolved()) Run({Locked({Step::Holding([this](Hub&, host::Callback go_on) { shown_ = std::move(go_on); })})});
    if (!turning_) NextTurn();
  }

  void NextTurn() {
    if (turns_.empty()) {
      host::Callback shown = std::exchange(shown_, {});
      Update();
      CheckWin();
      if (shown) shown();
      return;
    }
    turning_ = true;
    const auto [wheel, to] = turns_.front();
    turns_.pop_front();
    const std::string strip = Strip(wheel);
    const std::string sound =
        "level3/sfx/aud_use_setofnumbers" + std::to_string(cmn.engine.random.Between(1, TURN_SOUNDS)) + "_drugstore";
    Run({Sound(sound),
         Animate(strip, Property::Y, {{0, {}, scene[strip].Position().y}, {TURN_TIME, TURN_CURVE, StripAt(wheel, to)}}),
         [this, wheel, to] {
           // The turn on from 9 ends on the strip's tenth place, which reads 1 as its first does.
           if (to == MixturesWheels::PAST_LAST) scene[Strip(wheel)].SetY(StripAt(wheel, 1));
           NextTurn();
         }});
  }

  struct WheelTurn {
    int wheel;
    int to;  // The strip's place at the end of the turn, 10 for the turn on from 9.
  };
  bool turning_ = false;
  std::deque<WheelTurn> turns_;  // In the record already, and still to be shown.
  host::Callback shown_;         // Lifts the lock that the press bringing the code home took.
};

}  // namespace

std::unique_ptr<Puzzle> MakeMixturesPuzzle(PuzzleFrame& frame) { return std::make_unique<MixturesPuzzle>(frame); }

}  // namespace casebook::level3
