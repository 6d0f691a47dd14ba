#include "host/graph/hit_test.h"

namespace host {
namespace {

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

}  // namespace host
