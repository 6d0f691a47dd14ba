#include "host/graph/looks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/graph/graph.h"
#include "host/graph/painter.h"

namespace host {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

// Until a clock that reads `time` passes the next multiple of the step.
double TimeToNextStep(double time, double step) { return (std::floor(time / step + INSTANT) + 1) * step - time; }

double TimeToNextBeat(const Scene::Graph& graph) { return TimeToNextStep(graph.scheduler.Now(), AMBIENT_BEAT); }

// Until its own looks may follow its clock: its tracks, the sequence that it plays, its particles or its caret.
double TimeToNextMove(const Scene::Graph& graph, const Node& node) {
  if (!node.clock.IsRunning()) return NEVER;
  const double time = graph.scheduler.TimeOf(node);
  double due = NEVER;
  for (const Track& track : node.tracks) {
    const double still = track.TimeToChange(time - track.start);
    if (still <= 0 && !track.loop) return 0;
    due = std::min(due, still > 0 ? still : TimeToNextBeat(graph));
  }
  const Playback& playback = node.playback;
  const Sequence* sequence = playback.sequence;
  if (sequence && playback.IsPlaying() && (sequence->Moves() || sequence->from.fade != sequence->to.fade)) {
    if (!playback.endless) return 0;
    due = std::min(due, TimeToNextBeat(graph));
  }
  if (node.kind == Kind::Particles && !node.res.IsEmpty()) due = std::min(due, TimeToNextBeat(graph));
  if (node.label.focus) due = std::min(due, TimeToNextStep(time, CARET_PERIOD / 2));
  return due;
}

// An object that cannot be seen hides its children, until a track of its own changes that.
bool HidesItsChildren(const Node& node) { return node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0; }

double TimeToNextLookBelow(const Scene::Graph& graph, const Node& parent) {
  double due = NEVER;
  for (const Node* node : parent.children) {
    if (!node->visible) continue;
    due = std::min(due, TimeToNextMove(graph, *node));
    if (!HidesItsChildren(*node)) due = std::min(due, TimeToNextLookBelow(graph, *node));
    if (due <= 0) return 0;
  }
  return due;
}

}  // namespace

double TimeToNextLook(const Scene::Graph& graph) { return TimeToNextLookBelow(graph, graph.Stage()); }

}  // namespace host
