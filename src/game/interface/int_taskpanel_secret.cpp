/*
 * Shows the progress and badges of the hunt and answers presses on them with a narration line. The
 * handlers set in Init() read the saved record and the finished events at the time of the press,
 * so they need no refresh. The pictures do: they change only when UpdateProgressPanel() or
 * UpdateAchievpanel() is called.
 */
#include "game/interface/int_taskpanel_secret.h"

#include <algorithm>
#include <string>

#include "game/framework/saved_state.h"
#include "game/rules/narration.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

constexpr double SHOWN_Y = 714;
constexpr double HIDDEN_Y = 888;
constexpr double SLIDE_TIME = 0.6;
const std::string PICTURE = "spr_int_taskpanel_secret_";

}  // namespace

void SecretPanel::Init(double depth) {
  Hang(depth);
  for (const SecretBadge& badge : SECRET_BADGES) {
    const std::string key = badge.key;
    scene["obj_int_taskpanel_secret_clk_" + key].OnPress([this, key, flag = badge.flag] {
      const SecretRecord& hunt = cmn.ox_global.secret;
      // A badge that this hunt has lost says so, and how another hunt earns it.
      const bool lost = !(hunt.achiev.*flag) && !(hunt.achiev_temp.*flag);
      cmn.narration.ShowBbt((lost ? "bbt_secretroom_achiev_lost_" : "bbt_secretroom_achiev_info_") + key);
    });
  }
  for (std::size_t cell = 1; cell <= SECRET_TASKS.size(); ++cell) {
    scene["obj_int_taskpanel_secret_clk_task_" + std::to_string(cell)].OnPress(
        [this, cell] { SayTask(static_cast<int>(cell)); });
  }
}

void SecretPanel::SayTask(int cell) {
  // Cells count from 1 and the table from 0; at() throws for a cell outside it.
  const SecretTask& task = SECRET_TASKS.at(static_cast<std::size_t>(cell - 1));
  if (cmn.progress.IsEventDone(task.Event())) {
    cmn.narration.ShowBbt(std::string("bbt_secretroom_task_done_") + task.name);
    return;
  }
  const auto undone = [this](const SecretTask& one) { return !cmn.progress.IsEventDone(one.Event()); };
  // The current task is the first undone one in table order. This task is itself undone here, so
  // the search finds one. With the first two done, cell 3 is current and cell 4, if undone, comes
  // later.
  const bool current = &*std::ranges::find_if(SECRET_TASKS, undone) == &task;
  cmn.narration.ShowBbt(current ? std::string("bbt_secretroom_task_current_") + task.name
                                : std::string("bbt_secretroom_task_later"));
}

void SecretPanel::UpdateProgressPanel() {
  int cell = 0;
  for (const SecretTask& task : SECRET_TASKS) {
    ++cell;
    // Bars are only lit here; a task that isn't done leaves its bar as it was.
    if (cmn.progress.IsEventDone(task.Event())) scene[PICTURE + "progress_bar_" + std::to_string(cell)].SetAlpha(1);
  }
}

void SecretPanel::UpdateAchievpanel() {
  const SecretRecord& hunt = cmn.ox_global.secret;
  for (const SecretBadge& badge : SECRET_BADGES) {
    const bool earned = hunt.achiev.*badge.flag;
    // A badge is in one of three states. Earned shows the picture with its done and light parts,
    // still open shows the picture alone, and lost shows the off parts and the lost text instead.
    const bool lost = !earned && !(hunt.achiev_temp.*badge.flag);
    const std::string picture = PICTURE + badge.key;
    scene[picture].SetAlpha(lost ? 0 : 1);
    scene[picture + "_done"].SetAlpha(earned ? 1 : 0);
    scene[picture + "_light"].SetAlpha(earned ? 1 : 0);
    scene[picture + "_off"].SetAlpha(lost ? 1 : 0);
    scene[picture + "_off_mark"].SetAlpha(lost ? 1 : 0);
    scene["txt_int_taskpanel_secret_" + std::string(badge.key)].SetTextId(
        "str_int_taskpanel_secret_" + std::string(badge.key) + (lost ? "_lost" : ""));
  }
}

// The slide starts from the present height, so it can take over from an unfinished one.
void SecretPanel::ShowAnim() { Root().AnimateTo(host::Property::Y, SHOWN_Y, SLIDE_TIME, host::Curve::EaseOut); }
void SecretPanel::HideAnim() { Root().AnimateTo(host::Property::Y, HIDDEN_Y, SLIDE_TIME, host::Curve::EaseIn); }

}  // namespace casebook
