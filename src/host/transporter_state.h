// The moves that the transporter has under way. For the host's own sources only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/graph/node.h"
#include "host/transporter.h"

namespace host {

// Each move is timed by a timer under the transporter's layer, so it ends in due order with everything else, and
// freezes with the layer.
class Transporter::State {
 public:
  explicit State(Engine& engine) : engine(engine) {}

  struct Route {
    std::string target;  // Empty for the cursor.
    double time = 0;
    double arc = 0;                   // The height of its bow, as a share of the distance.
    std::optional<double> end_scale;  // In the target's space.
    bool always_reports = false;
    Callback land;
  };
  void Start(const std::string& object, Route route, Callback on_end);
  void Stop(const std::string& object);

  void Update();          // Puts everything where it belongs now.
  bool IsMoving() const;  // Whether a move is under way, whose object goes somewhere as time passes.
  void EndLevel() { moves_.clear(); }

  Engine& engine;

 private:
  struct Move {
    NodeRef object;
    Route route;
    std::string timer;
    Vec2 from;
    Vec2 to;  // The last that was known of the target, which may move or go.
    Vec2 from_scale;
    Vec2 to_scale;
  };

  void Place(Move& move) const;
  void Arrive(const std::string& timer, const Callback& on_end);

  std::vector<Move> moves_;
};

}  // namespace host
