#include "host/graph/hit_test.h"

#include <cassert>

namespace host {
namespace {

// Its own sequence moves its picture, and a parent's its children.
bool MovesWithTime(const Node& node) {
  for (const Node* holder = &node; holder; holder = holder->parent) {
    const Playback& playback = holder->playback;
    if (playback.sequence && playback.IsPlaying() && playback.sequence->Moves()) return true;
  }
  return false;
}

// Offers the areas below `parent`, topmost first, until one is accepted.
template <class Accept>
bool Offer(const Layout& layout, const Node& parent, const Transform& parent_to_stage,
           const std::optional<Rect>& parent_clip, const Node* ignored, const Accept& accept) {
  const std::vector<Node*>& children = parent.ChildrenBottomFirst();
  std::optional<Pose> parent_pose;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Node& node = **child;
    const bool has_area = node.solid || node.input_rect;
    if (!node.visible || !node.input || &node == ignored || (!has_area && node.children.empty())) continue;

    const Transform to_stage = layout.ToStage(node, parent_to_stage, parent_pose);
    const std::optional<Rect> clip = Layout::Clip(node, to_stage, parent_clip);
    if (Offer(layout, node, to_stage, clip, ignored, accept)) return true;
    if (has_area && accept(HitArea{&node, layout.Extent(node, to_stage), clip})) return true;
  }
  return false;
}

}  // namespace

Node* FindTopmost(const Scene::Graph& graph, Vec2 point, const Node* ignored) {
  Node* topmost = nullptr;
  Offer(graph.layout, graph.Stage(), {}, std::nullopt, ignored, [&](const HitArea& hit) {
    if (hit.Contains(point)) topmost = hit.node;
    return topmost != nullptr;
  });
  return topmost;
}

std::vector<HitArea> ListHitAreas(const Scene::Graph& graph, const Node* ignored) {
  std::vector<HitArea> areas;
  Offer(graph.layout, graph.Stage(), {}, std::nullopt, ignored, [&](const HitArea& hit) {
    if (!IsFlat(hit.area.Corners())) areas.push_back(hit);
    return false;
  });
  return areas;
}

Node* HitFinder::Topmost(const Scene::Graph& graph, Vec2 point, const Node* ignored) {
  if (!Holds(graph, ignored)) List(graph, ignored);
  Node* topmost = nullptr;
  for (const HitArea& area : areas_) {
    if (area.Contains(point)) {
      topmost = area.node;
      break;
    }
  }
  assert(topmost == FindTopmost(graph, point, ignored));
  return topmost;
}

bool HitFinder::Holds(const Scene::Graph& graph, const Node* ignored) const {
  return revision_ == graph.Revision() && ignored_ == (ignored ? ignored->id : 0) &&
         (timeless_ || time_ == graph.scheduler.Now());
}

void HitFinder::List(const Scene::Graph& graph, const Node* ignored) {
  areas_.clear();
  timeless_ = true;
  Offer(graph.layout, graph.Stage(), {}, std::nullopt, ignored, [&](const HitArea& hit) {
    areas_.push_back(hit);
    timeless_ = timeless_ && !MovesWithTime(*hit.node);
    return false;
  });
  revision_ = graph.Revision();
  ignored_ = ignored ? ignored->id : 0;
  time_ = graph.scheduler.Now();
}

}  // namespace host
