#include "game/interface/int_button_skip.h"

#include "game/framework/messages.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/tutorial_control.h"

namespace casebook {

SkipButton::SkipButton(Hub& hub)
    : RechargingButton(hub, {.name = "skip",
                             .help = Help::Skip,
                             .custom_time = &CustomMode::skip_value,
                             .default_time = 60,
                             .cheat_key = 'S'}) {}

void SkipButton::MouseDown(bool ready) {
  cmn.port.skip_mg = true;
  cmn.engine.bus.Send(Event_ButtonSkip_Click{ready});
}

// The tutorial explains skipping in the story's first puzzle.
void SkipButton::OnReady() {
  if (cmn.ox_global.currentprogress != ProgressType::Std) return;
  const ProgressRecord* table = cmn.ox_global.Current().Find("win_table");
  if (!table || !table->start || table->done) return;
  // While the level starts there is no tutorial box yet, and the page would be used up unseen.
  if (!cmn.interface.HasWidget(InterfaceWidget::Tutorial)) return;
  if (!cmn.interface.IsTutorialActive()) cmn.tutorial.TutorialShow("tutorial_page_9");
}

}  // namespace casebook
