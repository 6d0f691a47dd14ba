/*
 * Clones a template frame into a close-up, fits it to the picture and reports presses on its close
 * button. Show names the clone after the close-up and must come before Construct, which looks the
 * parts up by that name. A press only sends an event on the bus; the frame does not close anything
 * itself.
 */
#include "game/interface/int_frame_subroom.h"

#include <string>

#include "game/framework/messages.h"
#include "game/hud/frame_grid.h"
#include "game/rules/cursors.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

constexpr GridSlices SLICES{.corner = {68, 68}};
constexpr host::Vec2 BORDER{80, 70};
constexpr double OVER_DEPTH = 100;
constexpr double UNDER_DEPTH = -5;
constexpr double BACKING_DEPTH = -10'000;

const std::string FRAME = "int_frame_subroom";
const std::string BACKING = "obj_int_frame_subroom_backing";
const std::string GLOW = "spr_int_frame_subroom_button_focus";
const std::string PICTURES = "assets/interface/resources/frame_subroom/";

}  // namespace

void SubroomFrame::Init(double depth) {
  Hang(depth);
  scene["obj_int_frame_subroom_button"]
      .OnPress([this] { ButtonCloseClick(); })
      .OnHover([this] { HoverCloseButton(true); }, [this] { HoverCloseButton(false); });
  scene["obj_subroom_exit"].OnPress([this] { ButtonCloseClick(); });
  BindCursor(cmn, "obj_subroom_exit", CURSOR_DOWN);
}

void SubroomFrame::Show(const std::string& close_up, FrameKind kind) {
  close_up_ = close_up;
  // Runs after the name is set, so it removes a frame left from an earlier Show of this same
  // close-up and leaves those of others alone.
  Hide();
  const bool framed = kind != FrameKind::NotFrame;
  Root()
      .Clone("_" + close_up)
      .AttachTo(close_up)
      .SetEnabled(true)
      .SetPosition({})
      .SetDepth(kind == FrameKind::UnderFrame ? UNDER_DEPTH : OVER_DEPTH);
  // Without a frame the border is hidden and the backing takes no presses, but the close button
  // stays, with a glow picture of its own.
  Cloned("grd_" + FRAME).SetVisible(framed);
  Cloned(GLOW).SetRes(PICTURES + (framed ? "button_focus" : "button2_focus"));
  // A frame that lies over the picture would take the presses meant for it, so its area goes behind everything.
  Cloned(BACKING).AttachTo(close_up).SetDepth(BACKING_DEPTH).SetInput(framed);
}

void SubroomFrame::Construct(host::Vec2 picture_size, std::optional<host::Vec2> button_position) {
  const host::Vec2 size = picture_size + BORDER;
  Cloned(BACKING).SetInputRect(host::Rect::Centred(FrameGridSet(scene, Cloned(FRAME).Name(), size, SLICES)));
  // A picture of 600 by 400 makes a frame of 680 by 470, so the button goes by default to (340,
  // -235), the upper right corner as seen from the middle.
  Cloned("pnt_" + FRAME + "_rgt_top").SetPosition(button_position.value_or(host::Vec2{size.x / 2, -size.y / 2}));
}

void SubroomFrame::Hide() {
  // The backing is deleted on its own because Show has moved it out of the frame to the close-up.
  for (const host::Object& object : {Cloned(FRAME), Cloned(BACKING)}) {
    if (object.Exists()) object.Delete();
  }
}

void SubroomFrame::ButtonCloseClick() {
  if (!blocked_) cmn.engine.bus.Send(Event_FrameSubroom_Click{});
}

void SubroomFrame::HoverCloseButton(bool over) {
  // The name is kept from the entering, so the leaving dims the same glow even if another close-up
  // is current by then.
  if (over) hovered_glow_ = GLOW + "_" + cmn.subroom.GetCurrentSubRoom();
  if (!scene[hovered_glow_].Exists()) return cmn.cursors.ShowCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
  (over ? GlowEnter : GlowLeave)(cmn, hovered_glow_, EASED_GLOW);
}

}  // namespace casebook
