// The hover glow: the hand cursor, and a picture that fades in and out from wherever it stands.
// Scene files bind the plain one as enter="GlowEnter(spr_x_focus)" leave="GlowLeave(spr_x_focus)".
#pragma once

#include <string>

#include "game/framework/hub.h"
#include "game/rules/cursors.h"
#include "host/object.h"

namespace casebook {

inline constexpr double MOUSE_OVER_ANIM_TIME = 0.3;

struct GlowStyle {
  double time = MOUSE_OVER_ANIM_TIME;  // Of a full fade.
  host::Curve enter = host::Curve::Linear;
  host::Curve leave = host::Curve::Linear;
  Cursor cursor = CURSOR_HAND;
};
inline constexpr GlowStyle EASED_GLOW{.enter = host::Curve::EaseOut, .leave = host::Curve::EaseIn};

void GlowEnter(Hub& cmn, const std::string& glow, GlowStyle style = {});
void GlowLeave(Hub& cmn, const std::string& glow, GlowStyle style = {});

// Makes those two the button's hover handlers. Without a `glow`, "obj_x" lights "spr_x_focus".
void BindGlow(Hub& cmn, const std::string& button, const std::string& glow = {}, GlowStyle style = {});
// For what has no glow: only the cursor changes, in every game mode.
void BindCursor(Hub& cmn, const std::string& object, Cursor cursor);

}  // namespace casebook
