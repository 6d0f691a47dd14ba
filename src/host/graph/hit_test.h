// Finds what lies under the pointer.
#pragma once

#include <cstdint>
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

// Answers as `FindTopmost` does. The pointer asks at every move and after every frame, mostly of a scene that has not
// changed since it last asked, so the areas are kept, topmost first, until the graph's revision moves on, another
// object is ignored, or time passes while a sequence moves one of them. When things have only moved, the areas are
// placed again along the way that the last walk took to them, which passes over whatever holds none, and only below
// what has moved since they were last placed.
class HitFinder {
 public:
  Node* Topmost(const Scene::Graph& graph, Vec2 point, const Node* ignored);

 private:
  // An object that the walk placed on its way to an area, in the order of the walk.
  struct Step {
    const Node* node;
    int above;  // The step of its parent; -1 under the stage.
  };

  bool Holds(const Scene::Graph& graph, const Node* ignored) const;
  bool SameObjects(const Scene::Graph& graph, const Node* ignored) const;
  void List(const Scene::Graph& graph, const Node* ignored);
  void KeepStepsToAreas();
  void PlaceAgain(const Scene::Graph& graph);
  bool PlaceStep(const Layout& layout, std::size_t step, bool everything);
  void Stamp(const Scene::Graph& graph);

  std::vector<HitArea> areas_;
  std::vector<Step> steps_;
  std::vector<int> area_steps_;        // Of each area in turn.
  std::vector<bool> moves_with_time_;  // Of each area: a sequence that plays moves it.
  std::optional<std::uint64_t> revision_;
  std::uint64_t place_revision_ = 0;
  std::uint64_t ignored_ = 0;
  double time_ = 0;
  bool timeless_ = true;
  // Room for placing again, kept from one time to the next.
  std::vector<Transform> placed_;
  std::vector<std::optional<Rect>> clips_;
  std::vector<std::optional<Pose>> poses_;
  std::vector<bool> placed_anew_;
  bool steps_placed_ = false;  // Their places hold: a walk leaves them to the next placing.
};

}  // namespace host
