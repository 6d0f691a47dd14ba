/*
 * Lights a glow picture and shows the hand cursor while the pointer is over a button, and undoes
 * both when it leaves. BindGlow ties the two steps to a button's hover.
 */
#include "game/shared/interface/hover_glow.h"

#include <string>

#include "game/levels/common/cursors.h"
#include "game/shared/interface/fades.h"
#include "game/shared/names.h"

namespace casebook {

void GlowEnter(Hub& cmn, const std::string& glow, GlowStyle style) {
  cmn.cursors.ShowCursor(CURSOR_HAND);
  FadeByDistance(cmn.scene[glow], 1, style.time, {}, style.eased ? host::Curve::EaseOut : host::Curve::Linear);
}

void GlowLeave(Hub& cmn, const std::string& glow, GlowStyle style) {
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  FadeByDistance(cmn.scene[glow], 0, style.time, {}, style.eased ? host::Curve::EaseIn : host::Curve::Linear);
}

void BindGlow(Hub& cmn, const std::string& button, const std::string& glow, GlowStyle style) {
  const std::string picture = glow.empty() ? "spr_" + GetObjectName(button) + "_focus" : glow;
  // The handlers keep copies of the name and style but only a reference to the hub, which must
  // outlive them.
  cmn.scene[button].OnHover([=, &cmn] { GlowEnter(cmn, picture, style); },
                            [=, &cmn] { GlowLeave(cmn, picture, style); });
}

}  // namespace casebook
