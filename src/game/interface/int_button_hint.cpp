/*
 * Configures the shared recharging button for hints and adds what happens on a press and on
 * recharge.
 */
#include "game/interface/int_button_hint.h"

#include "game/framework/messages.h"
#include "game/framework/port.h"
#include "game/rules/audio.h"
#include "game/rules/notes.h"
#include "host/bridge.h"
#include "host/messages.h"

namespace casebook {
namespace {

constexpr int ANALYTICS_HINT_PRESSED = 19;

}  // namespace

HintButton::HintButton(Hub& hub)
    : RechargingButton(hub, {.name = "hint",
                             .help = Help::Hint,
                             .custom_time = &CustomMode::hint_value,
                             .default_time = 30,
                             .cheat_key = 'H'}) {}

// The event is sent whether or not the button is ready, and the flag tells its handlers which. On
// devices the zoom reset is sent ahead of it.
void HintButton::MouseDown(bool ready) {
  cmn.notes.NoteScaleCloseFunc();
  if (cmn.port.inDevices()) {
    cmn.engine.bridge.Analytics(ANALYTICS_HINT_PRESSED);
    cmn.engine.bus.Send(host::ZoomReset{});
  }
  cmn.engine.bus.Send(Event_ButtonHint_Click{ready});
}

void HintButton::OnRecharged() {
  cmn.audio.PlaySfx("aud_hinton_sfx");
  scene["obj_int_button_hint"].SetAlpha(1);
}

}  // namespace casebook
