#include "host/graph/hit_test.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace host {
namespace {

// Its own sequence moves its picture, and its children.
bool Carries(const Node& node) {
  const Playback& playback = node.playback;
  return playback.sequence && playback.IsPlaying() && playback.sequence->Moves();
}

// Offers the areas below `parent`, topmost first, until one is accepted. Each object on the way is first told to
// `place`, with the step of its parent and where it stands, which gives its own step (-1 under the stage).
template <class Place, class Accept>
bool Offer(const Layout& layout, const Node& parent, int above, const Transform& parent_to_stage,
           const std::optional<Rect>& parent_clip, const Node* ignored, const Place& place, const Accept& accept) {
  const std::vector<Node*>& children = parent.ChildrenBottomFirst();
  std::optional<Pose> parent_pose;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Node& node = **child;
    const bool has_area = node.solid || node.input_rect;
    if (!node.visible || !node.input || &node == ignored || (!has_area && node.children.empty())) continue;

    const Transform to_stage = layout.ToStage(node, parent_to_stage, parent_pose);
    const std::optional<Rect> clip = Layout::Clip(node, to_stage, parent_clip);
    const int step = place(node, above, to_stage, clip);
    if (Offer(layout, node, step, to_stage, clip, ignored, place, accept)) return true;
    if (has_area && accept(HitArea{&node, layout.Extent(node, to_stage), clip}, step)) return true;
  }
  return false;
}

template <class Place, class Accept>
void OfferAll(const Scene::Graph& graph, const Node* ignored, const Place& place, const Accept& accept) {
  Offer(graph.layout, graph.Stage(), -1, {}, std::nullopt, ignored, place, accept);
}

int NoStep(const Node&, int, const Transform&, const std::optional<Rect>&) { return -1; }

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

// The pointer asks again at the same point after every frame: while the areas hold, so does the answer.
Node* HitFinder::Topmost(Scene::Graph& graph, Vec2 point, const Node* ignored) {
  if (!Holds(graph, ignored)) {
    SameObjects(graph, ignored) ? PlaceAgain(graph) : List(graph, ignored);
  } else if (answer_ && answer_->point == point) {
    assert(answer_->topmost == FindTopmost(graph, point, ignored));
    return answer_->topmost;
  }
  Node* topmost = nullptr;
  for (std::size_t area = 0; area < areas_.size(); ++area) {
    if (boxes_[area].Holds(point) && areas_[area].Contains(point)) {
      topmost = areas_[area].node;
      break;
    }
  }
  assert(topmost == FindTopmost(graph, point, ignored));
  answer_ = {point, topmost};
  return topmost;
}

// A pixel more on each side than the corners, for the rounding of an area that is turned or scaled.
HitFinder::Box HitFinder::BoxAround(const HitArea& area) {
  constexpr Vec2 MARGIN{1, 1};
  const Rect bounds = Bounds(area.area.Corners());
  return {Vec2{bounds.x, bounds.y} - MARGIN, Vec2{bounds.x + bounds.width, bounds.y + bounds.height} + MARGIN};
}

bool HitFinder::Holds(const Scene::Graph& graph, const Node* ignored) const {
  return SameObjects(graph, ignored) && place_revision_ == graph.PlaceRevision() &&
         (carriers_.empty() || time_ == graph.scheduler.Now());
}

bool HitFinder::SameObjects(const Scene::Graph& graph, const Node* ignored) const {
  return revision_ == graph.Revision() && ignored_ == (ignored ? ignored->id : 0);
}

// Notes the steps of the walk on the way, and where each stands.
void HitFinder::List(Scene::Graph& graph, const Node* ignored) {
  areas_.clear();
  boxes_.clear();
  steps_.clear();
  placed_.clear();
  clips_.clear();
  const auto place = [this](const Node& node, int above, const Transform& to_stage, const std::optional<Rect>& clip) {
    steps_.push_back({&node, above, 0, -1, Carries(node)});
    placed_.push_back(to_stage);
    clips_.push_back(clip);
    return static_cast<int>(steps_.size()) - 1;
  };
  OfferAll(graph, ignored, place, [this](const HitArea& hit, int step) {
    steps_[step].area = static_cast<int>(areas_.size());
    areas_.push_back(hit);
    boxes_.push_back(BoxAround(hit));
    return false;
  });
  KeepStepsToAreas();
  step_of_.clear();
  for (int step = 0; step < std::ssize(steps_); ++step) step_of_.emplace_back(steps_[step].node, step);
  std::ranges::sort(step_of_);
  FindCarriers();
  poses_.assign(steps_.size() + 1, std::nullopt);
  posed_in_.assign(steps_.size() + 1, 0);
  ignored_ = ignored ? ignored->id : 0;
  Stamp(graph);
}

// Only the steps above an area are needed to place it again.
void HitFinder::KeepStepsToAreas() {
  std::vector<bool> needed(steps_.size(), false);
  for (int step = static_cast<int>(steps_.size()) - 1; step >= 0; --step) {
    if (steps_[step].area >= 0) needed[step] = true;
    if (needed[step] && steps_[step].above >= 0) needed[steps_[step].above] = true;
  }
  std::vector<int> renumbered(steps_.size(), -1);
  std::size_t kept = 0;
  for (std::size_t step = 0; step < steps_.size(); ++step) {
    if (!needed[step]) continue;
    const int above = steps_[step].above;
    steps_[kept] = steps_[step];
    steps_[kept].above = above < 0 ? -1 : renumbered[above];
    placed_[kept] = placed_[step];
    clips_[kept] = clips_[step];
    renumbered[step] = static_cast<int>(kept++);
  }
  steps_.resize(kept);
  placed_.resize(kept);
  clips_.resize(kept);
  // What lies below a step follows it: the last step below it lies below each of its holders too.
  for (int step = static_cast<int>(kept) - 1; step >= 0; --step) {
    Step& at = steps_[step];
    at.end = std::max(at.end, step + 1);
    if (at.above >= 0) steps_[at.above].end = std::max(steps_[at.above].end, at.end);
  }
}

void HitFinder::FindCarriers() {
  carriers_.clear();
  for (int step = 0; step < std::ssize(steps_); ++step) {
    if (steps_[step].carries) carriers_.push_back(step);
  }
}

// The same steps in the same order work out the same places as a walk would: below what has moved, and below what a
// sequence carries once time has passed; the places of the rest still hold. A log that is incomplete places all.
void HitFinder::PlaceAgain(Scene::Graph& graph) {
  ++placing_;
  if (!graph.MovesComplete()) {
    Place(graph.layout, 0, static_cast<int>(steps_.size()));
  } else {
    starts_.clear();
    for (const Node* moved : graph.Moves()) {
      const auto found = std::ranges::lower_bound(step_of_, moved, {}, &std::pair<const Node*, int>::first);
      if (found != step_of_.end() && found->first == moved) starts_.push_back(found->second);
    }
    if (time_ != graph.scheduler.Now()) starts_.insert(starts_.end(), carriers_.begin(), carriers_.end());
    std::ranges::sort(starts_);
    int placed_up_to = 0;
    for (const int start : starts_) {
      if (start < placed_up_to) continue;
      placed_up_to = steps_[start].end;
      Place(graph.layout, start, placed_up_to);
    }
  }
  Stamp(graph);
}

void HitFinder::Place(const Layout& layout, int first, int end) {
  bool carriers_changed = false;
  for (int step = first; step < end; ++step) {
    Step& at = steps_[step];
    const bool top = at.above < 0;
    const auto parent = static_cast<std::size_t>(at.above + 1);
    if (std::exchange(posed_in_[parent], placing_) != placing_) poses_[parent].reset();
    placed_[step] = layout.ToStage(*at.node, top ? Transform{} : placed_[at.above], poses_[parent]);
    clips_[step] = Layout::Clip(*at.node, placed_[step], top ? std::nullopt : clips_[at.above]);
    if (at.area >= 0) {
      Node& node = *areas_[at.area].node;
      areas_[at.area] = HitArea{&node, layout.Extent(node, placed_[step]), clips_[step]};
      boxes_[at.area] = BoxAround(areas_[at.area]);
    }
    // A sequence that starts to play again from a frame that it is set to moves its object.
    const bool carries = Carries(*at.node);
    carriers_changed = carriers_changed || carries != std::exchange(at.carries, carries);
  }
  if (carriers_changed) FindCarriers();
}

void HitFinder::Stamp(Scene::Graph& graph) {
  revision_ = graph.Revision();
  place_revision_ = graph.PlaceRevision();
  time_ = graph.scheduler.Now();
  graph.ForgetMoves();
}

}  // namespace host
