#include "game/interface/int_dialog_task.h"

#include <string>
#include <utility>

#include "game/hud/fades.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/items.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 171;
constexpr double WIDE_X = 0;
constexpr double FADE_TIME = 0.5;

std::string HeaderId(TaskState state) {
  if (state == TaskState::New) return "str_dialog_task_header_new_task";
  return state == TaskState::Done ? "str_dialog_task_header_done_task" : "str_dialog_task_header_current_task";
}

}  // namespace

void TaskDialog::Init(double depth) {
  Hang(depth);
  AnchorByMode(Root().Name(), NARROW_X, WIDE_X);
  scene["obj_int_dialog_task"].OnPress([this] { Hide(); });
}

void TaskDialog::Show(const std::string& task, TaskState state, host::Callback on_closed) {
  cmn.deploy.HideDeployInv();
  scene["txt_int_dialog_task_header"].SetTextId(HeaderId(state));
  scene["txt_int_dialog_task_description"].SetTextId("str_dialog_task_" + task);
  on_closed_ = std::move(on_closed);
  FadeTo(true);
}

void TaskDialog::Hide() { FadeTo(false); }

void TaskDialog::FadeTo(bool shown) {
  cmn.items.Lock(true);
  Fade(scene["obj_int_dialog_task"].SetAlpha(shown ? 0 : 1), shown ? 1 : 0, FADE_TIME, [this, shown] {
    cmn.items.Lock(false);
    shown_ = shown;
    scene["obj_int_dialog_task_root"].SetInput(shown);
    if (!shown && on_closed_) std::exchange(on_closed_, {})();
  });
}

}  // namespace casebook
