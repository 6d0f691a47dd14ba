/*
 * Adapts the game to its platform: it picks the text language, blocks taps for a time, enlarges
 * videos, makes item tooltips answer to a press, blinks gate highlights and switches zoom. Init
 * loads the scene that holds the tap blocker and the pop-up timer, so it comes before the calls
 * that use them. ShowPopUp, its timer and HidePopUp share active_popup, while lit_gates_ carries
 * what GrmEventLightOn lit over to later GrmLightOn calls.
 */
#include "game/framework/port.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/port_tables.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/gates.h"
#include "host/bridge.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/pointer.h"
#include "host/random.h"

namespace casebook {
namespace {

using host::Event;

constexpr std::string_view LANGUAGES[] = {"en", "ja", "ru", "de", "fr"};

const std::string TAP_BLOCKER = "obj_port_tap_down";
const std::string POPUP_TIMER = "tmr_port_show_popup";
constexpr double POPUP_TIME = 2;
constexpr double SHORTEST_BLINK = 1.5;

const std::string BOTTOM_BAR = "spr_bottom_background_ui";
constexpr host::Vec2 BOTTOM_BAR_POSITION{512, 765.28};
constexpr double BOTTOM_BAR_DEPTH = 8;

// Once doubled, a video no longer has the scale that it is listed with.
bool IsAtHalfSize(const HalfSizeVideo& listed, double scale) {
  // Doubling takes 1.3 to 2.6 and 1 to 2, both outside these tests, so a second call leaves the
  // video alone.
  return listed.full_screen ? scale >= 1.3 && scale < 1.4 : scale == 1;
}

}  // namespace

void Port::Init() {
  scene.Load("assets/shared/port");
  scene[TAP_BLOCKER].AttachTo(host::LEVEL_LAYER);
  scene[POPUP_TIMER].AttachTo(host::LEVEL_LAYER);
}

bool Port::inDevices() const {
  const std::string& platform = cmn.engine.platform.Name();
  return platform == "ios" || platform == "android";
}

std::string Port::ios_lang() const {
  if (cmn.engine.platform.Name() == "pc") return "fr";
  const std::string language = inDevices() ? cmn.engine.bridge.Language() : "en";
  // A language outside the list, such as "es", falls back to "en".
  return std::ranges::count(LANGUAGES, language) > 0 ? language : "en";
}

bool Port::HasLongTexts() const {
  const std::string language = ios_lang();
  return language == "ru" || language == "fr" || language == "de";
}

void Port::TapDownTimer(double time, host::Callback action) {
  std::string timer;
  do {
    // The name is drawn again until it is free, so overlapping calls do not share a timer.
    timer = "port_call_func_timer_" + std::to_string(cmn.engine.random.Between(10, 9000));
  } while (scene[timer].Exists());

  scene[TAP_BLOCKER].SetInput(true);
  scene.Create(host::Kind::Timer, timer, host::LEVEL_LAYER).StartTimer(time, [this, timer, action = std::move(action)] {
    // The blocker comes off before the action runs, so an action that blocks taps again keeps its
    // block. This timer still exists then, so the new one gets another name and the delete below
    // misses it.
    TapDownEnd();
    if (action) action();
    scene[timer].Delete();
  });
}

void Port::TapDownEnd() { scene[TAP_BLOCKER].SetInput(false); }

void Port::VideoResizeInRoom(const std::string& place) {
  const std::string key = place.ends_with("_inv") ? place : GetObjectName(place);
  for (const HalfSizeVideo& listed : HalfSizeVideos()) {
    if (listed.place != key) continue;
    const host::Object video = scene[std::string(listed.video)];
    if (video.Exists() && IsAtHalfSize(listed, video.Scale().x)) {
      // Scale times offset stays the same: scale 1 with offset 40 becomes scale 2 with offset 20.
      video.SetScale(video.Scale() * 2).SetOffset(video.Offset() * 0.5);
    }
  }
}

void Port::InventoryPopupInit(const std::string& hub) {
  for (const std::string& name : scene[hub].Children()) {
    const host::Object item = scene[name];
    // Both handlers are fetched before they are replaced; clearing the hover first would leave no
    // tooltip to show.
    item.OnPress([show_tooltip = item.Handler(Event::Enter), press = item.Handler(Event::Press)] {
      if (show_tooltip) show_tooltip();
      if (press) press();
    });
    item.OnHover({}, {});
  }
}

void Port::ShowPopUp() {
  active_popup = true;
  scene[POPUP_TIMER].StartTimer(POPUP_TIME, [this] {
    active_popup = false;
    cmn.interface.PopupHide();
  });
}

// Only the countdown stops: active_popup stays true, so HidePopUp can still close the pop-up.
void Port::HoldPopUp() { scene[POPUP_TIMER].SetPlaying(false); }

void Port::HidePopUp() {
  if (std::exchange(active_popup, false)) cmn.interface.PopupHide();
}

void Port::GrmLightOn(const std::string& place) {
  for (const GateLight& light : GetCurListGates(cmn.ox_global.Common().chapter)) {
    if (light.place != place) continue;
    // A gate counts as lit by its table entry or by an earlier event.
    if (light.lit || lit_gates_.contains(light.Highlight())) {
      scene[light.Highlight()].SetActive(true).SetVisible(true);
      Blink(light.Highlight());
    }
    // Their hover would stop the blink and show a pop-up, but a gate's cursor is all that says where it leads.
    cmn.gates.Quieten(light.Gate());
  }
}

void Port::GrmEventLightOn(const std::string& highlight) {
  const auto lights = GetCurListGates(cmn.ox_global.Common().chapter);
  // A highlight that the current chapter does not list is ignored, and not remembered either.
  if (std::ranges::find(lights, highlight, &GateLight::Highlight) == lights.end()) return;
  lit_gates_.insert(highlight);
  Blink(highlight);
}

// Each highlight draws its own pace, so that those of one room blink out of step.
void Port::Blink(const std::string& highlight) {
  // With d at 2, the highlight brightens for 1 second, holds until 2, fades until 3 and stays dark
  // until 3.6, then loops.
  const double d = SHORTEST_BLINK + cmn.engine.random.Fraction();
  constexpr host::Curve LINEAR = host::Curve::Linear;
  scene[highlight].OnHover({}, {}).Animate(
      host::Property::Alpha,
      {{0, LINEAR, 0}, {d / 2, LINEAR, 1}, {d, LINEAR, 1}, {1.5 * d, LINEAR, 0}, {1.8 * d, LINEAR, 0}}, {},
      {.loop = true});
}

void Port::fixUI() {
  const bool notched = cmn.engine.platform.Name() == "ios" && cmn.engine.bridge.DeviceModel() == "iPhone X";
  // The existence check keeps repeated calls from adding a second bar.
  if (!notched || scene[BOTTOM_BAR].Exists()) return;
  scene.Create(host::Kind::Picture, BOTTOM_BAR, host::INTERFACE_LAYER)
      .SetRes("assets/interface/resources/bottom_background")
      .SetPosition(BOTTOM_BAR_POSITION)
      .SetDepth(BOTTOM_BAR_DEPTH)
      .SetInput(false);
}

void Port::Scale(bool allow, const std::string& room) {
  // An empty room means the recorded one. Any prefix but "ho" turns zoom and multi-touch off, even
  // when allow is true.
  const bool zoom = allow && GetObjectPrefix(room.empty() ? cmn.room.GetRecordedRoom() : room) == "ho";
  cmn.engine.bus.Send(host::ZoomControl{zoom});
  cmn.engine.pointer.SetMultiTouch(zoom);
}

}  // namespace casebook
