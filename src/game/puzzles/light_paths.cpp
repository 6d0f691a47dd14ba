/*
 * Records what a stroke passes and compares it with the paths of the panel in play. Enter follows
 * the light from neighbour to neighbour; Judge closes the stroke, finds the path whose two ends it
 * joined and lets Completes check the points. Finished paths of the second and third panels are
 * kept as flags, which IsOff reads to take their points out of play. Judge does not change the
 * panel; that is left to Advance.
 */
#include "game/puzzles/light_paths.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace casebook::puzzles {
namespace {

using enum Light;

constexpr int FIRST_SIZE = 3;
constexpr int SIZE = 4;
constexpr LightPoint CENTRE{2, 2};
constexpr int CENTRE_CROSSINGS = 4;  // The first panel's path passes its centre four times.

constexpr std::array<std::array<Light, SIZE>, SIZE> SECOND{{
    {Green, Red, Red, Red},
    {Red, Cross, Green, Red},
    {Red, Green, Green, Red},
    {Red, Red, Red, Red},
}};
constexpr std::array<std::array<Light, SIZE>, SIZE> THIRD{{
    {Green, Cross, Cross, Green},
    {Red, Red, Red, Red},
    {Red2, Green2, Red2, Green2},
    {Green2, Cross2, Cross2, Green2},
}};

// A path may be drawn from either end.
bool IsEnd(const LightPath& path, LightPoint a, LightPoint b) {
  return (path.ends[0] == a && path.ends[1] == b) || (path.ends[0] == b && path.ends[1] == a);
}

bool Inside(int stage, LightPoint point) {
  const int size = LightPaths::Size(stage);
  return point.i >= 1 && point.i <= size && point.j >= 1 && point.j <= size;
}

// The edge-middle points of the first panel are reached straight only: no light runs to them from a corner's side.
bool IsEdgeMiddle(LightPoint point) { return (point.i == 2) != (point.j == 2); }

}  // namespace

// The first point counts as visited at once but is not closed, so entering it again adds a visit.
// A point outside the table makes at() throw.
LightStroke::LightStroke(int stage, LightPoint first)
    : stage_(stage), first_(first), last_(first), colour_(LightPaths::ColourOf(stage, first)), open_(true) {
  visits_.at(first.i - 1).at(first.j - 1) = 1;
  marks_.at(first.i - 1).at(first.j - 1) = true;
}

// An empty answer means that nothing changed. The order matters: the colour is tested before
// anything is counted, so a point of another colour leaves no trace in the stroke.
LightStroke::Entry LightStroke::Enter(LightPoint point) {
  if (!open_ || !Inside(stage_, point) || IsClosed(point)) return {};
  const Light colour = LightPaths::ColourOf(stage_, point);
  // The stroke stays open here, because Judge works only on an open one.
  if (colour != colour_ && colour != Cross && colour != Cross2) return {.ends = true};

  const bool diagonal_to_edge = stage_ == 1 && LightPaths::IsDiagonal(last_, point) && IsEdgeMiddle(point);
  const bool reached = LightPaths::AreNeighbours(last_, point) && !diagonal_to_edge;
  // The visit counts even when the light does not reach the point. On the first panel, going from
  // {1, 2} to {2, 1} is such a case: {2, 1} has its one visit but no light, and a second, straight
  // entry makes two, which Completes refuses.
  ++visits_.at(point.i - 1).at(point.j - 1);
  marks_.at(point.i - 1).at(point.j - 1) = true;
  if (!reached) return {.counted = true};

  Entry entry{.counted = true, .lit = true, .from = last_};
  // Crossings stay open because the light may have to come back: the first panel needs its centre
  // four times.
  if (!LightPaths::IsCrossing(stage_, point)) closed_.at(point.i - 1).at(point.j - 1) = true;
  last_ = point;
  return entry;
}

// The stroke stays open until Judge closes it, but with nothing counted Completes turns it down.
void LightStroke::Cancel() {
  visits_ = {};
  marks_ = {};
}

int LightStroke::Visits(LightPoint point) const {
  return Inside(stage_, point) ? visits_.at(point.i - 1).at(point.j - 1) : 0;
}

bool LightStroke::IsMarked(LightPoint point) const {
  return Inside(stage_, point) && marks_.at(point.i - 1).at(point.j - 1);
}

bool LightStroke::IsClosed(LightPoint point) const {
  return Inside(stage_, point) && closed_.at(point.i - 1).at(point.j - 1);
}

int LightPaths::Size(int stage) { return stage == 1 ? FIRST_SIZE : SIZE; }

// Points outside the panel also answer Red, so a caller that cares must test the range itself. The
// first panel's centre is Red too; only IsCrossing tells it apart.
Light LightPaths::ColourOf(int stage, LightPoint point) {
  if (!Inside(stage, point)) return Red;
  if (stage == 1) return Red;
  const auto& table = stage == 2 ? SECOND : THIRD;
  return table.at(point.i - 1).at(point.j - 1);
}

// The first panel is all of one colour, and its one path crosses itself at the centre.
bool LightPaths::IsCrossing(int stage, LightPoint point) {
  if (stage == 1) return point == CENTRE;
  const Light colour = ColourOf(stage, point);
  return Inside(stage, point) && (colour == Cross || colour == Cross2);
}

// The order of the paths is the order of the flags in Flag, and a path's index is used for both.
const std::vector<LightPath>& LightPaths::Paths(int stage) {
  static const std::vector<LightPath> first{{Red, {{{1, 1}, {3, 2}}}, {CENTRE}}};
  // Green, for example, can run {1, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 2}: all four green points,
  // with the crossing between the first two.
  static const std::vector<LightPath> second{{Red, {{{4, 3}, {4, 4}}}, {CENTRE}},
                                             {Green, {{{1, 1}, {3, 2}}}, {CENTRE}}};
  static const std::vector<LightPath> third{{Red, {{{2, 1}, {2, 4}}}, {{1, 2}, {1, 3}}},
                                            {Green, {{{1, 1}, {1, 4}}}, {{1, 2}, {1, 3}}},
                                            {Red2, {{{3, 1}, {3, 3}}}, {{4, 2}, {4, 3}}},
                                            {Green2, {{{4, 1}, {3, 4}}}, {{4, 2}, {4, 3}}}};
  return stage == 1 ? first : stage == 2 ? second : third;
}

bool LightPaths::AreNeighbours(LightPoint a, LightPoint b) {
  return a != b && std::abs(a.i - b.i) <= 1 && std::abs(a.j - b.j) <= 1;
}

bool LightPaths::IsDiagonal(LightPoint a, LightPoint b) { return std::abs(a.i - b.i) == 1 && std::abs(a.j - b.j) == 1; }

int LightPaths::Stage() const { return std::clamp(stage, 1, STAGES); }

int* LightPaths::Flag(int of_stage, int path) {
  // Casting const away is allowed here, since this overload runs only on an object that is not
  // const.
  return const_cast<int*>(static_cast<const LightPaths&>(*this).Flag(of_stage, path));
}

// Null for the first panel and for a path out of range. IsDone reads null as not done.
const int* LightPaths::Flag(int of_stage, int path) const {
  if (of_stage == 2) {
    const std::array<const int*, 2> flags{&stage_2_red, &stage_2_green};
    return path >= 0 && path < 2 ? flags.at(path) : nullptr;
  }
  if (of_stage == 3) {
    const std::array<const int*, 4> flags{&stage_3_red_1, &stage_3_green_1, &stage_3_red_2, &stage_3_green_2};
    return path >= 0 && path < 4 ? flags.at(path) : nullptr;
  }
  return nullptr;
}

bool LightPaths::IsDone(int of_stage, int path) const {
  const int* flag = Flag(of_stage, path);
  return flag && *flag == 1;
}

bool LightPaths::IsOff(LightPoint point) const {
  const int in_play = Stage();
  const std::vector<LightPath>& paths = Paths(in_play);
  for (int path = 0; path < std::ssize(paths); ++path) {
    // Crossings have a colour that no path has, so they stay in play for the paths that are left.
    // The first panel has no flags, so none of its points is ever off.
    if (IsDone(in_play, path) && ColourOf(in_play, point) == paths.at(path).colour) return true;
  }
  return false;
}

// The first panel asks for exact counts: eight points once and the centre four times, twelve
// visits with the press. The others ask only that each point of the colour is marked and each
// crossing visited, so a second pass over a crossing does no harm.
bool LightPaths::Completes(const LightStroke& stroke, int path) const {
  const int of_stage = stroke.Stage();
  const LightPath& wanted = Paths(of_stage).at(path);
  if (ColourOf(of_stage, stroke.First()) != wanted.colour) return false;
  const int size = Size(of_stage);
  for (int i = 1; i <= size; ++i) {
    for (int j = 1; j <= size; ++j) {
      const LightPoint point{i, j};
      if (of_stage == 1) {
        const int visits = point == CENTRE ? CENTRE_CROSSINGS : 1;
        if (stroke.Visits(point) != visits) return false;
      } else if (ColourOf(of_stage, point) == wanted.colour && !stroke.IsMarked(point)) {
        return false;
      }
    }
  }
  return std::ranges::all_of(wanted.crossings, [&](LightPoint crossing) { return stroke.Visits(crossing) > 0; });
}

LightPaths::Verdict LightPaths::Judge(LightStroke& stroke) {
  // The stroke is closed before the other tests, so one that belongs to another panel is used up
  // as well.
  if (!std::exchange(stroke.open_, false) || stroke.Stage() != Stage() || IsSolved()) return Verdict::Nothing;
  const std::vector<LightPath>& paths = Paths(stroke.Stage());
  const auto match =
      std::ranges::find_if(paths, [&](const LightPath& path) { return IsEnd(path, stroke.First(), stroke.Last()); });
  if (match == paths.end()) return Verdict::Nothing;
  const int path = static_cast<int>(match - paths.begin());
  if (IsDone(stroke.Stage(), path) || !Completes(stroke, path)) return Verdict::Nothing;

  if (int* flag = Flag(stroke.Stage(), path)) *flag = 1;
  for (int other = 0; other < std::ssize(paths); ++other) {
    // The first panel skips this test, as its single path has no flag to read. On the second,
    // finishing red while green is open answers Path; finishing green after it falls through to
    // Stage.
    if (stroke.Stage() > 1 && !IsDone(stroke.Stage(), other)) return Verdict::Path;
  }
  return stroke.Stage() == STAGES ? Verdict::Won : Verdict::Stage;
}

// Starts from the clamped stage: a loaded 0 counts as 1 and becomes 2, and a loaded 9 becomes 3.
void LightPaths::Advance() { stage = std::min(Stage() + 1, STAGES); }

void LightPaths::Solve() {
  stage = STAGES;
  stage_2_red = stage_2_green = 1;
  stage_3_red_1 = stage_3_green_1 = stage_3_red_2 = stage_3_green_2 = 1;
}

bool LightPaths::IsSolved() const {
  return Stage() == STAGES && IsDone(3, 0) && IsDone(3, 1) && IsDone(3, 2) && IsDone(3, 3);
}

}  // namespace casebook::puzzles
