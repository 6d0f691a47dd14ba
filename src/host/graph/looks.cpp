#include "host/graph/looks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/graph/graph.h"
#include "host/graph/painter.h"

namespace host {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

// Whether its own looks follow its clock: it is on tracks, plays a sequence that moves or fades, or sends particles up.
bool ChangesByItself(const Node& node) {
  if (!node.clock.IsRunning()) return false;
  if (!node.tracks.empty()) return true;
  const Playback& playback = node.playback;
  if (const Sequence* sequence = playback.sequence; sequence && playback.IsPlaying()) {
    if (sequence->Moves() || sequence->from.fade != sequence->to.fade) return true;
  }
  return node.kind == Kind::Particles && !node.res.IsEmpty();
}

double TimeToNextCaret(const Scene::Graph& graph, const Node& node) {
  if (!node.label.focus || !node.clock.IsRunning()) return NEVER;
  constexpr double HALF = CARET_PERIOD / 2;
  return HALF - std::fmod(graph.scheduler.TimeOf(node), HALF);
}

// An object that cannot be seen hides its children, until a track of its own changes that.
bool HidesItsChildren(const Node& node) { return node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0; }

double TimeToNextLookBelow(const Scene::Graph& graph, const Node& parent) {
  double due = NEVER;
  for (const Node* node : parent.children) {
    if (!node->visible) continue;
    if (ChangesByItself(*node)) return 0;
    due = std::min(due, TimeToNextCaret(graph, *node));
    if (!HidesItsChildren(*node)) due = std::min(due, TimeToNextLookBelow(graph, *node));
    if (due <= 0) return 0;
  }
  return due;
}

}  // namespace

double TimeToNextLook(const Scene::Graph& graph) { return TimeToNextLookBelow(graph, graph.Stage()); }

}  // namespace host
