#include "host/graph/hit_test.h"

#include <algorithm>
#include <cassert>
#include <functional>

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

// Offers the areas below `parent`, topmost first, until one is accepted. Each object on the way is first told to
// `place` with the step of its parent, which gives its own step (-1 under the stage).
template <class Place, class Accept>
bool Offer(const Layout& layout, const Node& parent, int above, const Transform& parent_to_stage,
           const std::optional<Rect>& parent_clip, const Node* ignored, const Place& place, const Accept& accept) {
  const std::vector<Node*>& children = parent.ChildrenBottomFirst();
  std::optional<Pose> parent_pose;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Node& node = **child;
    const bool has_area = node.solid || node.input_rect;
    if (!node.visible || !node.input || &node == ignored || (!has_area && node.children.empty())) continue;

    const int step = place(node, above);
    const Transform to_stage = layout.ToStage(node, parent_to_stage, parent_pose);
    const std::optional<Rect> clip = Layout::Clip(node, to_stage, parent_clip);
    if (Offer(layout, node, step, to_stage, clip, ignored, place, accept)) return true;
    if (has_area && accept(HitArea{&node, layout.Extent(node, to_stage), clip}, step)) return true;
  }
  return false;
}

template <class Place, class Accept>
void OfferAll(const Scene::Graph& graph, const Node* ignored, const Place& place, const Accept& accept) {
  Offer(graph.layout, graph.Stage(), -1, {}, std::nullopt, ignored, place, accept);
}

int NoStep(const Node&, int) { return -1; }

// What makes up an object's area beside its pose: fetched while the other steps are placed, it is there when the
// areas are.
void PrefetchArea(const Node& node) {
  __builtin_prefetch(&node.offset);
  __builtin_prefetch(&node.crop);
  __builtin_prefetch(&node.input_rect);
}

}  // namespace

Node* FindTopmost(const Scene::Graph& graph, Vec2 point, const Node* ignored) {
  Node* topmost = nullptr;
  OfferAll(graph, ignored, NoStep, [&](const HitArea& hit, int) {
    if (hit.Contains(point)) topmost = hit.node;
    return topmost != nullptr;
  });
  return topmost;
}

std::vector<HitArea> ListHitAreas(const Scene::Graph& graph, const Node* ignored) {
  std::vector<HitArea> areas;
  OfferAll(graph, ignored, NoStep, [&](const HitArea& hit, int) {
    if (!IsFlat(hit.area.Corners())) areas.push_back(hit);
    return false;
  });
  return areas;
}

Node* HitFinder::Topmost(const Scene::Graph& graph, Vec2 point, const Node* ignored) {
  if (!Holds(graph, ignored)) SameObjects(graph, ignored) ? PlaceAgain(graph) : List(graph, ignored);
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
  return SameObjects(graph, ignored) && place_revision_ == graph.PlaceRevision() &&
         (timeless_ || time_ == graph.scheduler.Now());
}

bool HitFinder::SameObjects(const Scene::Graph& graph, const Node* ignored) const {
  return revision_ == graph.Revision() && ignored_ == (ignored ? ignored->id : 0);
}

// Notes the steps of the walk on the way.
void HitFinder::List(const Scene::Graph& graph, const Node* ignored) {
  areas_.clear();
  steps_.clear();
  area_steps_.clear();
  moves_with_time_.clear();
  steps_placed_ = false;
  const auto place = [this](const Node& node, int above) {
    steps_.push_back({&node, above});
    return static_cast<int>(steps_.size()) - 1;
  };
  OfferAll(graph, ignored, place, [this](const HitArea& hit, int step) {
    areas_.push_back(hit);
    area_steps_.push_back(step);
    moves_with_time_.push_back(MovesWithTime(*hit.node));
    return false;
  });
  timeless_ = std::ranges::none_of(moves_with_time_, std::identity{});
  KeepStepsToAreas();
  ignored_ = ignored ? ignored->id : 0;
  Stamp(graph);
}

// Only the steps above an area are needed to place it again.
void HitFinder::KeepStepsToAreas() {
  std::vector<bool> needed(steps_.size(), false);
  for (const int step : area_steps_) needed[step] = true;
  for (int step = static_cast<int>(steps_.size()) - 1; step >= 0; --step) {
    if (needed[step] && steps_[step].above >= 0) needed[steps_[step].above] = true;
  }
  std::vector<int> renumbered(steps_.size(), -1);
  std::size_t kept = 0;
  for (std::size_t step = 0; step < steps_.size(); ++step) {
    if (!needed[step]) continue;
    const int above = steps_[step].above;
    steps_[kept] = {steps_[step].node, above < 0 ? -1 : renumbered[above]};
    renumbered[step] = static_cast<int>(kept++);
  }
  steps_.resize(kept);
  for (int& step : area_steps_) step = renumbered[step];
}

// The same steps in the same order work out the same places as a walk would. Where nothing has moved on the way
// since the last placing, the places of then still hold, unless a sequence may have moved something meanwhile.
void HitFinder::PlaceAgain(const Scene::Graph& graph) {
  const Layout& layout = graph.layout;
  const bool everything = !steps_placed_ || !timeless_;
  placed_.resize(steps_.size());
  clips_.resize(steps_.size());
  poses_.assign(steps_.size() + 1, std::nullopt);  // The first for the children of the stage.
  placed_anew_.assign(steps_.size(), false);
  for (std::size_t step = 0; step < steps_.size(); ++step) {
    placed_anew_[step] = PlaceStep(layout, step, everything);
    if (placed_anew_[step]) PrefetchArea(*steps_[step].node);
  }
  for (std::size_t area = 0; area < areas_.size(); ++area) {
    const int step = area_steps_[area];
    if (!placed_anew_[step]) continue;
    Node& node = *areas_[area].node;
    areas_[area] = HitArea{&node, layout.Extent(node, placed_[step]), clips_[step]};
    moves_with_time_[area] = MovesWithTime(node);
  }
  timeless_ = std::ranges::none_of(moves_with_time_, std::identity{});
  steps_placed_ = true;
  Stamp(graph);
}

bool HitFinder::PlaceStep(const Layout& layout, std::size_t step, bool everything) {
  const auto [node, above] = steps_[step];
  const bool top = above < 0;
  // Revisions this far apart lie more than two thousand million moves away.
  const bool moved = static_cast<std::int32_t>(node->moved_at - static_cast<std::uint32_t>(place_revision_)) > 0;
  if (!everything && !moved && (top || !placed_anew_[above])) return false;
  placed_[step] = layout.ToStage(*node, top ? Transform{} : placed_[above], poses_[above + 1]);
  clips_[step] = Layout::Clip(*node, placed_[step], top ? std::nullopt : clips_[above]);
  return true;
}

void HitFinder::Stamp(const Scene::Graph& graph) {
  revision_ = graph.Revision();
  place_revision_ = graph.PlaceRevision();
  time_ = graph.scheduler.Now();
}

}  // namespace host
