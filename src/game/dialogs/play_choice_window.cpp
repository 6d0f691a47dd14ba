#include "game/dialogs/play_choice_window.h"

#include <algorithm>

#include "game/dialogs/dialogs.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/rules/cursors.h"
#include "host/assets.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/profiles.h"
#include "host/value.h"

namespace casebook {
namespace {

constexpr double CARD_SPREAD = 220;
constexpr double FRAME_WIDTH = 450;  // Round one card.
constexpr int ANALYTICS_PLAY = 6;

}  // namespace

std::string SmallFramesOf(ProgressType type) { return NameOf(type) + "-card"; }

std::string SmallFrameFile(Hub& cmn, ProgressType type, const std::string& room) {
  const bool plain = !room.empty() && std::ranges::all_of(room, [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
  });
  return plain ? cmn.engine.profiles.PictureFile(SmallFramesOf(type) + "-" + room) : std::string();
}

// The room as the player left it, else the room's own picture when that frame is missing or damaged.
std::string PlayChoiceWindow::CardPicture(ProgressType type) {
  const CommonRecord& common = cmn.ox_global.progress[type].common;
  // A playthrough that has not reached a room yet has no picture of its own.
  if (!common.gamestart || common.currentroom.empty()) {
    return "assets/levels/common/playchoice/playchoice_" + NameOf(type) + "_miniback";
  }
  const std::string frame = SmallFrameFile(cmn, type, common.currentroom);
  // Under a path of its own at each showing, so that the frame of an earlier showing is not drawn in its place.
  const std::string path = "kept/" + NameOf(type) + "-card@" + host::ToJson(cmn.engine.Now());
  if (!frame.empty() && cmn.engine.assets.DeclarePictureFile(path, frame)) return path;
  return "assets/levels/" + common.chapter + "/" + common.currentroom + "/miniback";
}

void PlayChoiceWindow::Open(const std::string&) {
  const ProgressByType& progress = cmn.ox_global.progress;
  // The bonus chapter opens once the story is won. A jump into it by the chapter keys leaves it under way before
  // then, and its card comes back to it all the same.
  const bool bonus_open = progress[ProgressType::Std].common.gamewin || progress[ProgressType::Ext].common.gamestart;
  const bool bonus = bonus_open && cmn.engine.platform.IsCollectorsEdition();
  Picture("std").SetX(bonus ? -CARD_SPREAD : 0);
  Picture("ext").SetX(bonus ? CARD_SPREAD : 0).SetVisible(bonus).SetInput(bonus);
  const host::Object frame = Picture("frame");
  frame.SetSize({FRAME_WIDTH + (bonus ? 2 * CARD_SPREAD : 0), frame.DrawnSize().y});

  for (const ProgressType type : {ProgressType::Std, ProgressType::Ext}) {
    const CommonRecord& common = progress[type].common;
    const bool begun = common.gamestart || common.gamewin;
    Label(NameOf(type) + "_button_play")
        .SetTextId(begun ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
    Picture(NameOf(type) + "_miniback").SetRes(CardPicture(type));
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
