/*
 * Turns each kind of carry into a `Route` (target, time, bow and landing step) and hands it to
 * `State`, which runs the move and reports its end. A route without a target leads to the cursor.
 */
#include "host/transporter.h"

#include <algorithm>
#include <utility>

#include "host/engine.h"
#include "host/scene.h"
#include "host/transporter_state.h"

namespace host {
namespace {

constexpr double FLIGHT_TIME = 0.7;
constexpr double FLIGHT_ARC = 0.25;
constexpr double PICK_UP_TIME = 0.1;
constexpr double RETURN_TIME = 0.3;

}  // namespace

Transporter::Transporter(Engine& engine) : state_(std::make_unique<State>(engine)) {}
Transporter::~Transporter() = default;

void Transporter::SceneToSlot(const std::string& object, const std::string& slot, bool show_target, Callback on_end) {
  State::Route route{.target = slot, .time = FLIGHT_TIME, .arc = FLIGHT_ARC};
  // Runs on landing, before `on_end`, if the object is still there.
  if (show_target) route.land = [target = state_->engine.scene[slot]] { target.SetScale(1); };
  state_->Start(object, std::move(route), std::move(on_end));
}

void Transporter::SlotToCursor(const std::string& object, const std::string& /*slot*/, Callback on_end) {
  state_->Start(object, {.time = PICK_UP_TIME}, std::move(on_end));
}

void Transporter::CursorToSlot(const std::string& object, const std::string& slot, double end_scale, Callback on_end) {
  // The flight ends at the size that `end_scale` gives under the slot, so attaching shows no jump:
  // in a slot seen at 0.5, an `end_scale` of 0.8 is flown to as 0.4.
  State::Route route{.target = slot, .time = RETURN_TIME, .end_scale = end_scale, .always_reports = true};
  route.land = [carried = state_->engine.scene[object], slot, end_scale] {
    carried.AttachTo(slot).SetPosition({}).SetScale(end_scale);
  };
  state_->Start(object, std::move(route), std::move(on_end));
}

void Transporter::SceneToTaskPanel(const std::string& object, const std::string& target, Callback on_end,
                                   double time_reduction) {
  // A reduction of 0.2 leaves 0.5, one of 0.65 leaves 0.1. The time must stay above zero, as
  // `Place` divides by it.
  const double time = std::max(FLIGHT_TIME - time_reduction, PICK_UP_TIME);
  state_->Start(object, {.target = target, .time = time, .arc = FLIGHT_ARC}, std::move(on_end));
}

void Transporter::Stop(const std::string& object) { state_->Stop(object); }

void Transporter::SetPaused(bool paused) {
  state_->engine.scene[TRANSPORTER_LAYER].SetActive(!paused).SetVisible(!paused);
}

}  // namespace host
