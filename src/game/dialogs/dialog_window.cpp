#include "game/dialogs/dialog_window.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/framework/level_loader.h"
#include "game/framework/saved_state.h"

namespace casebook {

void DialogWindow::ButtonsSet(Buttons buttons) {
  scene[Stem("button_left")].SetEnabled(buttons.left);
  scene[Stem("button_center")].SetEnabled(buttons.center);
  scene[Stem("button_right")].SetEnabled(buttons.right);
}

void DialogWindow::Hide() { cmn.dialog.DialogWindowHide(name_); }

void DialogWindow::StartPlaythrough(ProgressType type) {
  CommonRecord& common = cmn.ox_global.progress[type].common;
  // A playthrough that begins anew gets its tasks from its own story: one that an earlier playthrough left unread is
  // not announced again, over the first chapter's film.
  if (!common.gamestart) cmn.ox_global.task_unread = false;
  common.gamestart = true;
  cmn.menu.is_inmenunow = false;
  cmn.level.LevelSwitch(common.chapter);
}

}  // namespace casebook
