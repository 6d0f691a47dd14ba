/*
 * Fills the tab with the current hunt task's text, count and icons, then slides it in from its
 * start position and back there to hide it. The task name comes from the saved state at each Show,
 * while the count and the icons can also be refreshed alone for a task that the caller names.
 */
#include "game/interface/int_morph_secret.h"

#include <algorithm>

#include "game/framework/mod_room.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"

namespace casebook {
namespace {

constexpr double MOVE_ANIM_POS_X_BEG = -188;
constexpr double MOVE_ANIM_POS_X_END = 183;
constexpr double POS_X = -43;
constexpr double POS_Y = 560;
const std::string ICON_FOLDER = "assets/interface/resources/morph_secret/";

}  // namespace

void SecretCounter::Init(double depth) {
  Hang(depth);
  AnchorToEdge(Frame().Name(), Edge::Left, POS_X);
  Frame().SetY(POS_Y).SetVisible(false);
  Slider().SetX(MOVE_ANIM_POS_X_BEG);
}

void SecretCounter::Show() {
  const std::string task = cmn.ox_global.secret.curren_task;
  Frame().SetEnabled(true);
  SetTaskText(task);
  SetTaskCount(task);
  Part("spr", "_icon").SetRes(ICON_FOLDER + task);
  Part("spr", "_icon_off").SetRes(ICON_FOLDER + task + "_off");
  SlideInAnew(MOVE_ANIM_POS_X_BEG, MOVE_ANIM_POS_X_END);
  cmn.interface.UpdateAchievpanel();
}

void SecretCounter::Hide() {
  // Input goes first, so that the tab takes no press while it slides out.
  Frame().SetInput(false);
  SlideOut(MOVE_ANIM_POS_X_BEG);
}

void SecretCounter::SetTaskText(const std::string& task) { Part("txt", "_task").SetTextId("str_task_secret_" + task); }

void SecretCounter::SetTaskCount(const std::string& task) {
  const int taken = cmn.ox_global.secret.CountTaken(task);
  Part("txt", "_counter").SetText(std::to_string(taken) + " / " + std::to_string(SecretRecord::CountAll(task)));
}

void SecretCounter::UpdateTaskIcon(const std::string& task) {
  const std::string& room = cmn.room.GetCurrentRoom();
  // In a room outside the hunt the icons stay as they were.
  if (std::ranges::count(SECRET_ROOMS, room) == 0) return;
  // A false flag is a piece not yet taken: {true, false} keeps the bright icon, {true, true} or an
  // empty list gives the dimmed one.
  const bool any_left = std::ranges::count(cmn.ox_global.secret.Pieces(room, task), false) > 0;
  Part("spr", "_icon").SetAlpha(any_left ? 1 : 0);
  Part("spr", "_icon_off").SetAlpha(any_left ? 0 : 1);
}

}  // namespace casebook
