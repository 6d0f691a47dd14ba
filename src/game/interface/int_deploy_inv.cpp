/*
 * Shows one item's view at a time, taking it from the chapter's store of views and putting it back
 * afterwards. The item's module is called around the two fades: PreOpen and Open, then PreClose
 * and Close. Each fade holds the input lock, and on_screen_ stays set until the fade-out has
 * ended, when the callbacks left with WhenClosed are run.
 */
#include "game/interface/int_deploy_inv.h"

#include <utility>

#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/fades.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/hover_glow.h"
#include "game/rules/items.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

constexpr double SHOW_ANIM_TIME = 0.5;
constexpr GlowStyle CLOSE_GLOW{0.5, EASED_GLOW.enter, EASED_GLOW.leave};
constexpr GlowStyle EXIT_GLOW{0.5, EASED_GLOW.enter, EASED_GLOW.leave, CURSOR_DOWN};
// The backing covers the whole screen, so it must lie under its equals: the bar and the info and reset buttons.
constexpr double BELOW_EQUALS = 0.5;

constexpr auto ROOT = "obj_int_deploy_inv_root";
constexpr auto BACKING = "spr_int_deploy_inv_back";
constexpr auto CLOSE_BUTTON = "spr_int_deploy_inv_close";
constexpr auto EXIT = "int_deploy_inv_exit";

}  // namespace

void DeployInv::Init(double depth) {
  Hang(depth - BELOW_EQUALS);
  for (const char* control : {BACKING, CLOSE_BUTTON, EXIT}) {
    scene[control].OnPress([this] { cmn.deploy.HideDeployInv(); });
  }
  BindGlow(cmn, CLOSE_BUTTON, {}, CLOSE_GLOW);
  BindGlow(cmn, EXIT, "int_deploy_inv_exit_focus", EXIT_GLOW);
}

void DeployInv::Show(const std::string& item) {
  // For "inv_lamp" the key is "lamp", which names the module and the puzzle "win_lamp", and the
  // view is "deploy_inv_lamp".
  key_ = GetObjectName(item);
  view_ = "deploy_" + item;
  scene[ROOT].SetActive(true).SetVisible(true).SetAlpha(0);
  scene[view_].AttachTo(BACKING).SetPosition({});
  // Called while the root is still at alpha 0, so the module can prepare the view unseen.
  cmn.modules[key_].PreOpen();
  cmn.items.Lock(true);
  on_screen_ = true;
  FadeRoot(0, 1, [this] { FinishShow(); });
}

void DeployInv::FinishShow() {
  cmn.items.Lock(false);
  cmn.modules[key_].Open();
  // Input is switched on only now, after Open, so the view's module is ready before the first
  // press.
  scene[ROOT].SetInput(true);
  scene[view_].SetInput(true).SetActive(true);
}

void DeployInv::Hide() {
  if (!on_screen_) return;
  cmn.modules[key_].PreClose();
  cmn.items.Lock(true);
  FadeRoot(1, 0, [this] { FinishHide(); });

  const ProgressRecord* puzzle = cmn.progress.Find("win_" + key_);
  // Only a puzzle that was started and not solved is still running and has to be hidden with the
  // view.
  if (puzzle != nullptr && puzzle->start && !puzzle->done) cmn.minigames.MiniGameHide(key_);
}

void DeployInv::FinishHide() {
  cmn.items.Lock(false);
  cmn.modules[key_].Close();
  on_screen_ = false;
  scene[ROOT].SetEnabled(false);
  // Emptying view_ makes GetCurrentName return an empty string while nothing is open.
  scene[std::exchange(view_, {})]
      .AttachTo(cmn.ox_global.Common().chapter + "_inv_deploy")
      .SetInput(false)
      .SetActive(false);
  // The list is taken out before the loop, so a callback may open another item and call WhenClosed
  // again without changing the list being walked.
  for (const host::Callback& then : std::exchange(waiting_, {})) then();
}

void DeployInv::WhenClosed(host::Callback then) {
  if (!on_screen_) return then();
  waiting_.push_back(std::move(then));
}

void DeployInv::FadeRoot(double from, double to, host::Callback on_end) {
  Fade(scene[ROOT].SetAlpha(from), to, SHOW_ANIM_TIME, std::move(on_end), host::Curve::EaseInOut);
}

double DeployInv::ExitTop() const {
  const host::Object exit = scene[EXIT];
  return exit.StagePosition().y - exit.DrawnSize().y / 2;
}

void DeployInv::PreviousLoc(const std::string& minigame, const std::string& room) {
  previous_loc_.try_emplace(minigame, room);
}

std::optional<std::string> DeployInv::CheckPreviousLoc(const std::string& minigame) const {
  const auto pair = previous_loc_.find(minigame);
  if (pair == previous_loc_.end()) return std::nullopt;
  return pair->second;
}

}  // namespace casebook
