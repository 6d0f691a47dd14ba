#include "host/inspector.h"

#include <algorithm>
#include <span>

#include "host/display.h"
#include "host/engine.h"
#include "host/graph/hit_test.h"
#include "host/pointer_state.h"

namespace host {
namespace {

constexpr int SAMPLES_TO_EACH_SIDE = 15;
constexpr const char* KIND_NAMES[] = {"group", "area", "picture", "anim",      "video",
                                      "text",  "edit", "timer",   "particles", "frame"};

Rect Window(const Engine& engine) {
  const double width = engine.display.StageWidth();
  return {STAGE_CENTRE.x - width / 2, 0, width, STAGE_HEIGHT};
}

// An object without a name is easier to find by the nearest one above it that has one.
std::string Mention(const Node& node) {
  const Node* named = &node;
  while (!named->HasGivenName() && named->parent) named = named->parent;
  return named == &node ? node.name : node.name + " in " + named->name;
}

// Empty when the object is shown.
std::string WhyNotShown(const Node* node) {
  if (!node) return "is missing";
  if (node->zone == Zone::OffStage) {
    const Node* root = node;
    while (root->parent) root = root->parent;
    return root == node ? "is off stage: it is not attached" : "is off stage, under " + root->name;
  }
  const Node* hidden = node->FirstWithout(&Traits::visible);
  if (!hidden) return {};
  return hidden == node ? "is hidden" : "is hidden by " + Mention(*hidden);
}

// The point of an area, nearest to its middle, that none of the areas above it takes.
Inspector::Spot FindOpenPoint(const HitArea& target, std::span<const HitArea> above, const Rect& window) {
  const Quad outline = target.area.Corners();
  Rect box = Intersection(Bounds(outline), window);
  if (IsEmpty(box)) return {std::nullopt, "lies outside the window"};
  if (target.clip) box = Intersection(box, *target.clip);
  if (IsEmpty(box)) return {std::nullopt, "is clipped away"};

  const auto sample = [&](double column, double row) {
    constexpr double ACROSS = 2 * SAMPLES_TO_EACH_SIDE + 1;
    return box.Centre() + Vec2{box.width * column / ACROSS, box.height * row / ACROSS};
  };
  const auto covered_by = [](const HitArea& cover) {
    return Inspector::Spot{std::nullopt, "is covered by " + Mention(*cover.node)};
  };
  constexpr int N = SAMPLES_TO_EACH_SIDE;
  const Quad sampled{sample(-N, -N), sample(N, -N), sample(N, N), sample(-N, N)};
  std::vector<const HitArea*> covers;
  for (const HitArea& cover : above) {
    if (std::ranges::all_of(sampled, [&](Vec2 corner) { return cover.Contains(corner); })) return covered_by(cover);
    if (Overlap(outline, cover.area.Corners())) covers.push_back(&cover);
  }

  for (int ring = 0; ring <= N; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
        const Vec2 point = sample(column, row);
        const auto takes_it = [point](const HitArea* cover) { return cover->Contains(point); };
        if (target.Contains(point) && std::ranges::none_of(covers, takes_it)) return {point};
      }
    }
  }
  return covers.empty() ? Inspector::Spot{std::nullopt, "lies outside the window"} : covered_by(*covers.front());
}

// What a player sees at a stage point: the topmost object that draws there at half strength or more, in the order in
// which the painter lays them down, and whether anything within `target` draws there at all. A picture may be clear
// in places, which only its pixels tell, so only a film, which fills its frame, is taken to hide what lies beneath.
struct Sight {
  const Node* top = nullptr;
  bool target_drawn = false;
};
constexpr double SEEN_ALPHA = 0.5;

bool DrawsSomething(const Layout& layout, const Node& node) {
  switch (node.kind) {
    case Kind::Picture:
    case Kind::Animation:
    case Kind::Video:
    case Kind::Frame: return layout.PictureOf(node) != nullptr;
    case Kind::Text:
    case Kind::Edit: return !layout.TextOf(node).empty();
    default: return false;
  }
}

// A frame is seen by its border only: what it frames shows through its middle.
bool DrawnAt(const Layout& layout, const Node& node, const Transform& to_stage, Vec2 point) {
  const Layout::Placed drawn{layout.DrawnRect(node), to_stage * layout.PictureToOwn(node)};
  if (!drawn.Contains(point)) return false;
  if (node.kind != Kind::Frame) return true;
  const Rect& rect = drawn.rect;
  const Rect middle{rect.x + node.corner.x, rect.y + node.corner.y, rect.width - 2 * node.corner.x,
                    rect.height - 2 * node.corner.y};
  return IsEmpty(middle) || !Layout::Placed{middle, drawn.to_stage}.Contains(point);
}

void LookAt(const Layout& layout, const Node& parent, const Transform& to_stage, double alpha, Vec2 point,
            const Node& target, Sight& sight) {
  for (const Node* node : parent.ChildrenBottomFirst()) {
    if (!node->visible || node->alpha <= 0 || node->scale.x == 0 || node->scale.y == 0) continue;
    const Transform own = layout.ToStage(*node, to_stage);
    const double strength = alpha * std::min(node->alpha, 1.0) * layout.PoseOf(*node).fade;
    // What is added as light, a glow or a sheen, shows what lies beneath it.
    if (strength >= SEEN_ALPHA && !node->additive && DrawsSomething(layout, *node) &&
        DrawnAt(layout, *node, own, point)) {
      const bool within = node->IsWithin(target);
      if (within || node->kind == Kind::Video) sight.top = node;
      sight.target_drawn = sight.target_drawn || within;
    }
    LookAt(layout, *node, own, strength, point, target, sight);
  }
}

// Empty when the target, where it draws at the point, is what is seen there.
std::string WhatHides(const Engine& engine, const Node& target, Vec2 point) {
  const Scene::Graph& graph = engine.scene.graph();
  Sight sight;
  LookAt(graph.layout, graph.Stage(), {}, 1, point, target, sight);
  if (!sight.target_drawn || sight.top->IsWithin(target)) return {};
  return "is drawn over by " + Mention(*sight.top);
}

std::vector<HitArea> ListAreas(const Engine& engine) {
  return ListHitAreas(engine.scene.graph(), engine.pointer.state().Dragged());
}

Inspector::Content ContentOf(const Node& node) {
  Inspector::Content content{Mention(node), {node.label.id}, {}};
  // The resource of a particle effect only names its look.
  if (node.kind != Kind::Particles) content.pictures.push_back(node.res.Path());
  if (node.sequences) {
    for (const Sequence& sequence : *node.sequences) {
      content.pictures.insert(content.pictures.end(), {sequence.picture.Path(), sequence.end_picture.Path()});
      for (const PictureRef& still : sequence.stills) content.pictures.push_back(still.Path());
      for (const Sequence::Cue& cue : sequence.cues) content.text_ids.push_back(cue.text_id);
    }
  }
  std::erase(content.text_ids, "");
  std::erase(content.pictures, "");
  return content;
}

}  // namespace

Inspector::Spot Inspector::FindHitSpot(const std::string& name) const {
  const Node* node = engine_.scene.graph().Find(name);
  if (std::string why = WhyNotShown(node); !why.empty()) return {std::nullopt, why};
  if (const Node* deaf = node->FirstWithout(&Traits::input)) {
    return {std::nullopt,
            deaf == node ? "takes no input" : "takes no input, because " + Mention(*deaf) + " takes none"};
  }
  if (node == engine_.pointer.state().Dragged()) return {std::nullopt, "is being dragged"};

  // Nothing bubbles, so the object itself is the best hit, and a descendant that has a handler the next best.
  const std::vector<HitArea> areas = ListAreas(engine_);
  std::vector<const HitArea*> candidates;
  for (const HitArea& area : areas) {
    if (area.node->IsWithin(*node)) candidates.push_back(&area);
  }
  std::ranges::stable_sort(candidates, {}, [node](const HitArea* area) {
    return area->node == node ? 0 : area->node->handlers.empty() ? 2 : 1;
  });

  Spot failure{std::nullopt, "has no area"};
  for (const HitArea* candidate : candidates) {
    Spot spot = FindOpenPoint(*candidate, {areas.data(), candidate}, Window(engine_));
    // A pointer may reach what a picture above hides: the player would not know to press there.
    if (spot.point) {
      if (std::string hidden = WhatHides(engine_, *node, *spot.point); !hidden.empty()) return {std::nullopt, hidden};
      return spot;
    }
    if (candidate == candidates.front()) failure = std::move(spot);
  }
  return failure;
}

Inspector::Spot Inspector::FindShownSpot(const std::string& name) const {
  const Scene::Graph& graph = engine_.scene.graph();
  const Node* node = graph.Find(name);
  if (std::string why = WhyNotShown(node); !why.empty()) return {std::nullopt, why};

  const Layout::Placed extent = graph.layout.Extent(*node);
  if (Window(engine_).Contains(extent.Centre())) return {extent.Centre()};
  const Rect in_window = Intersection(Bounds(extent.Corners()), Window(engine_));
  return IsEmpty(in_window) ? Spot{std::nullopt, "lies outside the window"} : Spot{in_window.Centre()};
}

std::vector<Inspector::Target> Inspector::Targets() const {
  const std::vector<HitArea> areas = ListAreas(engine_);
  std::vector<Target> targets;
  for (const HitArea& area : areas) {
    if (const auto point = FindOpenPoint(area, {areas.data(), &area}, Window(engine_)).point) {
      const Node& node = *area.node;
      targets.push_back({node.name, *point, area.area.Corners(), node.draggable, !node.handlers.empty()});
    }
  }
  return targets;
}

std::vector<Inspector::Content> Inspector::Contents() const {
  std::vector<Content> contents;
  for (const Node* node : engine_.scene.graph().All()) contents.push_back(ContentOf(*node));
  std::ranges::sort(contents, {}, &Content::name);
  return contents;
}

Value Inspector::Describe(const std::string& name) const {
  const Object object = engine_.scene[name];
  const Node* node = engine_.scene.graph().Find(name);
  if (!node) return {};

  Value::List children;
  for (const Node* child : node->children) children.emplace_back(child->name);
  const Vec2 on_stage = object.StagePosition();
  const Vec2 size = object.DrawnSize();
  return Value::Record{
      {"name", node->name},
      {"kind", KIND_NAMES[static_cast<int>(node->kind)]},
      {"parent", node->parent ? Value(node->parent->name) : Value()},
      {"children", std::move(children)},
      {"x", node->position.x},
      {"y", node->position.y},
      {"stage_x", on_stage.x},
      {"stage_y", on_stage.y},
      {"depth", node->depth},
      {"scale_x", node->scale.x},
      {"scale_y", node->scale.y},
      {"angle", node->angle},
      {"alpha", node->alpha},
      {"red", node->color.r},
      {"green", node->color.g},
      {"blue", node->color.b},
      {"width", size.x},
      {"height", size.y},
      {"visible", node->visible},
      {"active", node->active},
      {"input", node->input},
      {"shown", node->IsShown()},
      {"draggable", node->draggable},
      {"res", node->res.Path()},
      {"sequence", object.Sequence()},
      {"frame", object.Frame()},
      {"playing", object.Playing()},
      {"time", object.Time()},
      {"text", object.Text()},
      {"text_id", node->label.id},
  };
}

}  // namespace host
