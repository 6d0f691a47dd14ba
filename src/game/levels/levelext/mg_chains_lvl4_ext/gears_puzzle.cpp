/*
 * Runs a board of gears, each with a left and a right arrow, where one step yields a turn for
 * every gear. CoupledGears holds the angles and the pictures follow it. A press sets held_ and
 * calls Move, which steps the gears, starts their turns and sets a timer for the next step while
 * held_ is set. LetGo, reached by a release or by the pointer leaving, empties held_ and then
 * checks for the win, so a hold is judged at its end and not at each step.
 */
#include "game/levels/levelext/mg_chains_lvl4_ext/gears_puzzle.h"

#include <array>
#include <optional>

#include "game/puzzles/coupled_gears.h"
#include "game/rules/audio.h"
#include "host/engine.h"

namespace casebook::levelext {
namespace {

using puzzles::CoupledGears;

constexpr double STEP_TIME = 0.01;  // Between the steps of a held arrow.
// Thirty times STEP_TIME: under a held arrow a new turn is started long before the last one has
// run its time.
constexpr double TURN_TIME = 0.3;
constexpr double SKIP_TIME = 1;
constexpr double LIGHT_TIME = 0.3;
constexpr double SOUND_FADE = 0.3;
constexpr double LINED_UP = 0.20;  // Gears 1 to 3 this close to gear 4.
constexpr int REFERENCE = 4;

class GearsPuzzle final : public Puzzle {
 public:
  GearsPuzzle(PuzzleFrame& frame, GearsNames names) : Puzzle(frame), names_(std::move(names)) {}

  void Bind() override {
    for (int gear = 1; gear <= CoupledGears::GEARS; ++gear) {
      for (const int sign : {+1, -1}) {
        const std::string arrow = Arrow(gear, sign);
        BindPiece(
            arrow, [this, gear, sign] { Press(gear, sign); },
            [this, gear](bool over) {
              scene[Obj("arrows_gear", gear)].AnimateTo(host::Property::Alpha, over ? 1 : 0, LIGHT_TIME);
              if (!over) LetGo(gear);
            });
        scene[arrow].On(host::Event::Release, [this, gear] { LetGo(gear); });
      }
    }
  }

  void Update() override {
    for (int gear = 1; gear <= CoupledGears::GEARS; ++gear) {
      for (const std::string& part : Parts(gear)) scene[part].SetAngle(Gears().AngleOf(gear));
    }
  }

  // Ends a hold without checking for the win, unlike LetGo.
  void OnHide() override { held_.reset(); }

  void Restart() override { Gears().Default(); }
  // Angles of 0 meet both rules of IsSolved, and are where the turns of Skipping end.
  void Solve() override { Gears().SetAll(0); }
  bool IsSolved() override {
    // A positive home_within asks for every gear near 0. Otherwise the gears need only agree with
    // gear 4: with it at 90, the others at 90.1 are within 0.20.
    if (names_.home_within > 0) return Gears().AllAt(0, names_.home_within);
    return Gears().LinedUpWith(REFERENCE, LINED_UP);
  }

  // The gears turn home in a second, under the lock: a press meanwhile would start turns of its own.
  Steps Skipping(const Step& solve) override {
    // Without this a held arrow would go on setting timers while the gears turn home.
    held_.reset();
    Steps turns;
    for (int gear = 1; gear <= CoupledGears::GEARS; ++gear) {
      for (const std::string& part : Parts(gear)) {
        turns += {Meanwhile({Rotate(part, Gears().AngleOf(gear), 0, SKIP_TIME)})};
      }
    }
    // The turns run side by side and do not hold up the steps, so this wait keeps `solve` until
    // they are over.
    turns += {Wait(SKIP_TIME)};
    return {Locked(turns), solve};
  }

  Steps Finale() override {
    const std::string final = "anm_" + names_.final_stem + "_final";
    const std::string chain = final + "_chain";
    Steps steps{Sound("aud_win_mg")};
    if (!names_.sounds.empty()) steps += {Sound("levelext/sfx/aud_win_chains_lvl4_ext")};
    return steps +
           Steps{Opaque(final), Transparent(Obj("mg")), Meanwhile({Play(chain, "final_chain")}), Play(final, "final")};
  }

  Steps SolvedLook() override { return {Transparent(Obj("mg")), Settle("anm_" + names_.final_stem + "_final")}; }

 private:
  struct Held {
    int gear;
    int sign;
  };

  CoupledGears& Gears() { return State<CoupledGears>(); }
  std::string Arrow(int gear, int sign) const {
    return Obj("arrows_gear", gear) + (sign > 0 ? "_obj_right" : "_obj_left");
  }
  // The pictures that share a gear's angle. Update, Skipping and Move all go through this list, so
  // a new picture added here turns with the rest.
  std::array<std::string, 3> Parts(int gear) const {
    return {Obj("gear", gear), Obj("gear", gear) + "_help", Spr("puzzle_part", gear)};
  }
  // Kinds 1 and 2 are the single sounds of a left and a right press, 3 is the loop of a hold.
  // Callers first test that names_.sounds is not empty, which is how a board is kept silent.
  std::string GearSound(int gear, int kind) const {
    return names_.sounds + "aud_use_gear_" + std::to_string(gear) + "_mg_chains_" + std::to_string(kind);
  }

  void Press(int gear, int sign) {
    if (!IsRunning()) return;
    if (!names_.sounds.empty()) {
      cmn.audio.PlayAudio(Channel::Sfx, GearSound(gear, 3), /*loop=*/true);
      cmn.audio.PlayAudio(Channel::Sfx, GearSound(gear, sign > 0 ? 2 : 1));
    }
    // Set before Move, which asks for a next step only if it finds a held arrow.
    held_ = Held{gear, sign};
    Move(gear, sign);
  }

  // Each step starts a turn from the angle stored before it; a held arrow takes the next one after a while.
  void Move(int gear, int sign) {
    const auto turns = Gears().Step(gear, sign);
    for (int g = 1; g <= CoupledGears::GEARS; ++g) {
      const auto [from, to] = turns[g - 1];
      for (const std::string& part : Parts(g)) {
        scene[part].Animate(host::Property::Angle,
                            {{0, host::Curve::Linear, from}, {TURN_TIME, host::Curve::Linear, to}});
      }
    }
    if (held_) {
      const Held next = *held_;
      scene[Part("tmr", "gear_anim")].StartTimer(STEP_TIME, [this, next] { Move(next.gear, next.sign); });
    }
  }

  // A release, or the pointer sliding off a held arrow.
  void LetGo(int gear) {
    // Stopped before held_ is looked at, so the loop also ends when OnHide or Skipping has already
    // emptied it.
    if (!names_.sounds.empty()) cmn.audio.StopAudio(Channel::Sfx, GearSound(gear, 3), SOUND_FADE);
    if (!held_) return;
    held_.reset();
    CheckWin();
  }

  GearsNames names_;
  std::optional<Held> held_;  // One for the whole board.
};

}  // namespace

std::unique_ptr<Puzzle> MakeGearsPuzzle(PuzzleFrame& frame, const GearsNames& names) {
  return std::make_unique<GearsPuzzle>(frame, names);
}

}  // namespace casebook::levelext
