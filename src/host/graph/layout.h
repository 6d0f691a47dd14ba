// Works out where an object is and how much room it takes.
#pragma once

#include <optional>
#include <string>

#include "host/graph/node.h"
#include "host/graph/spatial.h"

namespace host {

class Engine;
class Scheduler;

// There are three spaces. An object's children live in its own space; its picture lives in a picture space, which the
// drawing offset and the pose of a sequence move within the own space; and all of it ends up on the stage. A child
// takes its parent's pose too, unless it follows a tag.
class Layout {
 public:
  Layout(Engine& engine, const Scheduler& scheduler) : engine_(engine), scheduler_(scheduler) {}

  void SetMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }

  Transform ToStage(const Node& node) const;
  Transform ToStage(const Node& node, const Transform& parent_to_stage) const;
  // For the children of one parent in turn: the parent's pose, which those without a tag take, is worked out once.
  Transform ToStage(const Node& node, const Transform& parent_to_stage, std::optional<Pose>& parent_pose) const;
  Transform PictureToOwn(const Node& node) const;
  Pose PoseOf(const Node& node) const;

  const Picture* PictureOf(const Node& node) const;  // Null when it draws none.
  const std::string& TextOf(const Node& node) const;
  Vec2 MeasureText(const std::string& text, const TextStyle& style) const;
  double RowHeight(const TextStyle& style) const;
  Vec2 DrawnSize(const Node& node) const;
  Rect DrawnRect(const Node& node) const;  // In picture space, after cropping.

  // A rectangle with the way from its space to the stage.
  struct Placed {
    Rect rect;
    Transform to_stage;

    Quad Corners() const { return Outline(rect, to_stage); }
    Vec2 Centre() const { return to_stage.Apply(rect.Centre()); }
    bool Contains(Vec2 stage_point) const;
  };
  // The input rectangle, else the drawn one: what overlap tests see, and the area of an object that has one.
  Placed Extent(const Node& node, const Transform& to_stage) const;
  Placed Extent(const Node& node) const { return Extent(node, ToStage(node)); }
  bool Overlap(const Node& a, const Node& b) const;

  // The clip for an object and its subtree, given the one that holds around it. Both are on the stage.
  static std::optional<Rect> Clip(const Node& node, const Transform& to_stage, const std::optional<Rect>& around);

 private:
  double ProgressOf(const Node& node) const;
  Rect TextBox(const Node& node) const;

  Engine& engine_;
  const Scheduler& scheduler_;
  TextMeasurer* measurer_ = nullptr;
};

}  // namespace host
