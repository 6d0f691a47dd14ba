#include "game/interface/int_popup.h"

#include <algorithm>
#include <utility>

#include "game/framework/port.h"
#include "game/hud/fades.h"
#include "game/hud/frame_grid.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_deploy_inv.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using enum host::Curve;

const std::string BODY = "obj_int_popup_impl";
const std::string DELAY_TIMER = "tmr_int_popup_show";

constexpr double SHOW_TIME = 0.35;
constexpr double ANIM_TIME = 0.2;
constexpr GridSlices SLICES{.corner = {30, 30}, .mid = {50, 20}};
constexpr host::Vec2 BORDER{20, 20};
constexpr double GAP = 20;  // From the pointer and from the screen's edges.
constexpr double POINTER_WIDTH = 32;
// The names of places and items come up above the inventory bar, where no finger hides them.
constexpr host::Vec2 NAME_POINT{512, 645};
// How far above an item close-up's way out its names stay: the way out hangs from the panel's bottom edge, and the
// panel's frame runs 10 above that edge, so a name settles inside the frame, level with its corners' ends, rather
// than over the frame's lines, and it does not read as one thing with the way out.
constexpr double EXIT_CLEARANCE = 22;
// How far right the way back, which every place has at the bottom left beside where names come up, takes presses.
constexpr double WAY_BACK_RIGHT = 360;

bool IsName(const std::string& text_id) {
  return text_id.find("inv_") != std::string::npos || text_id.find("pop_") != std::string::npos;
}

}  // namespace

void Popup::Init(double depth) {
  Hang(depth);
  scene[DELAY_TIMER].AttachTo(TOP_LAYER);
}

void Popup::Show(const std::string& text_id, std::vector<std::string> parameters) {
  // The name that is up stays until this one comes: its end would otherwise call off the one on its way.
  if (IsName(text_id)) cmn.port.HoldPopUp();
  scene[DELAY_TIMER].StartTimer(SHOW_TIME,
                                [this, text_id, parameters = std::move(parameters)] { ComeUp(text_id, parameters); });
}

void Popup::Hide() {
  scene[DELAY_TIMER].SetPlaying(false);
  if (std::exchange(hidden_, true)) return;
  const host::Object body = scene[BODY];
  body.AnimateTo(host::Pair::Scale, {0, 0}, ANIM_TIME, EaseOut);
  Fade(
      body, 0, ANIM_TIME, [body] { body.SetActive(false).SetVisible(false); }, EaseOut);
}

void Popup::ComeUp(const std::string& text_id, const std::vector<std::string>& parameters) {
  hidden_ = false;
  host::Vec2 start = cmn.engine.pointer.Position();
  if (IsName(text_id)) {
    start = NamePoint();
    cmn.port.ShowPopUp();  // Each name has its own two seconds.
  }
  const host::Vec2 size = scene["txt_int_popup"].SetTextId(text_id, parameters).DrawnSize() + BORDER;
  FrameGridSet(scene, "int_popup", size, SLICES);

  host::Vec2 place = PlaceFor(start, size);
  // A widget's own label may be wider than any place's name, as the portraits' one of all three agents: it keeps
  // right of the way back.
  if (text_id.starts_with("pop_int_")) place.x = std::max(place.x, WAY_BACK_RIGHT + GAP + size.x * 0.5);
  const host::Object body = scene[BODY];
  body.SetActive(true).SetVisible(true).SetPosition(start).SetScale(0).SetAlpha(0);
  body.AnimateTo(host::Pair::Position, place, ANIM_TIME, EaseIn)
      .AnimateTo(host::Pair::Scale, {1, 1}, ANIM_TIME, EaseIn);
  Fade(body, 1, ANIM_TIME, {}, EaseIn);
}

host::Vec2 Popup::NamePoint() const {
  const auto* close_up = cmn.interface.Find<DeployInv>();
  if (close_up == nullptr || !close_up->IsOnScreen()) return NAME_POINT;
  // An item close-up's way out lies where names come up: they come up just above it, in the panel's margin. The
  // label settles GAP above the point it grows from.
  return {NAME_POINT.x, close_up->ExitTop() - EXIT_CLEARANCE + GAP};
}

host::Vec2 Popup::PlaceFor(host::Vec2 start, host::Vec2 size) const {
  const double left = -WideOffset();
  const double right = host::STAGE_WIDTH + WideOffset();
  const host::Vec2 half = size * 0.5;
  if (start.y < size.y) {
    const double aside = start.x < left + size.x ? half.x + GAP + POINTER_WIDTH : -half.x - GAP;
    return start + host::Vec2{aside, half.y + GAP};
  }
  double x = start.x;
  if (start.x < left + half.x) x = left + half.x + GAP;
  if (start.x > right - half.x) x = right - half.x - GAP;
  return {x, start.y - half.y - GAP};
}

}  // namespace casebook
