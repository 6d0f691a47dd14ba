// The mouse pointer: hit test, hover, dragging and the cursor's shape.
#pragma once

#include <memory>
#include <string>

#include "host/geometry.h"

namespace host {

class Engine;

class Pointer {
 public:
  explicit Pointer(Engine& engine);
  ~Pointer();

  // What the window, the playtest driver and the debug console feed in.
  void Move(Vec2 stage_point);
  void Press();
  void Release();

  Vec2 Position() const;
  bool IsDown() const;
  std::string Hovered() const;  // Empty for none.
  std::string Dragged() const;  // Empty for none.
  std::string HitTest(Vec2 stage_point) const;
  void StartDrag(const std::string& object);  // As if the player had picked it up.
  void CancelDrag();                          // Without a drop.
  // Brings the dragged object's origin under the pointer at once, as a hand that takes it up, without waiting for a
  // motion; the drag goes on from there. Nothing for an object that the transporter carries.
  void GripDragged();

  struct Cursor {
    std::string picture;  // Empty hides the cursor.
    int system_shape = 0;
  };
  // Cursors are numbered from 0 in the order of registration; a level switch forgets them.
  int RegisterCursor(Cursor cursor);
  void SetCursor(int number);
  int CursorNumber() const;
  const Cursor* CurrentCursor() const;  // Null while none is registered.

  void SetMultiTouch(bool on);
  bool MultiTouch() const;

  // For the rest of the host.
  class State;
  State& state() const { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

}  // namespace host
