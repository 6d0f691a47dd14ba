#include "game/levels/level3/rm_entrancetoheadquarters/fuses_puzzle.h"

#include <string>

#include "game/puzzles/alarm_fuses.h"
#include "game/rules/items.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using puzzles::AlarmFuses;

constexpr int CLICK_SOUNDS = 3;
constexpr double LIFTED_DEPTH = 10;
constexpr double LYING_DEPTH = 0;

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string Segment(int n) { return Numbered("spr_alarm_puz_", n); }
std::string Shadow(int n) { return Numbered("spr_alarm_puz_sh_", n); }
std::string OwnZone(int n) { return Numbered("obj_alarm_puz_zone_", n); }  // It travels with the segment.
std::string Place(int n) { return Numbered("obj_alarm_zone_", n); }

struct SavedFuses {
  AlarmFuses fuses;

  template <class A>
  void Fields(A& a) {
    fuses.Fields(a);
  }
};

class FusesPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int n = 1; n <= AlarmFuses::SEGMENTS; ++n) {
      scene[Segment(n)].On(host::Event::DragStart, [this, n] { Lift(n); });
      scene[Segment(n)].On(host::Event::Drop, [this, n] { Drop(n); });
    }
  }

  // Seated segments stay put and deaf; the loose ones lie where they began, over their shadows.
  void Update() override {
    Fuses().Mend();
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
    return {Sound("aud_win_mmg"), Sound("level3/sfx/aud_win_mmg_puzzle"), Play("anm_alarm_gears", "gears")};
  }
  Steps SolvedLook() override {
    return {[this] { Update(); }};
  }

 private:
  AlarmFuses& Fuses() { return State<SavedFuses>().fuses; }

  std::string SegmentSound(const char* kind) const {
    return "level3/sfx/aud_" + std::string(kind) + std::to_string(cmn.engine.random.Between(1, CLICK_SOUNDS)) +
           "_mmg puzzle";
  }

  void Lift(int n) {
    scene[Shadow(n)].SetAlpha(0);
    scene[Segment(n)].SetDepth(LIFTED_DEPTH);
    Run({Sound(SegmentSound("use_segment"))});
  }

  // The segment's own small zone must come down on a place; only the place of its number keeps it.
  void Drop(int n) {
    scene[Segment(n)].SetDepth(LYING_DEPTH);
    int landed = 0;
    for (int place = 1; place <= AlarmFuses::SEGMENTS && landed == 0; ++place) {
      if (cmn.items.ApplyObj(OwnZone(n), Place(place))) landed = place;
    }
    if (!IsRunning() || !Fuses().Drop(n, landed)) {
      Run({Sound("level3/sfx/aud_unuse_segment_mmg puzzle")});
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
