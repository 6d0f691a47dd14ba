#include "game/interface/slot_drag.h"

#include <cmath>
#include <utility>

#include "game/hud/mod_interface.h"
#include "game/interface/slot_strip.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/transporter.h"

namespace casebook {
namespace {

using host::Event;

constexpr double ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
// In hand an item rides a little above the pointer, in its holder's units, so that one taken up by a click, with the
// pointer resting where it lay, is seen to have left its slot. Its drop is judged where it is drawn.
constexpr host::Vec2 IN_HAND_LIFT{0, -24};
constexpr double LIFT_TIME = 0.1;

void Call(const host::Callback& callback) {
  if (callback) callback();
}

}  // namespace

SlotDrag::SlotDrag(Hub& hub, const SlotStrip& strip, Hooks hooks)
    : Service(hub), strip_(strip), hooks_(std::move(hooks)) {}

void SlotDrag::Adopt(const std::string& item) {
  const host::Object object = scene[item];
  const auto take_over = [&](Event event, host::Callback handler) {
    adopted_[item].own_handlers[event] = object.Handler(event);
    object.On(event, std::move(handler));
  };
  take_over(Event::DragStart, [this, item] { StartDrag(item); });
  take_over(Event::Drop, [this, item] { StopDrag(item); });
  take_over(Event::DragMove, [this, item] { Move(item); });
  take_over(Event::Enter, [this, item] { Hover(item, Event::Enter, strip_.Layout().item_scale_focus); });
  take_over(Event::Leave, [this, item] { Hover(item, Event::Leave, strip_.Layout().item_scale); });
  object.SetDraggable(true);
}

void SlotDrag::OpensOnClick(const std::string& item) {
  const auto adopted = adopted_.find(item);
  if (adopted == adopted_.end() || std::exchange(adopted->second.opens_on_click, true)) return;
  const host::Object object = scene[item];
  for (const Event event : {Event::Press, Event::Release}) {
    adopted->second.own_handlers[event] = object.Handler(event);
  }
  object.OnPress([] {});
  object.On(Event::Release, [this, item] { Click(item); });
  object.SetDraggable(true);
}

host::Callback SlotDrag::ClickOf(const std::string& item) const {
  const auto adopted = adopted_.find(item);
  if (adopted == adopted_.end() || !adopted->second.opens_on_click) return scene[item].Handler(Event::Press);
  return adopted->second.own_handlers.at(Event::Press);
}

void SlotDrag::Release(const std::string& item) {
  if (dragged_ == item) {
    cmn.engine.transporter.Stop(strip_.Holder(item).Name());
    cmn.cursors.ShowCursor(CURSOR_DEFAULT);
    dragged_.clear();
  }
  scene[item].StopAnimation(host::Pair::Position).SetPosition({});
  if (const auto released = adopted_.extract(item)) {
    for (const auto& [event, handler] : released.mapped().own_handlers) scene[item].On(event, handler);
  }
}

void SlotDrag::StartDrag(const std::string& item) {
  cmn.cursors.ShowCursor(CURSOR_NULL);
  Call(hooks_.on_take);
  cmn.engine.transporter.SlotToCursor(strip_.Holder(item).Name(), strip_.SubHub(item).Name(), [this, item] {
    Call(hooks_.on_anim_end);
    scene[item].SetInput(true);
  });
  dragged_ = item;
  out_of_slot_ = false;
  scene[item].SetInput(false).AnimateTo(host::Pair::Position, IN_HAND_LIFT, LIFT_TIME, host::Curve::EaseOut);
  CallOwnHandler(item, Event::DragStart);
}

// The name that a press on the item brought up belongs at the bar: carried off, the item takes it away with it.
void SlotDrag::Move(const std::string& item) {
  const host::Vec2 from_slot = cmn.engine.pointer.Position() - strip_.SubHub(item).StagePosition();
  if (!out_of_slot_ && std::hypot(from_slot.x, from_slot.y) > strip_.Layout().item_position_offset / 2) {
    out_of_slot_ = true;
    cmn.interface.PopupHide();
  }
  CallOwnHandler(item, Event::DragMove);
}

void SlotDrag::StopDrag(const std::string& item) {
  if (adopted_.at(item).flying_back) return;
  // The item comes down where the pointer is, even if a quick click has put it down before it caught up from the slot.
  const host::Object holder = strip_.Holder(item);
  cmn.engine.transporter.Stop(holder.Name());
  holder.SetPosition(cmn.engine.pointer.Position());
  scene[item].SetInput(false);
  CallOwnHandler(item, Event::Drop);  // A use that consumes the item releases it in here.

  const bool still_held = !std::exchange(dragged_, {}).empty();
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  if (still_held && scene[item].Exists()) FlyBack(item);
  const std::string next = std::exchange(take_after_drop_, {});
  if (const auto taken = adopted_.find(next);
      taken != adopted_.end() && next != item && !taken->second.flying_back && scene[next].Draggable()) {
    cmn.engine.pointer.StartDrag(next);
  }
}

// The pointer reports a release on the item that it holds only when the release has not carried it off: a click.
void SlotDrag::Click(const std::string& item) {
  if (dragged_ != item) return;
  cmn.engine.pointer.CancelDrag();
  cmn.engine.transporter.Stop(strip_.Holder(item).Name());
  dragged_.clear();
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  FlyBack(item);
  CallOwnHandler(item, Event::Press);
}

void SlotDrag::FlyBack(const std::string& item) {
  adopted_.at(item).flying_back = true;
  scene[item].AnimateTo(host::Pair::Position, {}, LIFT_TIME, host::Curve::EaseIn);
  Call(hooks_.on_fly_back);
  const auto arrive = [this, item] {
    Call(hooks_.on_anim_end);
    if (const auto adopted = adopted_.find(item); adopted != adopted_.end()) {
      adopted->second.flying_back = false;
      scene[item].SetInput(true);
    }
    Call(hooks_.on_back);
  };
  cmn.engine.transporter.CursorToSlot(strip_.Holder(item).Name(), strip_.SubHub(item).Name(),
                                      strip_.Layout().item_scale, arrive);
}

// The take hand says that the item can be taken up, as the things to take in a room say it; its own handler may say
// more.
void SlotDrag::Hover(const std::string& item, Event event, double scale) {
  if (dragged_.empty()) cmn.cursors.ShowCursor(event == Event::Enter ? CURSOR_GET : CURSOR_DEFAULT);
  if (!adopted_.contains(item)) return;  // The leave of an item that has left the bar under the pointer.
  strip_.Holder(item).AnimateTo(host::Pair::Scale, {scale, scale}, ITEM_MOUSE_OVER_ANIM_TIME, host::Curve::EaseInOut,
                                hooks_.on_anim_end);
  CallOwnHandler(item, event);
}

void SlotDrag::CallOwnHandler(const std::string& item, Event event) {
  // A copy, since the handler may release its item.
  const host::Callback handler = adopted_.at(item).own_handlers.at(event);
  Call(handler);
}

}  // namespace casebook
