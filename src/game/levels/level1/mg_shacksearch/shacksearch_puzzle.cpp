/*
 * Moves a figure through a graph of numbered points, where each arrow stands for one direction.
 * ForestPaths holds the current point and answers which arrows lead on from it; the cross objects
 * in the scene give each point's place and depth. Click plays the walk with the input locked, and
 * Arrive then records the new point, offers its arrows and checks for a win. The same arrow number
 * picks the arrow, the figure's view and its walking animation, so the three sets must be numbered
 * alike.
 */
#include "game/levels/level1/mg_shacksearch/shacksearch_puzzle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzles/forest_paths.h"
#include "game/rules/audio.h"

namespace casebook::level1 {
namespace {

using puzzles::ForestPaths;

const std::string FOOTSTEPS = "level1/sfx/aud_footstep_snow";
constexpr double FOOTSTEPS_FADE_TIME = 0.2;
constexpr double SKIP_FADE_TIME = 0.5;
constexpr double WALK_SPEED = 100;  // Pixels a second, counted across and down.
constexpr double BRIDGE_HEIGHT = 45;
constexpr double UNDER_BRIDGE_DEPTH = 87;
constexpr int RESTING_ARROW = 3;

struct Search {
  ForestPaths paths;
  double ziva_posz = 97;  // The figure's depth.

  template <class A>
  void Fields(A& a) {
    paths.Fields(a);
    a("ziva_posz", ziva_posz);
  }
};

// One walk between two points. The tests ignore its direction: a walk from 6 to 5 crosses the
// bridge just as one from 5 to 6 does.
struct Walk {
  int from;
  int to;

  bool IsBetween(int one, int other) const { return std::minmax(from, to) == std::minmax(one, other); }
  bool CrossesBridge() const { return IsBetween(5, 6) || IsBetween(19, 20); }
  bool PassesUnderBridge() const { return IsBetween(12, 18); }
};

class ShackSearchPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int arrow = 1; arrow <= ForestPaths::ARROWS; ++arrow) {
      BindPiece(Obj("arrows", arrow), [this, arrow] { Click(arrow); });
    }
  }

  void Update() override {
    const host::Vec2 place = Marker(Paths().state).Position();
    ShowArrows(true);
    Face(RESTING_ARROW);
    scene[Arrows()].SetPosition(place);
    scene[Figure()].SetPosition(place).SetDepth(State<Search>().ziva_posz);
  }

  void Restart() override { State<Search>() = {}; }
  void Solve() override { Paths().Solve(); }
  bool IsSolved() override { return Paths().IsSolved(); }

  Steps Skipping(const Step& solve) override {
    // The arrows are hidden on both sides of solve, because an Update in between would show them
    // again over the fading figure.
    const Step hide_arrows = [this] { ShowArrows(false); };
    return {Locked({hide_arrows, Fade(Figure(), 1, 0, SKIP_FADE_TIME), solve, hide_arrows,
                    Fade(Figure(), 0, 1, SKIP_FADE_TIME), Wait(SKIP_FADE_TIME)})};
  }

  Steps Finale() override { return {Sound("aud_win_mg")}; }

 private:
  ForestPaths& Paths() { return State<Search>().paths; }
  std::string Arrows() const { return Obj("arrows"); }
  std::string Figure() const { return Obj("ziva"); }
  host::Object Marker(int point) const { return scene[Obj("cross", point)]; }

  void ShowArrows(bool shown) {
    for (int arrow = 1; arrow <= ForestPaths::ARROWS; ++arrow) {
      // Next is empty for an arrow that leads nowhere from here, and such an arrow is both
      // invisible and deaf to input.
      const bool offered = shown && Paths().Next(arrow);
      scene[Obj("arrows", arrow)].SetAlpha(offered).SetInput(offered);
    }
  }

  void Face(int direction) const {
    for (int arrow = 1; arrow <= ForestPaths::ARROWS; ++arrow) {
      scene[Obj("ziva", arrow)].SetAlpha(arrow == direction);
    }
  }

  std::vector<host::PairKey> Route(const Walk& walk) const {
    const host::Vec2 from = Marker(walk.from).Position();
    const host::Vec2 to = Marker(walk.to).Position();
    const host::Vec2 midpoint = (from + to) * 0.5 - host::Vec2{0, walk.CrossesBridge() ? BRIDGE_HEIGHT : 0};
    // The distance is counted across plus down, not straight. From (100, 200) to (160, 240) it is
    // 60 + 40 = 100 pixels, so one second. The midpoint is (130, 220), or (130, 175) over a
    // bridge, which makes the path rise and fall.
    const double time = (std::abs(to.x - from.x) + std::abs(to.y - from.y)) / WALK_SPEED;
    return {{0, {}, from}, {time / 2, {}, midpoint}, {time, {}, to}};
  }

  void Click(int arrow) {
    const std::optional<int> next = Paths().Next(arrow);
    if (!next) return;
    const Walk walk{Paths().state, *next};
    const double depth = State<Search>().ziva_posz = Marker(walk.to).Depth();
    const std::string legs = Anm("ziva", arrow);

    ShowArrows(false);
    Face(arrow);
    cmn.audio.PlayAudio(Channel::Sfx, FOOTSTEPS, /*loop=*/true);
    // Between 12 and 18 the figure walks at the fixed depth under the bridge, while the saved
    // depth remains that of the marker it walks to.
    Run({Locked({Resume(legs), Depth(Figure(), walk.PassesUnderBridge() ? UNDER_BRIDGE_DEPTH : depth),
                 Animate(Figure(), host::Pair::Position, Route(walk)), Pause(legs)}),
         [this, walk] { Arrive(walk.to); }});
  }

  void Arrive(int point) {
    // ShowArrows asks for the ways on from the current point, so the point is set first. Update is
    // not called, and the figure goes on facing the way it walked.
    Paths().state = point;
    scene[Arrows()].SetPosition(Marker(point).Position());
    ShowArrows(true);
    cmn.audio.StopAudio(Channel::Sfx, FOOTSTEPS, FOOTSTEPS_FADE_TIME);
    CheckWin();
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeShackSearchPuzzle(PuzzleFrame& frame) { return std::make_unique<ShackSearchPuzzle>(frame); }

}  // namespace casebook::level1
