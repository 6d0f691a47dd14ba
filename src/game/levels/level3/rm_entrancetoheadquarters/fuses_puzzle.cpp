#include "game/levels/level3/rm_entrancetoheadquarters/fuses_puzzle.h"

#include <string>

#include "game/puzzles/alarm_fuses.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using puzzles::AlarmFuses;

constexpr int CLICK_SOUNDS = 3;
constexpr double LIFTED_DEPTH = 10;
constexpr double LYING_DEPTH = 0;
constexpr auto GEARS = "anm_alarm_gears";
constexpr auto WRONG_PLACE_LINE = "bbt_alarm_puz_wrong_place";

// The segments keep the names of the alarm that they mend.
const PartNames ALARM{"alarm"};
std::string Segment(int n) { return ALARM.Spr("puz", n); }
std::string Shadow(int n) { return ALARM.Spr("puz_sh", n); }
std::string OwnZone(int n) { return ALARM.Obj("puz_zone", n); }
std::string Place(int n) { return ALARM.Obj("zone", n); }

class FusesPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    BindDragged(
        {.piece = Segment, .count = AlarmFuses::SEGMENTS, .lifted = LIFTED_DEPTH, .lying = LYING_DEPTH},
        [this](int n) { Lift(n); }, [this](int n) { Drop(n); });
  }

  // Seated segments stay put and deaf; the loose ones lie where they began, over their shadows. The gears behind the
  // board only come into sight as it wins and sets them turning: before that, one would read as a piece to place.
  void Update() override {
    Fuses().Mend();
    scene[GEARS].SetAlpha(Fuses().IsSolved() ? 1 : 0);
    for (int n = 1; n <= AlarmFuses::SEGMENTS; ++n) {
      const bool seated = Fuses().IsSeated(n);
      const auto [x, y] = (seated ? AlarmFuses::SEATED : AlarmFuses::START)[n - 1];
      scene[Segment(n)].SetPosition({x, y}).SetDepth(LYING_DEPTH).SetInput(!seated);
      scene[Shadow(n)].SetAlpha(seated ? 0 : 1);
    }
  }

  void Restart() override { Fuses() = {}; }
  void Solve() override { Fuses().Solve(); }
  bool IsSolved() override { return Fuses().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mmg"), Sound("level3/sfx/aud_win_mmg_puzzle"), Opaque(GEARS), Play(GEARS, "gears")};
  }
  Steps SolvedLook() override {
    return {[this] { Update(); }};
  }

 private:
  AlarmFuses& Fuses() { return State<AlarmFuses>(); }

  std::string SegmentSound(const char* kind) const {
    return "level3/sfx/aud_" + std::string(kind) + std::to_string(cmn.engine.random.Between(1, CLICK_SOUNDS)) +
           "_mmg puzzle";
  }

  void Lift(int n) {
    scene[Shadow(n)].SetAlpha(0);
    Run({Sound(SegmentSound("use_segment"))});
  }

  // The segment must come down on a place; only the place of its number keeps it, and another's says why not.
  void Drop(int n) {
    const int landed = SlotUnder(OwnZone(n), Place, 1, AlarmFuses::SEGMENTS);
    if (!IsRunning() || !Fuses().Drop(n, landed)) {
      Run({Sound("level3/sfx/aud_unuse_segment_mmg puzzle")});
      if (IsRunning() && landed != 0) Run({Say(WRONG_PLACE_LINE)});
      scene[Shadow(n)].SetAlpha(1);
      return;
    }
    const auto [x, y] = AlarmFuses::SEATED[n - 1];
    scene[Segment(n)].SetPosition({x, y}).SetInput(false);
    Run({Sound(SegmentSound("clk_segment"))});
    CheckWin();
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeFusesPuzzle(PuzzleFrame& frame) { return std::make_unique<FusesPuzzle>(frame); }

}  // namespace casebook::level3
