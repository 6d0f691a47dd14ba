/*
 * Raises an overlay at the host's pause message and fades it out at the end of the pause. On
 * devices it also halts the level, the sound, a running dialog video and the open dialogs, and
 * Hide wakes just what Show had put to sleep. In the editor both do nothing.
 */
#include "game/interface/int_pause.h"

#include "game/framework/port.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/sound.h"

namespace casebook {
namespace {

const std::string OVERLAY = "obj_int_pause_pause";
constexpr double FADE_TIME = 0.3;

}  // namespace

void PauseOverlay::Init(double depth) {
  Hang(depth);
  Subscribe<host::PauseOverlayShow>([this] { Show(); });
  Subscribe<host::PauseOverlayHide>([this] { Hide(); });
  if (cmn.port.inDevices()) {
    Subscribe<host::ApplicationPaused>([this] { Show(); });
    Subscribe<host::ApplicationResumed>([this] { Hide(); });
  }
}

void PauseOverlay::Show() {
  if (cmn.engine.platform.IsEditor()) return;
  // A fade from an earlier Hide may still run, and its end would switch the overlay off again.
  scene[OVERLAY].StopAnimation(host::Property::Alpha).SetEnabled(true).SetAlpha(1);
  if (!cmn.port.inDevices()) return;

  scene[OVERLAY].SetInput(false);
  PauseGame(true);
  for (const char* name : {"int_dialog_character", "int_dialog_story"}) {
    const host::Object dialog = scene[name];
    // Only active dialogs are noted, so Hide wakes none that was asleep before. A second Show in a
    // row finds them inactive and lists none twice.
    if (dialog.Exists() && dialog.Active()) frozen_dialogs_.push_back(dialog.SetActive(false).Name());
  }
}

void PauseOverlay::Hide() {
  if (cmn.engine.platform.IsEditor()) return;
  const host::Object overlay = scene[OVERLAY];
  Fade(
      overlay.SetAlpha(1), 0, FADE_TIME, [overlay] { overlay.SetEnabled(false); }, host::Curve::EaseInOut);
  if (!cmn.port.inDevices()) return;

  PauseGame(false);
  for (const std::string& dialog : frozen_dialogs_) scene[dialog].SetActive(true);
  frozen_dialogs_.clear();
}

void PauseOverlay::PauseGame(bool paused) {
  scene.SetLevelPaused(paused);
  cmn.engine.sound.SetAllPaused(paused);
  if (const std::string video = cmn.interface.GetDialogVideoActive(); !video.empty()) scene[video].SetPlaying(!paused);
}

}  // namespace casebook
