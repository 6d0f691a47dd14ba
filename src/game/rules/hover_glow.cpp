/*
 * Pairs hover handlers that switch the cursor and, for a glow, fade its picture toward 1 on enter
 * and back toward 0 on leave.
 */
#include "game/rules/hover_glow.h"

#include <string>

#include "game/framework/names.h"
#include "game/hud/fades.h"

namespace casebook {

void GlowEnter(Hub& cmn, const std::string& glow, GlowStyle style) {
  cmn.cursors.ShowCursor(style.cursor);
  FadeByDistance(cmn.scene[glow], 1, style.time, {}, style.enter);
}

void GlowLeave(Hub& cmn, const std::string& glow, GlowStyle style) {
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  FadeByDistance(cmn.scene[glow], 0, style.time, {}, style.leave);
}

void BindGlow(Hub& cmn, const std::string& button, const std::string& glow, GlowStyle style) {
  const std::string picture = glow.empty() ? "spr_" + GetObjectName(button) + "_focus" : glow;
  // The handlers run after this call has returned, so they keep copies of the picture's name and
  // the style; the hub is held by reference and must outlive them.
  cmn.scene[button].OnHover([=, &cmn] { GlowEnter(cmn, picture, style); },
                            [=, &cmn] { GlowLeave(cmn, picture, style); });
}

void BindCursor(Hub& cmn, const std::string& object, Cursor cursor) {
  cmn.scene[object].OnHover([&cmn, cursor] { cmn.cursors.ShowCursor(cursor); },
                            [&cmn] { cmn.cursors.ShowCursor(CURSOR_DEFAULT); });
}

}  // namespace casebook
