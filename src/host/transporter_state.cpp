/*
 * Carries objects along their routes on the transporter's layer. `Start` lifts the object onto the
 * layer, records a `Move` in `moves_` and starts a timer; `Update` places the objects by the time
 * left on those timers; the timer's callback, `Arrive`, lands the object and reports. `Stop` ends
 * a move early without a report. A move to the cursor outlives its timer and goes on following.
 */
#include "host/transporter_state.h"

#include <algorithm>
#include <utility>

#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/pointer.h"

namespace host {
namespace {

// How much an object's ancestors, and the object with them, enlarge what it holds.
Vec2 Magnification(const Node* node) {
  Vec2 scale{1, 1};
  for (; node; node = node->parent) scale = {scale.x * node->scale.x, scale.y * node->scale.y};
  return scale;
}

}  // namespace

void Transporter::State::Start(const std::string& object, Route route, Callback on_end) {
  Scene::Graph& graph = engine.scene.graph();
  // Ends the old move first, so an object has one move at most.
  Stop(object);
  graph.Address(route.target);
  Node* node = graph.Address(object);
  // Without an object, a route that always reports still gets its timer, and so its report in due
  // time.
  if (!node && !route.always_reports) return;

  Move move{NodeRef(node), std::move(route), graph.MakeUpName("transporter")};
  if (node) {
    // It takes off from where it is seen, at the size at which it is seen.
    move.from = move.to = node->position = graph.layout.ToStage(*node).origin;
    // Read before the object changes parents. `to` and `to_scale` begin as the start values, so
    // without a target it stays put, and without an `end_scale` it keeps its size.
    move.from_scale = move.to_scale = node->scale = Magnification(node);
    node->drag_shift = {};
    graph.Touch();
    engine.scene[object].AttachTo(TRANSPORTER_LAYER);
  }
  // The callback knows its move by the timer's name, since a `Move` changes its address as
  // `moves_` grows.
  engine.scene.Create(Kind::Timer, move.timer, TRANSPORTER_LAYER)
      .StartTimer(move.route.time, [this, timer = move.timer, on_end = std::move(on_end)] { Arrive(timer, on_end); });
  moves_.push_back(std::move(move));
}

void Transporter::State::Stop(const std::string& object) {
  const Node* node = engine.scene.graph().Find(object);
  if (!node) return;
  const auto move = std::ranges::find(moves_, node->id, [](const Move& m) { return m.object.id; });
  if (move == moves_.end()) return;
  Place(*move);
  const Object timer = engine.scene[move->timer];
  moves_.erase(move);
  timer.Delete();
}

void Transporter::State::Update() {
  const Scene::Graph& graph = engine.scene.graph();
  // Either one keeps the move: the timer may still owe a report for a deleted object, and the
  // object may follow the cursor without a timer.
  std::erase_if(moves_, [&](const Move& move) { return !graph.Find(move.object) && !graph.Find(move.timer); });
  for (Move& move : moves_) Place(move);
}

bool Transporter::State::IsMoving() const {
  const Scene::Graph& graph = engine.scene.graph();
  return std::ranges::any_of(moves_, [&](const Move& move) {
    const Node* timer = graph.Find(move.timer);
    return timer && timer->playback.IsPlaying() && timer->clock.IsRunning();
  });
}

void Transporter::State::Place(Move& move) const {
  const Scene::Graph& graph = engine.scene.graph();
  Node* node = graph.Find(move.object);
  // An object that has been attached elsewhere meanwhile is left alone.
  if (!node || node->parent != graph.Find(TRANSPORTER_LAYER)) return;

  const Route& route = move.route;
  if (route.target.empty()) {
    move.to = engine.pointer.Position();
  } else if (const Node* target = graph.Find(route.target)) {
    move.to = graph.layout.ToStage(*target).origin;
    if (route.end_scale) move.to_scale = Magnification(target) * *route.end_scale;
  }
  const double share = Ease(Curve::EaseInOut, 1 - engine.scene[move.timer].Time() / route.time);
  // A parabola, 0 at both ends and full at half way: over a distance of 400 with an arc of 0.25 it
  // rises 0.25 * 400 * 4 * 0.5 * 0.5 = 100.
  const double height = route.arc * Length(move.to - move.from) * 4 * share * (1 - share);
  const Vec2 position = node->position, scale = node->scale;
  node->position = Lerp(move.from, move.to, share) - Vec2{0, height};
  if (route.end_scale) node->scale = Lerp(move.from_scale, move.to_scale, share);
  if (node->position != position || node->scale != scale) engine.scene.graph().Moved(*node);
}

void Transporter::State::Arrive(const std::string& timer, const Callback& on_end) {
  // Deleted before `Place`, which then puts the object at the end of its way.
  engine.scene[timer].Delete();
  const auto move = std::ranges::find(moves_, timer, &Move::timer);
  Place(*move);
  const bool arrived = engine.scene.graph().Find(move->object) != nullptr;
  // A copy, as the erased move takes its route along, and the callbacks may start or stop other
  // moves.
  const Route route = move->route;
  if (!route.target.empty()) moves_.erase(move);  // At the cursor it goes on following.

  if (arrived && route.land) route.land();
  if ((arrived || route.always_reports) && on_end) on_end();
}

}  // namespace host
