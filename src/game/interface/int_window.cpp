/*
 * Keeps modal windows in a stack over a dimmed backdrop and animates each one in from a starting
 * point and back to it. Show pushes a window that is not on the stack yet and Hide takes one out
 * wherever it stands; both reshade the window next in line, so that the top one is the bright one.
 * Input is switched off when a move starts and is decided again by InputIfOnTop when it ends.
 * GetIntShown closes one thing per call: the top window or, with an empty stack, a panel of the
 * game.
 */
#include "game/interface/int_window.h"

#include <algorithm>
#include <utility>

#include "game/dialogs/dialog_window.h"
#include "game/dialogs/dialogs.h"
#include "game/framework/level.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_strategy_guide.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

using host::Curve;
using host::Pair;
using host::Property;

const std::string WINDOW_HUB = "int_window_hub";
const std::string BACKDROP = "spr_int_window_blackback";
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double BLACKBACK_ALPHA = 0.6;
constexpr double SHADE_RGB = 0.5;

// The three channels run over the same time, so the window stays a neutral grey all the way.
// on_end hangs on the blue one alone and so runs once.
void Shade(const host::Object& window, double from, double to, host::Callback on_end = {}) {
  window.SetColor({from, from, from})
      .AnimateTo(Property::Red, to, SHOW_ANIM_TIME)
      .AnimateTo(Property::Green, to, SHOW_ANIM_TIME)
      .AnimateTo(Property::Blue, to, SHOW_ANIM_TIME, Curve::Linear, std::move(on_end));
}

}  // namespace

void WindowStack::Init(double depth) { scene[WINDOW_HUB].AttachTo(ORIGIN_HUB).SetDepth(depth); }

void WindowStack::Show(const std::string& window, const host::Callback& fill, host::Vec2 from, host::Vec2 to) {
  // A window that is already up keeps its place and its animation, and only its content is filled
  // again.
  if (std::ranges::find(stack_, window, &Entry::window) == stack_.end()) Push(window, from, to);
  if (fill) fill();
}

void WindowStack::Push(const std::string& window, host::Vec2 from, host::Vec2 to) {
  if (stack_.empty()) {
    Fade(scene[BACKDROP].SetEnabled(true).AttachTo(WINDOW_HUB).SetAlpha(0), BLACKBACK_ALPHA, SHOW_ANIM_TIME);
  } else {
    // The window being covered loses its input at once, not when its shading ends.
    Shade(scene[stack_.back().window].SetInput(false), 1, SHADE_RGB);
  }
  // Taken from the top window before the push, not from the stack's size: with depths 1, 2 and 3
  // up and the middle one hidden, the next gets 4, where a count would give 3 a second time.
  const double depth = stack_.empty() ? 1 : scene[stack_.back().window].Depth() + 1;
  stack_.push_back({window, from});

  const host::Object shown = scene[window];
  Shade(shown, 1, 1);  // It may have left the stack while it was grey.
  shown.SetInput(false).AttachTo(WINDOW_HUB).SetDepth(depth).SetPosition(from).SetScale(0).SetAlpha(0);
  // The window stays invisible for the first 0.15 s of its growth and fades in over the second
  // half.
  shown.AnimateTo(Pair::Position, to, SHOW_ANIM_TIME, Curve::Linear, InputIfOnTop(window))
      .AnimateTo(Pair::Scale, {1, 1}, SHOW_ANIM_TIME)
      .Animate(Property::Alpha,
               {{0, Curve::EaseOut, 0}, {SHOW_ANIM_TIME / 2, Curve::EaseOut, 0}, {SHOW_ANIM_TIME, Curve::EaseOut, 1}});
}

void WindowStack::Hide(const std::string& window) {
  const auto entry = std::ranges::find(stack_, window, &Entry::window);
  if (entry == stack_.end()) return;
  const host::Object hidden = scene[window];
  // Both this and was_on_top are read before the erase, which leaves the iterator invalid.
  const host::Vec2 from = entry->from;
  const bool was_on_top = entry + 1 == stack_.end();
  stack_.erase(entry);

  // A window hidden from under others takes neither branch: the top one stays lit, and the
  // backdrop stays up.
  if (stack_.empty()) {
    const host::Object backdrop = scene[BACKDROP];
    Fade(backdrop.SetAlpha(BLACKBACK_ALPHA), 0, SHOW_ANIM_TIME, [backdrop] { backdrop.SetEnabled(false).Detach(); });
  } else if (was_on_top) {
    Shade(scene[stack_.back().window], SHADE_RGB, 1, InputIfOnTop(stack_.back().window));
  }

  hidden.SetInput(false).SetScale(1);
  hidden.AnimateTo(Pair::Position, from, SHOW_ANIM_TIME, Curve::Linear, [hidden] { hidden.Detach(); })
      .AnimateTo(Pair::Scale, {0, 0}, SHOW_ANIM_TIME)
      .Animate(Property::Alpha,
               {{0, Curve::EaseIn, 1}, {SHOW_ANIM_TIME / 2, Curve::EaseIn, 0}, {SHOW_ANIM_TIME, Curve::EaseIn, 0}});
}

// By the end of its animation, a window may have been covered or closed.
host::Callback WindowStack::InputIfOnTop(const std::string& window) {
  return [this, window] { scene[window].SetInput(!stack_.empty() && stack_.back().window == window); };
}

bool WindowStack::GetIntShown() {
  // Without a window and without a game's rooms there is nothing to close.
  if (stack_.empty()) return !cmn.game.rooms.empty() && CloseTopPanel();
  CloseTopWindow();
  // A dialog's Back may leave windows up, so the level's pause is lifted only once the stack is
  // empty.
  if (stack_.empty()) scene.SetLevelPaused(false);
  return true;
}

void WindowStack::CloseTopWindow() {
  const std::string window = stack_.back().window;
  const std::string& prefix = DialogWindow::OBJECT_PREFIX;
  // A dialog's window is named by the prefix and the dialog's own name, and its Back decides what
  // closing means. A window without the prefix, or whose dialog is not found, is simply hidden.
  if (DialogWindow* dialog = window.starts_with(prefix) ? cmn.dialog.Find(window.substr(prefix.size())) : nullptr) {
    dialog->Back();
  } else {
    Hide(window);
  }
}

// The order of the branches is the order of closing: one call closes the first panel found open,
// and the others wait for the next call. With none open, the tutorial gives the answer.
bool WindowStack::CloseTopPanel() {
  Interface& interface = cmn.interface;
  if (!interface.GetCurrentInv().empty()) {
    interface.DeployInvHide();
  } else if (auto* guide = interface.Find<StrategyGuide>(); guide && guide->isActive()) {
    guide->Hide();
  } else if (interface.IsInMap()) {
    if (auto* album = cmn.modules.FindAs<BonusRoom>(cmn.room.GetCurrentRoom())) {
      album->Hide();
    } else {
      interface.MapClose();
    }
  } else if (cmn.hints.IsTeleportOffered()) {
    interface.DialogHintHide();
  } else {
    return interface.GetTutorialActive();
  }
  return true;
}

}  // namespace casebook
