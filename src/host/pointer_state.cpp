#include "host/pointer_state.h"

#include <utility>

#include "host/bus.h"
#include "host/engine.h"
#include "host/graph/hit_test.h"
#include "host/messages.h"
#include "host/transporter_state.h"

namespace host {
namespace {

// A release nearer than this to the press is a click, which leaves the object on the pointer until the next press.
constexpr double CLICK_RADIUS = 8;

}  // namespace

Node* Pointer::State::Find(const NodeRef& ref) const {
  const Scene::Graph& graph = engine_.scene.graph();
  if (ref.id == 0) return nullptr;
  if (ref.id != found_id_ || graph.Census() != found_at_) {
    found_id_ = ref.id;
    found_ = graph.Find(ref);
    found_at_ = graph.Census();
  }
  return found_;
}

Node* Pointer::State::Topmost(Vec2 point) const { return hits_.Topmost(engine_.scene.graph(), point, Dragged()); }

void Pointer::State::Notify(const NodeRef& ref, Event event) {
  if (const Node* node = Find(ref)) engine_.Deliver(node->GetHandler(event));
}

void Pointer::State::Prepare() {
  engine_.CatchUp();
  placed_ = true;
  UpdateHover();
}

void Pointer::State::Move(Vec2 point) {
  engine_.CatchUp();
  placed_ = true;
  const bool moves = point != std::exchange(position, point);
  strayed_ = strayed_ || (down && Length(position - press_point_) > CLICK_RADIUS);
  engine_.transporter.state().Update();
  if (Node* dragged = Dragged(); dragged && moves) {
    drag_->moved = drag_->moved || Length(position - drag_->start) > CLICK_RADIUS;
    if (dragged->drag_mode != DragMode::Carried) {
      dragged->drag_shift = position - drag_->start + drag_->grip;
      engine_.scene.graph().Moved(*dragged);
    }
    Notify(drag_->object, Event::DragMove);
  }
  UpdateHover();
}

void Pointer::State::Press() {
  Prepare();
  engine_.Deliver([this] { engine_.bus.Send(PointerPressed{}); });
  down = true;
  press_point_ = position;
  strayed_ = false;
  pressed_ = {};
  dropped_by_press_ = false;
  if (Dragged()) {
    // A thing on the pointer after a click is put down by the next press, unless that press comes where it was taken
    // up: a player who clicked it and then drags it with the button held carries it on, and puts it down on release.
    if (!drag_->moved) {
      drag_->regripped = true;
      return UpdateHover();
    }
    dropped_by_press_ = true;
    return Drop();
  }

  const NodeRef pressed = pressed_ = hovered_;
  if (Node* node = Find(pressed); node && node->kind == Kind::Edit) {
    node->label.focus = engine_.scene.graph().NextStamp();
  }
  Notify(pressed, Event::Press);
  // The press handler can refuse the drag by covering the object, as the input lock does.
  if (const Node* node = Find(pressed); node && node->draggable && !Dragged() && Topmost(position) == node) {
    StartDrag(pressed.name);
  }
  UpdateHover();
}

void Pointer::State::Release() {
  Prepare();
  if (!std::exchange(down, false) || dropped_by_press_) return;
  if (Dragged() && (drag_->moved || drag_->regripped)) return Drop();
  if (Dragged()) {
    Notify(drag_->object, Event::Release);
  } else if (strayed_ || hovered_.id == pressed_.id) {
    // What the press has uncovered under a pointer that stayed put takes nothing from the same click: the window that
    // the press closed has had it.
    Notify(hovered_, Event::Release);
  }
  UpdateHover();
}

// A dragged object stays the hovered one until it is dropped; the others get drag enter and drag leave meanwhile.
void Pointer::State::UpdateHover() {
  if (Dragged()) return UpdateDragOver();
  drag_.reset();
  if (!placed_) return;
  const Node* hovered = Hovered();
  if (Topmost(position) == hovered && (hovered || hovered_.id == 0)) return;
  // What was under a still pointer and is gone has left it as well: its leave, as it stood when it was entered, takes
  // away the cursor and the name that it showed.
  const Callback leave = hovered ? hovered->GetHandler(Event::Leave) : std::exchange(entered_leave_, {});
  hovered_ = {};
  entered_leave_ = {};
  engine_.Deliver(leave);
  if (Hovered()) return;  // The leave handler has moved the pointer.
  hovered_ = NodeRef(Topmost(position));
  Notify(hovered_, Event::Enter);
  if (const Node* entered = Find(hovered_)) entered_leave_ = entered->GetHandler(Event::Leave);
}

void Pointer::State::UpdateDragOver() {
  if (Topmost(position) == Find(drag_->over)) return;
  Notify(std::exchange(drag_->over, {}), Event::DragLeave);
  if (!Dragged()) return;
  drag_->over = NodeRef(Topmost(position));
  Notify(drag_->over, Event::DragEnter);
}

void Pointer::State::StartDrag(const std::string& object) {
  const Node* node = engine_.scene.graph().Address(object);
  if (!node) return;
  CancelDrag();
  drag_ = Drag{NodeRef(node), position};
  Notify(drag_->object, Event::DragStart);
}

void Pointer::State::GripDragged() {
  Node* dragged = Dragged();
  if (!dragged || dragged->drag_mode == DragMode::Carried) return;
  const Vec2 unshifted = engine_.scene.graph().layout.ToStage(*dragged).origin - dragged->drag_shift;
  drag_->grip = drag_->start - unshifted;
  dragged->drag_shift = position - drag_->start + drag_->grip;
  engine_.scene.graph().Moved(*dragged);
}

void Pointer::State::CancelDrag() {
  if (Node* dragged = Dragged()) {
    dragged->drag_shift = {};
    engine_.scene.graph().Touch();
  }
  drag_.reset();
}

void Pointer::State::Drop() {
  Node& node = *Dragged();
  const NodeRef object = std::exchange(drag_, std::nullopt)->object;
  engine_.scene.graph().Touch();
  if (node.drag_mode == DragMode::Stays) {
    Transform parent_to_stage = node.parent ? engine_.scene.graph().layout.ToStage(*node.parent) : Transform{};
    parent_to_stage.origin = {};
    node.position = node.position + Unapply(parent_to_stage, std::exchange(node.drag_shift, {})).value_or(Vec2{});
  }
  dropped_ = object;
  Notify(object, Event::Drop);
  dropped_ = {};
  if (Node* left = Find(object)) {
    left->drag_shift = {};
    engine_.scene.graph().Touch();
  }
  UpdateHover();
}

void Pointer::State::EndLevel() {
  drag_.reset();
  entered_leave_ = {};
  cursors.clear();
  cursor_number = 0;
}

}  // namespace host
