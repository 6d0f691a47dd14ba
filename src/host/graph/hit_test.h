// Finds what lies under the pointer.
#pragma once

#include <optional>
#include <vector>

#include "host/graph/graph.h"

namespace host {

// The area of an object that is shown and takes input.
struct HitArea {
  Node* node;
  Layout::Placed area;
  std::optional<Rect> clip;

  bool Contains(Vec2 point) const { return area.Contains(point) && (!clip || clip->Contains(point)); }
};

// Both pass over `ignored` with its subtree.
Node* FindTopmost(const Scene::Graph& graph, Vec2 point, const Node* ignored);
std::vector<HitArea> ListHitAreas(const Scene::Graph& graph, const Node* ignored);  // Topmost first.

}  // namespace host
