/*
 * Sizes the consent window to its text and handles its three buttons. The policy and terms buttons
 * leave the window open; only accepting records the consent, moves the intro on and closes it.
 */
#include "game/dialogs/consent_window.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/options_window.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/modules.h"
#include "game/framework/port.h"
#include "game/hud/frame_grid.h"
#include "host/bridge.h"
#include "host/engine.h"

namespace casebook {
namespace {

constexpr GridBounds FRAME_BOUNDS{.fixed = {1025, 0}, .border = {0, 150}, .min = {0, 260}, .max = {0, 768}};
constexpr GridSlices FRAME_SLICES{.corner = {210, 125}, .mid = {200, 200}};
constexpr double BUTTON_DROP = 20;

}  // namespace

void ConsentWindow::Open(const std::string&) {
  const host::Vec2 requested = GetParamsForGrid(FRAME_BOUNDS, scene["txt_dialog_gdpr"].DrawnSize());
  FrameGridSet(scene, "dialog_gdpr", requested, FRAME_SLICES);
  // Half the frame's height plus 20, so the buttons follow the lower edge: a frame 400 high puts
  // them at 220.
  scene["pnt_dialog_gdpr_bot"].SetY(requested.y / 2 + BUTTON_DROP);
}

void ConsentWindow::ButtonMouseDown(const std::string& button, const std::string&) {
  cmn.dialog.button_click_sound();
  if (button == "privacypolicy") cmn.dialog.options.PolicyDown();
  if (button == "termsofuse") cmn.dialog.options.TermsDown();
  if (button == "accept") Accept();
}

void ConsentWindow::Accept() {
  if (cmn.port.inDevices()) cmn.engine.bridge.SetConsent(true);
  // Without an intro module there is no step to take, and the window just closes.
  if (auto* intro = cmn.modules.FindAs<IntroRoom>(INTRO_ROOM)) intro->gdprAcceptNextStep();
  Close();
}

void ConsentWindow::Close() {
  Picture("back").SetAlpha(0);
  Hide();
}

}  // namespace casebook
