#include "game/dialogs/play_choice_window.h"

#include "game/dialogs/dialogs.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/rules/cursors.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {
namespace {

constexpr double CARD_SPREAD = 220;
constexpr int ANALYTICS_PLAY = 6;

std::string CardPicture(ProgressType type, const CommonRecord& common) {
  // A playthrough that has not reached a room yet has no picture of its own.
  if (common.gamestart && !common.currentroom.empty()) {
    return "assets/levels/" + common.chapter + "/" + common.currentroom + "/miniback";
  }
  return "assets/levels/common/playchoice/playchoice_" + NameOf(type) + "_miniback";
}

}  // namespace

void PlayChoiceWindow::Open(const std::string&) {
  const ProgressByType& progress = cmn.ox_global.progress;
  const bool bonus = progress[ProgressType::Std].common.gamewin && cmn.engine.platform.IsCollectorsEdition();
  Picture("std").SetX(bonus ? -CARD_SPREAD : 0);
  Picture("ext").SetX(bonus ? CARD_SPREAD : 0).SetVisible(bonus).SetInput(bonus);

  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext}) {
    const CommonRecord& common = progress[type].common;
    const bool begun = common.gamestart || common.gamewin;
    Label(NameOf(type) + "_button_play")
        .SetTextId(begun ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
    Picture(NameOf(type) + "_miniback").SetRes(CardPicture(type, common));
  }
}

void PlayChoiceWindow::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button == "center") Close();
  if (button == "play") Play(ProgressTypeNamed(param).value());
  if (button == "reset") Reset(ProgressTypeNamed(param).value());
}

void PlayChoiceWindow::Play(ProgressType type) {
  const CommonRecord& common = cmn.ox_global.progress[type].common;
  if (common.gamewin && !common.gamestart) {
    cmn.dialog.DialogWindowShow("common", "finish" + NameOf(type), true);
    return;
  }
  Hide();
  cmn.ox_global.currentprogress = type;
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_PLAY);
  StartPlaythrough(type);
}

void PlayChoiceWindow::Reset(ProgressType type) {
  resetprogress = type;
  cmn.dialog.DialogWindowShow("common", "reset", true);
}

}  // namespace casebook
