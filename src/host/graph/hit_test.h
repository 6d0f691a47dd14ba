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
// changed since it last asked, so the areas are kept, topmost first, until the graph's revision moves on or another
// object is ignored. When things have only moved, or time has moved what a sequence carries, the areas are placed
// again where that happened: along the way that the last walk took to them, which passes over whatever holds none,
// and only below what the graph's log of moves names, or what plays such a sequence.
class HitFinder {
 public:
  // It takes the graph's log of moves.
  Node* Topmost(Scene::Graph& graph, Vec2 point, const Node* ignored);

 private:
  // An object that the walk placed on its way to an area, in the order of the walk: what lies below it follows it.
  struct Step {
    const Node* node;
    int above;     // The step of its parent; -1 under the stage.
    int end;       // The step past the last one below it.
    int area;      // Its own, in the list; -1 for none.
    bool carries;  // It plays a sequence that moves its picture or its children with time.
  };

  // Whatever an area holds lies in its box on the stage, which is looked at first: it lies together with the others,
  // and costs less to look at than the area.
  struct Box {
    Vec2 low;
    Vec2 high;

    bool Holds(Vec2 point) const {
      return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
  };
  static Box BoxAround(const HitArea& area);

  bool Holds(const Scene::Graph& graph, const Node* ignored) const;
  bool SameObjects(const Scene::Graph& graph, const Node* ignored) const;
  void List(Scene::Graph& graph, const Node* ignored);
  void KeepStepsToAreas();
  void FindCarriers();
  void PlaceAgain(Scene::Graph& graph);
  void Place(const Layout& layout, int first, int end);  // The steps from `first` up to `end`, and their areas.
  void Stamp(Scene::Graph& graph);

  std::vector<HitArea> areas_;
  std::vector<Box> boxes_;  // Of each area.
  std::vector<Step> steps_;
  // Where each step stands on the stage, and its clip.
  std::vector<Transform> placed_;
  std::vector<std::optional<Rect>> clips_;
  std::vector<std::pair<const Node*, int>> step_of_;  // By the object, to look up what the log names.
  std::vector<int> carriers_;                         // The steps that carry.
  std::optional<std::uint64_t> revision_;
  std::uint64_t place_revision_ = 0;
  std::uint64_t ignored_ = 0;
  double time_ = 0;
  struct Answer {
    Vec2 point;
    Node* topmost;
  };
  std::optional<Answer> answer_;  // The last, for the areas as they are.
  // Room for placing again, kept from one time to the next.
  std::vector<int> starts_;                 // Of the parts to place again.
  std::vector<std::optional<Pose>> poses_;  // Of the parent of each step, the first for the children of the stage.
  std::vector<std::uint64_t> posed_in_;     // The placing in which each pose was worked out.
  std::uint64_t placing_ = 0;
};

}  // namespace host
