#include "game/framework/mod_room.h"

#include <utility>

#include "game/dialogs/menu_flow.h"
#include "game/dialogs/profile_keeper.h"
#include "game/framework/console_messages.h"
#include "game/framework/event_queue.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hints.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/messages.h"

namespace casebook {
namespace {

const std::string BLACK_NAME = "spr_room_black_screen";
constexpr host::Vec2 BLACK_SCALE{21.3438, 12};  // Stretches its 64 by 64 over the wide stage.
constexpr double HALF_FADE_TIME = 0.5;

}  // namespace

void RoomSwitcher::Init() { scene.Load("assets/shared/mod_room"); }

void RoomSwitcher::GotoRoom(std::string room) {  // NOLINT(performance-unnecessary-value-param): handlers run meanwhile.
  if (!cmn.menu.is_inmenunow) {
    Record(room);
    cmn.events.CallRoomEventHandlers(room);
    // A handler may have asked for another room, but this switch is asked for later, and is where the player ends up.
    if (recorded_ != room) Record(room);
  }
  GotoRoomUnrecorded(room);
}

void RoomSwitcher::GotoRoomUnrecorded(const std::string& room) {
  cmn.engine.bus.Send(CheaterUpdateRoom{room});
  Switch(room);
}

std::string RoomSwitcher::OrCurrentName(const std::string& name) const {
  return name.empty() ? GetObjectName(current_) : name;
}

void RoomSwitcher::Define(const std::string& room) {
  if (scene[room].Exists()) scene[room].AttachTo(host::ROOM_HUB);
}

void RoomSwitcher::SetCurrentRoomActive(bool active) {
  if (!current_.empty()) scene[current_].SetActive(active);
}

void RoomSwitcher::SetCurrentRoomInput(bool input) {
  // A close-up that ends its closing during a switch must not wake the room that is being left.
  if (!current_.empty()) scene[current_].SetInput(input && !switching_);
}

void RoomSwitcher::BeforeNextShow(const std::string& room, host::Callback action) {
  awaited_room_ = room;
  before_open_ = std::move(action);
}

void RoomSwitcher::Record(const std::string& room) {
  recorded_ = room;
  cmn.ox_global.Common().currentroom = room;
}

void RoomSwitcher::Switch(const std::string& room) {
  cmn.modules.Build(room);
  cmn.interface.BBTHideStale();  // What was said here goes with the place.
  if (switching_) {
    next_ = room;
    return;
  }
  switching_ = true;
  target_ = room;
  PrepareFor(target_);

  scene[BLACK_NAME].AttachTo(host::LEVEL_LAYER).SetActive(true).SetVisible(true).SetAlpha(0);
  if (current_.empty()) return SwapAtFullBlack();
  Tell(current_, &Place::PreClose);
  scene[current_].SetInput(false).SetActive(false);
  FadeBlack(0, 1, [this] { SwapAtFullBlack(); });
}

void RoomSwitcher::PrepareFor(const std::string& room) {
  cmn.port.GrmLightOn(room);
  cmn.port.VideoResizeInRoom(room);
  cmn.engine.bus.Send(host::ZoomReset{});
  cmn.port.Scale(true, room);
  cmn.port.HidePopUp();

  cmn.hints.DeleteHintFx();
  // An offer of the way to a room stands no longer once the player leaves by another way, even into that room.
  if (cmn.hints.IsTeleportOffered()) cmn.interface.DialogHintHide();
  // A room that has a panorama gives the slider its input back.
  for (const char* slider : {"obj_int_slider_root", "obj_int_slider"}) {
    if (scene[slider].Exists()) scene[slider].SetInput(false);
  }
}

void RoomSwitcher::SwapAtFullBlack() {
  if (!current_.empty()) {
    Tell(current_, &Place::Close);
    scene[current_].AttachTo(host::ROOM_HUB).SetActive(true);
  }
  if (autosave_) cmn.profile.Save();

  current_ = target_;
  scene[current_].AttachTo(host::LEVEL_LAYER);
  if (current_ == awaited_room_) cmn.engine.Run(std::exchange(before_open_, {}));
  Tell(current_, &Place::PreOpen);
  scene[current_].SetInput(false).SetActive(false).SetVisible(true).SetAlpha(1);
  FadeBlack(1, 0, [this] { FinishSwitch(); });
}

void RoomSwitcher::FinishSwitch() {
  Tell(current_, &Place::Open);
  scene[current_].SetInput(true).SetActive(true);
  scene[BLACK_NAME].SetActive(false).SetVisible(false).SetAlpha(0).AttachTo(host::ROOM_HUB);

  switching_ = false;
  if (const auto next = std::exchange(next_, {})) return Switch(*next);
  // The room as it comes into view is what a card of the playthrough shows until the next save.
  if (autosave_) cmn.profile.KeepSmallFrame();
}

// An error in a room's own code is reported, and must not leave the player in front of a black screen.
void RoomSwitcher::Tell(const std::string& room, void (Place::*step)()) {
  cmn.engine.Run([&] { (cmn.modules[room].*step)(); });
}

void RoomSwitcher::FadeBlack(double from, double to, host::Callback on_end) {
  scene[BLACK_NAME].SetPosition(host::STAGE_CENTRE).SetScale(BLACK_SCALE).SetAlpha(from);
  scene[BLACK_NAME].AnimateTo(host::Property::Alpha, to, HALF_FADE_TIME, host::Curve::Linear, std::move(on_end));
}

}  // namespace casebook
