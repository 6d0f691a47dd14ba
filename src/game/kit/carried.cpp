#include "game/kit/carried.h"

#include <cmath>

#include "game/framework/hub.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook {
namespace {

constexpr double LIFTED_SCALE = 1.2;
// A thing put down nearer than this to where it was taken up has not been moved: the pointer's own click radius.
constexpr double PUT_BACK_RADIUS = 8;

}  // namespace

void Carried::TakeUp() {
  if (!in_hand_) size_ = thing_.Scale();
  in_hand_ = true;
  taken_at_ = cmn_.engine.pointer.Position();
  thing_.SetScale(size_ * LIFTED_SCALE);
  cmn_.engine.pointer.GripDragged();  // Seen in hand from this frame on, also under a pointer that rests.
  cmn_.cursors.ShowCursor(CURSOR_NULL);
}

bool Carried::PutDown() {
  if (in_hand_) thing_.SetScale(size_);
  in_hand_ = false;
  cmn_.cursors.ShowCursor(CURSOR_DEFAULT);
  const host::Vec2 moved = cmn_.engine.pointer.Position() - taken_at_;
  return std::hypot(moved.x, moved.y) > PUT_BACK_RADIUS;
}

}  // namespace casebook
