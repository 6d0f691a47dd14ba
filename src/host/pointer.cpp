/*
 * Passes the pointer's work on to its `State`, and gives nodes to callers by name, so that they
 * hold no pointer into the scene graph. Only the cursor list is handled here, directly on the
 * state's fields.
 */
#include "host/pointer.h"

#include <utility>

#include "host/pointer_state.h"

namespace host {
namespace {

std::string NameOf(const Node* node) { return node ? node->name : std::string(); }

}  // namespace

Pointer::Pointer(Engine& engine) : state_(std::make_unique<State>(engine)) {}
// Defined here because destroying the `unique_ptr` needs the complete `State`, which the header
// only declares.
Pointer::~Pointer() = default;

void Pointer::Move(Vec2 stage_point) { state_->Move(stage_point); }
void Pointer::Press() { state_->Press(); }
void Pointer::Release() { state_->Release(); }

Vec2 Pointer::Position() const { return state_->position; }
bool Pointer::IsDown() const { return state_->down; }
std::string Pointer::Hovered() const { return NameOf(state_->Hovered()); }
std::string Pointer::Dragged() const { return NameOf(state_->Dragged()); }
std::string Pointer::HitTest(Vec2 stage_point) const { return NameOf(state_->Topmost(stage_point)); }
void Pointer::StartDrag(const std::string& object) { state_->StartDrag(object); }
void Pointer::CancelDrag() { state_->CancelDrag(); }
void Pointer::GripDragged() { state_->GripDragged(); }

int Pointer::RegisterCursor(Cursor cursor) {
  state_->cursors.push_back(std::move(cursor));
  return static_cast<int>(state_->cursors.size()) - 1;
}

void Pointer::SetCursor(int number) {
  // A number outside the list is ignored and the present cursor stays, which keeps the index in
  // `CurrentCursor` within range.
  if (number >= 0 && number < std::ssize(state_->cursors)) state_->cursor_number = number;
}

int Pointer::CursorNumber() const { return state_->cursor_number; }

const Pointer::Cursor* Pointer::CurrentCursor() const {
  // The end of a level empties the list and sets the number to 0, so the first cursor registered
  // afterwards is the current one.
  return state_->cursors.empty() ? nullptr : &state_->cursors[state_->cursor_number];
}

void Pointer::SetMultiTouch(bool on) { state_->multi_touch = on; }
bool Pointer::MultiTouch() const { return state_->multi_touch; }

}  // namespace host
