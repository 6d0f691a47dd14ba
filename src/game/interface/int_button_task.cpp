/*
 * Keeps the task last given to Update and lets a press open or close the task dialog. Without a
 * task the button takes no input, so MouseDown can rely on task_.
 */
#include "game/interface/int_button_task.h"

#include <string>

#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_dialog_task.h"
#include "host/bridge.h"

namespace casebook {
namespace {

constexpr double SMALL_FONT = 16;
constexpr int ANALYTICS_TASK_OPENED = 18;

}  // namespace

void TaskButton::Init(double depth) {
  Hang(depth, "obj_int_inventory_task");
  scene["obj_int_button_task"].OnPress([this] { MouseDown(); });
  if (cmn.port.HasLongTexts()) scene["txt_int_button_task"].SetFontSize(SMALL_FONT);
}

void TaskButton::Update(bool has_task, const std::string& task) {
  task_ = task;
  Root().SetInput(has_task);
}

void TaskButton::MouseDown() {
  const TaskDialog* dialog = cmn.interface.Find<TaskDialog>();
  // A second press closes the dialog, and it returns before the analytics call, so that openings
  // alone are counted.
  if (dialog && dialog->IsShown()) return cmn.interface.DialogTaskHide();
  if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_TASK_OPENED);
  cmn.interface.DialogTaskShow(task_, TaskState::Current);
}

}  // namespace casebook
