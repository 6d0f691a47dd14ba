#include "game/framework/mod_subroom.h"

#include <algorithm>
#include <utility>

#include "game/framework/console_messages.h"
#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/hints.h"
#include "game/rules/items.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using host::Curve;
using host::Pair;
using host::Property;

const std::string BLACK = "spr_subroom_black_screen";
const std::string UNDERLAY = "obj_subroom_subroom";  // Holds the exit area, just below the top close-up.
// Controls that are out of reach while a close-up is open, in the levels that have them.
const std::string SLIDER_CHECK = "obj_int_slider_check_zz";
const std::string HALL_EXIT = "spr_hall_exit_button";

constexpr host::Vec2 RESTING_POINT{512, 360};
constexpr double DIMMING = 0.8;
constexpr double ZOOM_TIME = 0.5;
constexpr double OVERSHOOT = 1.1;
constexpr double OVERSHOOT_TIME = 0.1;  // Between the overshoot and the full size.

std::string ZoomTimer(const std::string& close_up) { return "tmr_subroom_" + close_up; }

void SetInputIfPresent(const host::Object& object, bool input) {
  if (object.Exists()) object.SetInput(input);
}

}  // namespace

const std::string SubroomStack::LAYER = "subroom";

FrameKind FrameKindNamed(const std::string& name) {
  if (name == "under_frame") return FrameKind::UnderFrame;
  return name == "not_frame" ? FrameKind::NotFrame : FrameKind::OverFrame;
}

void SubroomStack::Init() {
  scene.Load("assets/shared/mod_subroom");
  scene[LAYER].AttachTo(host::LEVEL_LAYER);
}

CloseUpTable& SubroomStack::Define(const std::string& close_up) { return cmn.modules.DefineCloseUp(close_up); }

void SubroomStack::GotoSubRoom(const std::string& close_up, const SubRoomLook& look) {
  if (std::ranges::count(list_zz_, close_up) > 0) return;
  // The frames form a stack too, so whatever still zooms out has to be gone before the next one is built.
  while (!shown_.empty() && shown_.back().closing) FinishClosing(shown_.back().name);

  list_zz_.push_back(close_up);
  cmn.engine.bus.Send(CheaterUpdateSubroom{close_up});
  cmn.engine.bus.Send(host::ZoomReset{});
  AdaptToTouch(false);
  cmn.events.CallRoomEventHandlers(close_up);

  // What lay over the room goes as the close-up comes: an opened item, the hint's glow, a task note left up and a
  // counter that told of a find.
  cmn.deploy.HideDeployInv();
  cmn.interface.DialogTaskHide();
  cmn.interface.CountersGiveWayToACloseUp();
  SetInputIfPresent(scene[SLIDER_CHECK], false);
  cmn.hints.DeleteHintFx();
  Open(close_up, look);
  SetInputIfPresent(scene[HALL_EXIT], false);
}

void SubroomStack::CloseSubRoom() {
  SetInputIfPresent(scene[HALL_EXIT], true);
  SetInputIfPresent(scene[SLIDER_CHECK], true);
  AdaptToTouch(true);
  if (list_zz_.empty()) return;

  const std::string top = list_zz_.back();
  cmn.interface.BBTHideStale();  // What was said in the close-up goes with it.
  Close(top, list_zz_.size() == 1);
  std::erase(list_zz_, top);
}

void SubroomStack::LeaveSubRoom() {
  if (IsInSubRoom()) cmn.interface.BBTHide();
  CloseSubRoom();
}

void SubroomStack::CloseSubRoomAll() {
  SetInputIfPresent(scene[SLIDER_CHECK], true);
  const std::vector<std::string> top_down(list_zz_.rbegin(), list_zz_.rend());
  for (const std::string& close_up : top_down) Close(close_up, close_up == top_down.front());
  list_zz_.clear();
}

bool SubroomStack::IsAnim() const {
  return finishing_ > 0 ||
         std::ranges::any_of(shown_, [](const Shown& close_up) { return !close_up.opened || close_up.closing; });
}

std::string SubroomStack::PlaceInFront() const {
  return IsInSubRoom() ? GetCurrentSubRoom() : cmn.room.GetCurrentRoom();
}

bool SubroomStack::ApplyObj(const std::string& object, const std::string& target) const {
  return scene[object].DroppedOn(target, PlaceInFront());
}

void SubroomStack::Open(const std::string& close_up, const SubRoomLook& look) {
  shown_.push_back({close_up, look.from.value_or(cmn.engine.pointer.Position()), look.to.value_or(RESTING_POINT)});
  const auto depth = static_cast<double>(shown_.size());

  cmn.room.SetCurrentRoomActive(false);
  cmn.room.SetCurrentRoomInput(false);
  scene[LAYER].SetEnabled(true);
  scene[BLACK].AttachTo(LAYER);
  scene[UNDERLAY].SetDepth(depth);
  const host::Object view = scene[close_up];
  view.SetDepth(depth).SetInput(false).AttachTo(LAYER);

  ZoomIn(shown_.back());
  view.SetInputRect(host::Rect::Centred(view.DrawnSize()));
  cmn.interface.ShowFrameSubroom(close_up, look.frame);
  Tell(close_up, &Place::PreOpen);
  cmn.interface.ConstructFrameSubroom(view.DrawnSize(), look.button);
  scene.Bake(close_up, true);
}

void SubroomStack::ZoomIn(Shown& close_up) {
  scene[close_up.name]
      .Animate(Property::Alpha, {{0, Curve::Linear, 0}, {ZOOM_TIME, Curve::EaseIn, 1}})
      .Animate(Pair::Position, {{0, Curve::Linear, close_up.from}, {ZOOM_TIME, Curve::EaseIn, close_up.to}})
      .Animate(Pair::Scale, {{0, Curve::Linear, {0, 0}},
                             {ZOOM_TIME - OVERSHOOT_TIME, Curve::EaseInOut, {OVERSHOOT, OVERSHOOT}},
                             {ZOOM_TIME, Curve::EaseInOut, {1, 1}}});
  scene[BLACK].AnimateTo(Property::Alpha, DIMMING, ZOOM_TIME);
  LockForZoom(close_up, [this, name = close_up.name] { FinishOpening(name); });
}

void SubroomStack::FinishOpening(const std::string& close_up) {
  scene[ZoomTimer(close_up)].Delete();
  UnlockAfterZoom(close_up);
  scene.Bake(close_up, false);
  scene[close_up].SetInput(true);
  Tell(close_up, &Place::Open);
  if (Shown* shown = FindShown(close_up)) shown->opened = true;
}

void SubroomStack::Close(const std::string& close_up, bool lift_dimming) {
  Shown* shown = FindShown(close_up);
  if (!shown || shown->closing) return;
  shown->closing = true;
  scene[close_up].SetInput(false);
  Tell(close_up, &Place::PreClose);

  shown = FindShown(close_up);  // `PreClose` may have changed the stack.
  if (!shown) return;
  scene.Bake(close_up, true);
  ZoomOut(*shown, lift_dimming);
  // What was just taken in it flies off as it shrinks, rather than stay behind over the room.
  cmn.interface.InventoryTakeOffFlights();
}

void SubroomStack::ZoomOut(Shown& close_up, bool lift_dimming) {
  scene[close_up.name]
      .Animate(Property::Alpha, {{0, Curve::Linear, 1}, {ZOOM_TIME, Curve::Linear, 0}})
      .Animate(Pair::Position, {{0, Curve::Linear, close_up.to}, {ZOOM_TIME, Curve::Linear, close_up.from}})
      .Animate(Pair::Scale, {{0, Curve::Linear, {1, 1}},
                             {OVERSHOOT_TIME, Curve::EaseInOut, {OVERSHOOT, OVERSHOOT}},
                             {ZOOM_TIME, Curve::EaseInOut, {0, 0}}});
  if (lift_dimming) scene[BLACK].Animate(Property::Alpha, {{0, Curve::Linear, DIMMING}, {ZOOM_TIME, Curve::Linear, 0}});
  LockForZoom(close_up, [this, name = close_up.name] { FinishClosing(name); });
}

void SubroomStack::FinishClosing(std::string close_up) {  // NOLINT(performance-unnecessary-value-param): erased below.
  scene[ZoomTimer(close_up)].Delete();
  cmn.interface.HideFrameSubroom();
  UnlockAfterZoom(close_up);
  scene.Bake(close_up, false);
  // Off the stack first, since `Close` may open the next close-up; it still counts as zooming.
  std::erase_if(shown_, [&](const Shown& shown) { return shown.name == close_up; });
  ++finishing_;
  Tell(close_up, &Place::Close);
  --finishing_;
  if (FindShown(close_up)) return;

  scene[close_up].Detach();
  if (cmn.port.inDevices()) {
    scene.ReleaseGraphics(close_up);
    scene.ReleaseUnusedResources();
  }
  // Attached anew, so that it covers the close-up with which it shares its depth.
  scene[UNDERLAY].SetDepth(static_cast<double>(shown_.size()) - 1).Detach().AttachTo(LAYER);
  if (!shown_.empty()) return;

  scene[LAYER].SetEnabled(false);
  cmn.room.SetCurrentRoomActive(true);
  cmn.room.SetCurrentRoomInput(true);
  scene[BLACK].Detach();
}

// The zoom has a timer of its own, so that nothing a room does to the close-up can keep it from ending.
void SubroomStack::LockForZoom(Shown& close_up, host::Callback on_end) {
  close_up.lock = cmn.items.TakeLock();
  scene.Create(host::Kind::Timer, ZoomTimer(close_up.name), LAYER).StartTimer(ZOOM_TIME, std::move(on_end));
}

// A widget that closes the close-ups on its way in, as the portraits and the map do, takes the lock for an opening
// that outlasts the zoom-out: the lock is then the widget's to lift.
void SubroomStack::UnlockAfterZoom(const std::string& close_up) {
  const Shown* shown = FindShown(close_up);
  if (shown) {
    cmn.items.ReleaseLock(shown->lock);
  } else {
    cmn.items.Lock(false);
  }
}

void SubroomStack::Tell(const std::string& close_up, void (Place::*step)()) {
  cmn.engine.Run([&] { (cmn.modules[close_up].*step)(); });
}

void SubroomStack::AdaptToTouch(bool allow_zoom) {
  cmn.port.TapDown(ZOOM_TIME);
  cmn.port.Scale(allow_zoom);
  cmn.port.HidePopUp();
}

SubroomStack::Shown* SubroomStack::FindShown(const std::string& close_up) {
  const auto shown = std::ranges::find(shown_, close_up, &Shown::name);
  return shown == shown_.end() ? nullptr : &*shown;
}

}  // namespace casebook
