/*
 * Shows a set of turning discs and the targets they reach, drawing everything from the DeviceDiscs
 * state, which also decides when the puzzle is solved. A press on a disc's area changes that state
 * first; the rotation is then played, Update sets the resting picture from the state, and the win
 * is checked last. Restart and Solve change the state alone and draw nothing themselves.
 */
#include "game/levels/level2/inv_deploy/inv_device_lvl2/disc_puzzle.h"

#include <array>
#include <numbers>
#include <string>

#include "game/puzzles/device_discs.h"

namespace casebook::level2 {
namespace {

using puzzles::DeviceDiscs;

// The angle of each disc in each of its positions; the discs do not stand alike.
constexpr std::array<std::array<double, DeviceDiscs::POSITIONS>, DeviceDiscs::DISCS> ANGLES{{
    {0, 2.07, 4.15},
    {-0.48, 1.65, 3.71},
    {0.54, 2.62, 4.76},
    {-1, 1.1, 3.23},
}};
constexpr double TURN_TIME = 0.4;
constexpr double FULL_TURN = 2 * std::numbers::pi;
// The frame at which a reached target's figure is shown at rest, without playing its animation.
constexpr int FIGURE_SHOWN = 500;

// Discs and positions count from 1 and the table from 0: disc 3 in position 2 reads ANGLES[2][1],
// which is 2.62. A number out of range throws.
double AngleOf(int disc, int position) { return ANGLES.at(disc - 1).at(position - 1); }

class DiscPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int disc = 1; disc <= DeviceDiscs::DISCS; ++disc) {
      BindPiece(Obj("area", disc), [this, disc] { Turn(disc); });
    }
  }

  void Update() override {
    for (int disc = 1; disc <= DeviceDiscs::DISCS; ++disc) {
      scene[Disc(disc)].SetAngle(AngleOf(disc, Discs().Position(disc)));
    }
    // Light and figure exclude each other. Both are set for every target, so one that is no longer
    // reached gets its light back.
    for (int target = 1; target <= DeviceDiscs::TARGETS; ++target) {
      const bool reached = Discs().IsReached(target);
      scene[Light(target)].SetAlpha(reached ? 0 : 1);
      scene[Figure(target)].SetFrame(reached ? FIGURE_SHOWN : 0).SetAlpha(reached ? 1 : 0);
    }
  }

  void Restart() override { Discs() = {}; }
  void Solve() override { Discs().Solve(); }
  bool IsSolved() override { return Discs().IsSolved(); }

  // The areas go deaf before anything plays, so no disc can be turned during the ending.
  Steps Finale() override {
    return {NoInput(Areas()),
            Sound("aud_win_mmg"),
            Sound("level2/sfx/aud_see_gudget2_end"),
            PlayAndVanish(Anm("win_mmg"), "win_mmg"),
            Meanwhile({Glide(Obj("device"), {0, 0}, {DEVICE_ALONE, 0}, 1, host::Curve::EaseInOut)}),
            Glide(CardZoom(), {0, 0}, {SLID_AWAY, 0}, 1, host::Curve::EaseInOut),
            PlayAndVanish(Anm("freedom"), "freedom")};
  }

  Steps SolvedLook() override { return {NoInput(Areas())}; }

 private:
  static constexpr double SLID_AWAY = -385;
  static constexpr double DEVICE_ALONE = -150;  // Back in the middle once the card has gone.

  DeviceDiscs& Discs() { return State<DeviceDiscs>(); }
  std::string Areas() const { return Obj("areas"); }
  std::string CardZoom() const { return Obj("cardzoom"); }
  std::string Disc(int disc) const { return Spr("fidget", disc); }
  std::string Light(int target) const { return Spr("light", target); }
  std::string Figure(int target) const { return Anm("win_figure", target); }

  void Turn(int disc) {
    if (!IsRunning()) return;
    // The old position must be read before Discs().Turn changes it, or there would be no angle to
    // start from.
    const int from = Discs().Position(disc);
    const int target = Discs().Turn(disc);
    double old_angle = AngleOf(disc, from);
    const double new_angle = AngleOf(disc, Discs().Position(disc));
    // Going from position 3 to 1, disc 1 would run back from 4.15 to 0; less a full turn it starts
    // at about -2.13 and moves forward to 0.
    if (old_angle > new_angle) old_angle -= FULL_TURN;  // Always forward.

    Steps steps{Sound("level2/sfx/aud_use_device_move"), Rotate(Disc(disc), old_angle, new_angle, TURN_TIME)};
    // A result other than 0 names a target, whose figure is played in place of its light.
    if (target != 0) steps += {Transparent(Light(target)), Opaque(Figure(target)), Play(Figure(target), "win_figure")};
    Run({Locked(steps), [this] { Update(); }, [this] { CheckWin(); }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeDiscPuzzle(PuzzleFrame& frame) { return std::make_unique<DiscPuzzle>(frame); }

}  // namespace casebook::level2
