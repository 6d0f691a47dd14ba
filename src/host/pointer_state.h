// What the pointer is doing, and the events that follow from it. For the host's own sources only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/graph/hit_test.h"
#include "host/graph/node.h"
#include "host/pointer.h"

namespace host {

// Any handler may delete any object or end the level, so objects are held by reference and looked up anew each time.
class Pointer::State {
 public:
  explicit State(Engine& engine) : engine_(engine) {}

  void Move(Vec2 point);
  void Press();
  void Release();
  void UpdateHover();

  void StartDrag(const std::string& object);
  void CancelDrag();
  void GripDragged();

  Node* Topmost(Vec2 point) const;
  Node* Hovered() const { return Find(hovered_); }
  Node* Dragged() const { return drag_ ? Find(drag_->object) : nullptr; }
  const Node* Dropped() const { return Find(dropped_); }  // Only inside the drop handler.

  void EndLevel();

  Vec2 position = STAGE_CENTRE;
  bool down = false;
  bool multi_touch = false;
  std::vector<Cursor> cursors;
  int cursor_number = 0;

 private:
  struct Drag {
    NodeRef object;
    Vec2 start;
    Vec2 grip;  // From the pointer to where the object is drawn, beside the motion since the start.
    bool moved = false;
    // Taken up by a click and pressed again before the pointer has left it: the press's own release puts it down.
    bool regripped = false;
    NodeRef over;
  };

  Node* Find(const NodeRef& ref) const;
  void Notify(const NodeRef& ref, Event event);
  void Prepare();
  void UpdateDragOver();
  void Drop();

  Engine& engine_;
  bool placed_ = false;  // Until it first moves, the pointer is nowhere and hovers over nothing.
  bool dropped_by_press_ = false;
  // Of the button that is down: what the press went to, where, and whether the pointer has left that place since.
  NodeRef pressed_;
  Vec2 press_point_;
  bool strayed_ = false;
  NodeRef hovered_;
  Callback entered_leave_;  // The hovered object's leave, kept for when the object goes before the pointer leaves it.
  NodeRef dropped_;
  std::optional<Drag> drag_;
  mutable HitFinder hits_;
  // The last object looked up, by its id. Nothing is deleted without the graph's census moving on, so the answer holds
  // for as long as the census stands.
  mutable std::uint64_t found_id_ = 0;
  mutable Node* found_ = nullptr;
  mutable std::uint64_t found_at_ = 0;
};

}  // namespace host
