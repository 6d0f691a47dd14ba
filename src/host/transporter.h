// Carries objects between the scene, the inventory's slots, the task panel and the cursor.
#pragma once

#include <memory>
#include <string>

#include "host/callback.h"

namespace host {

class Engine;

// While it is carried, an object hangs under the transporter's layer. A new move of an object stops its old one.
class Transporter {
 public:
  explicit Transporter(Engine& engine);
  ~Transporter();

  // With `show_target`, landing sets the slot's scale back to 1.
  void SceneToSlot(const std::string& object, const std::string& slot, bool show_target, Callback on_end);
  // Reports when the object has reached the cursor, which it then follows until it is stopped.
  void SlotToCursor(const std::string& object, const std::string& slot, Callback on_end);
  // Ends under the slot at (0, 0), and reports even if the object was deleted on the way.
  void CursorToSlot(const std::string& object, const std::string& slot, double end_scale, Callback on_end);
  void SceneToTaskPanel(const std::string& object, const std::string& target, Callback on_end,
                        double time_reduction = 0);

  void Stop(const std::string& object);  // It stays where it is, and the move never reports.
  void SetPaused(bool paused);

  // For the rest of the host.
  class State;
  State& state() const { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

}  // namespace host
