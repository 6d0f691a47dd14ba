/*
 * Tells the player a task and starts it once the card has been pressed away. ShowAnim pauses the
 * timer, halts the hint and pops the card in. A press runs HideAnim, which pops the card out and
 * sets the task's event going only when that has ended.
 */
#include "game/interface/int_dialog_secret.h"

#include <utility>

#include "game/framework/saved_state.h"
#include "game/hud/card_pop.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_button_hint.h"
#include "game/rules/audio.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"
#include "game/rules/secret_hunt.h"
#include "host/texts.h"

namespace casebook {
namespace {

const std::string CARD = "obj_int_dialog_secret_root";
const std::string CLICK_CATCHER = "obj_int_dialog_secret_impl_root";

}  // namespace

// The hint's recharge keeps to the hunt's clock, which stands while a task is being told.
void SecretTaskCard::StandHint(bool standing) {
  if (auto* hint = cmn.interface.Find<HintButton>()) hint->Stand(standing);
}

void SecretTaskCard::Init(double depth) {
  Hang(depth);
  for (const char* target : {"obj_int_dialog_secret_button", "obj_int_dialog_secret_focus", CLICK_CATCHER.c_str()}) {
    scene[target].OnPress([this] { HideAnim(); });
  }
}

void SecretTaskCard::ShowAnim(const std::string& task) {
  const host::Object text = scene["txt_int_dialog_secret_1"];
  // The line keeps its own text id and only gets the new task's words as its argument.
  text.SetTextId(text.TextId(), {cmn.engine.texts.Get("str_task_secret_" + task)});
  scene[CLICK_CATCHER].SetEnabled(true);
  scene["spr_int_dialog_secret_dialog"].SetRes("assets/interface/resources/dialog_secret/" + task);

  cmn.interface.SecretPauseTimer();
  StandHint(true);
  cmn.audio.PlaySfx("aud_new_task");
  cmn.items.Lock(true);
  cmn.interface.SecretCounterHide();
  PopCardIn(Root(), scene[CARD], [this, task] {
    // Set only when the card has come in, so a press during the opening finds it empty and
    // HideAnim returns.
    task_ = task;
    cmn.items.Lock(false);
  });
}

void SecretTaskCard::HideAnim() {
  if (task_.empty()) return;  // Anyone may lift the lock, so a press can come while the card moves.
  scene[CLICK_CATCHER].SetInput(false);
  cmn.items.Lock(true);
  // Emptied before the card moves, so a second press does nothing, while the callback keeps its
  // own copy of the name.
  PopCardOut(Root(), scene[CARD], [this, task = std::exchange(task_, {})] {
    cmn.items.Lock(false);
    StandHint(false);
    cmn.progress.SetEventStart(SecretEvent(task));
    cmn.ox_global.secret.game = false;
    cmn.secret.StartMorhpTask();
  });
}

}  // namespace casebook
