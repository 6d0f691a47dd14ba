/*
 * Runs a lock of turning wheels whose positions live in the saved MixturesWheels state, while the
 * scene's digit strips only mirror it. A press on a wheel's piece changes that state first, then
 * slides the strip to match. When the slide ends, Update redraws the strips from the state and the
 * win is checked.
 */
#include "game/levels/level3/rm_drugstore/mixtures_puzzle.h"

#include <array>
#include <string>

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

// Wheels and positions count from 1, the table from 0: wheel 2 at position 3 reads row 1, column
// 2, which is 56. An index outside the table throws.
double StripAt(int wheel, int position) { return STRIP_AT.at(wheel - 1).at(position - 1); }
std::string Number(int wheel) { return std::to_string(wheel); }
std::string Strip(int wheel) { return "spr_mixtures_digits_" + Number(wheel); }
std::string Press(int wheel) { return "obj_mixtures_mmg_obj_" + Number(wheel); }

class MixturesPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    // The wheel number is captured by value, because the loop variable is gone by the time a press
    // arrives.
    for (int wheel = 1; wheel <= MixturesWheels::WHEELS; ++wheel)
      BindPiece(Press(wheel), [this, wheel] { Turn(wheel); });
  }

  // Each strip at its wheel's position; the hint waits on the first wheel that is off the code.
  void Update() override {
    const MixturesWheels& wheels = Saved();
    for (int wheel = 1; wheel <= MixturesWheels::WHEELS; ++wheel)
      scene[Strip(wheel)].SetY(StripAt(wheel, wheels.Position(wheel)));
    // Zero means that no wheel is wrong, and the hint then stays where it last was.
    if (const int wrong = wheels.FirstWrong()) scene[HINT].SetPosition(scene[Press(wrong)].Position());
  }

  // Only the state is reset here; the strips follow at the next Update.
  void Restart() override { Saved() = {}; }
  void Solve() override { Saved().Solve(); }
  bool IsSolved() override { return Saved().IsSolved(); }

  Steps Finale() override {
    return {Transparent(LOCK), Sound("level3/sfx/aud_open_setofnumber_drugstore"),
            Play("anm_mixtures_open_door", "open_door")};
  }

 private:
  MixturesWheels& Saved() { return State<MixturesWheels>(); }

  void Turn(int wheel) {
    if (!IsRunning()) return;
    const std::string strip = Strip(wheel);
    const double from = scene[strip].Position().y;
    const int to = Saved().Turn(wheel);
    const std::string sound =
        "level3/sfx/aud_use_setofnumbers" + std::to_string(cmn.engine.random.Between(1, TURN_SOUNDS)) + "_drugstore";
    // A turn from 9 slides on to the extra last column, 380 for wheel 1, so the strip keeps moving
    // the same way; Update then sets it to the saved position's own place.
    Run({Locked(
             {Sound(sound), Animate(strip, Property::Y, {{0, {}, from}, {TURN_TIME, TURN_CURVE, StripAt(wheel, to)}})}),
         [this] {
           Update();
           CheckWin();
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeMixturesPuzzle(PuzzleFrame& frame) { return std::make_unique<MixturesPuzzle>(frame); }

}  // namespace casebook::level3
