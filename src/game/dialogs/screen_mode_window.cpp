/*
 * Words the notice by the kind of screen mode, fits its frame, and on closing lets the menu go on
 * to its check of the sound device.
 */
#include "game/dialogs/screen_mode_window.h"

#include "game/dialogs/menu_flow.h"
#include "game/hud/frame_grid.h"

namespace casebook {
namespace {

constexpr host::Vec2 FRAME_SIZE{568, 284};
// Two corners and the middle fill the frame exactly: 283 + 2 + 283 = 568 and 141 + 2 + 141 = 284.
constexpr GridSlices FRAME_SLICES{.corner = {283, 141}, .mid = {2, 2}};

}  // namespace

void ScreenModeWindow::Open(const std::string& kind) {
  scene["txt_dialog_togglescreen"].SetTextId(kind == "wide" ? "str_dialog_widescreen" : "str_dialog_fullscreen");
  FrameGridSet(scene, "dialog_togglescreen", FRAME_SIZE, FRAME_SLICES);
}

void ScreenModeWindow::ButtonMouseDown(const std::string& button, const std::string&) {
  if (button == "center") Close();
}

void ScreenModeWindow::Close() {
  Hide();
  // Outside the menu, or once the check has been made, closing starts nothing more.
  if (cmn.menu.is_inmenunow && !cmn.menu.is_sounddevicechecked()) cmn.menu.SoundDeviceCheck();
}

}  // namespace casebook
