// Looks into the scene for tests and tools. It changes nothing, and no name that it is asked counts as unknown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/value.h"

namespace host {

class Engine;

class Inspector {
 public:
  explicit Inspector(const Engine& engine) : engine_(engine) {}

  // A stage point, or else the reason why there is none: "is missing", "is hidden by rm_pier", "is covered by
  // obj_lock".
  struct Spot {
    std::optional<Vec2> point;
    std::string obstacle;
  };
  // Where in the window the hit test gives the object or a descendant, as near to its middle as can be, and, where the
  // object or a descendant draws there, it is what is seen there: "is drawn over by vid_outro" else.
  Spot FindHitSpot(const std::string& name) const;
  // The middle of an object that need only be shown, such as the target of a drop.
  Spot FindShownSpot(const std::string& name) const;

  struct Target {
    std::string name;
    Vec2 point;                   // Where the hit test gives this very object.
    std::array<Vec2, 4> outline;  // Its area on the stage, corner by corner around it.
    bool draggable = false;
    bool has_handler = false;
  };
  // The objects that can be hit now, topmost first.
  std::vector<Target> Targets() const;

  // What an object shows now or in any of its sequences.
  struct Content {
    std::string name;  // For an object without a name, with that of the nearest one above it.
    std::vector<std::string> text_ids;
    std::vector<std::string> pictures;
  };
  // Of every object of the level, on the stage or off it.
  std::vector<Content> Contents() const;

  // A record of the object's properties, with `parent` and `children`; null when it is missing.
  Value Describe(const std::string& name) const;

 private:
  const Engine& engine_;
};

}  // namespace host
