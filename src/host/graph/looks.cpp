#include "host/graph/looks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/graph/graph.h"
#include "host/graph/painter.h"

namespace host {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

// Whether its own looks follow its clock in every frame: it is on tracks, or plays a sequence that moves or fades.
bool ChangesByItself(const Node& node) {
  if (!node.clock.IsRunning()) return false;
  if (!node.tracks.empty()) return true;
  const Playback& playback = node.playback;
  const Sequence* sequence = playback.sequence;
  return sequence && playback.IsPlaying() && (sequence->Moves() || sequence->from.fade != sequence->to.fade);
}

// Until its clock passes the next multiple of the step.
double TimeToNextStep(const Scene::Graph& graph, const Node& node, double step) {
  const double time = graph.scheduler.TimeOf(node);
  return (std::floor(time / step + INSTANT) + 1) * step - time;
}

// Of a caret that turns, or of particles that move on.
double TimeToNextTurn(const Scene::Graph& graph, const Node& node) {
  if (!node.clock.IsRunning()) return NEVER;
  if (node.kind == Kind::Particles && !node.res.IsEmpty()) return TimeToNextStep(graph, node, PARTICLE_STEP);
  return node.label.focus ? TimeToNextStep(graph, node, CARET_PERIOD / 2) : NEVER;
}

// An object that cannot be seen hides its children, until a track of its own changes that.
bool HidesItsChildren(const Node& node) { return node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0; }

double TimeToNextLookBelow(const Scene::Graph& graph, const Node& parent) {
  double due = NEVER;
  for (const Node* node : parent.children) {
    if (!node->visible) continue;
    if (ChangesByItself(*node)) return 0;
    due = std::min(due, TimeToNextTurn(graph, *node));
    if (!HidesItsChildren(*node)) due = std::min(due, TimeToNextLookBelow(graph, *node));
    if (due <= 0) return 0;
  }
  return due;
}

}  // namespace

double TimeToNextLook(const Scene::Graph& graph) { return TimeToNextLookBelow(graph, graph.Stage()); }

}  // namespace host
