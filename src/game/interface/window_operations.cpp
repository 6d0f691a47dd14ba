/*
 * Opens and closes windows, dialogs, the notification panel, the strategy guide and the pause
 * overlay, and tells whether something covers the room. Each call finds its widget by type and
 * does nothing, or answers false, when it is absent. The story dialog also takes input from the
 * inventory while it is up, so its show and hide belong together.
 */
#include "game/hud/window_operations.h"

#include <functional>
#include <utility>

#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_blackbartext.h"
#include "game/interface/int_dialog.h"
#include "game/interface/int_dialog_character.h"
#include "game/interface/int_dialog_portrait.h"
#include "game/interface/int_dialog_story.h"
#include "game/interface/int_dialog_task.h"
#include "game/interface/int_panel_notification.h"
#include "game/interface/int_pause.h"
#include "game/interface/int_strategy_guide.h"
#include "game/interface/int_window.h"

namespace casebook {
namespace {

// std::invoke lets the test be either a member function of the widget, such as IsOnScreen, or a
// free function that takes it, such as RootVisible. A missing widget counts as not up.
template <class W, class Shown>
bool IsUp(const Interface& hud, Shown shown) {
  const W* widget = hud.Find<W>();
  return widget != nullptr && std::invoke(shown, *widget);
}

// These fade their root in and out, and leave it shown but transparent until their first showing.
bool RootVisible(const Widget& widget) { return widget.Root().Visible() && widget.Root().Alpha() > 0; }

}  // namespace

void WindowOperations::WindowShow(const std::string& window, const host::Callback& fill, host::Vec2 from,
                                  host::Vec2 to) {
  if (auto* stack = cmn.interface.Find<WindowStack>()) stack->Show(window, fill, from, to);
}

void WindowOperations::WindowHide(const std::string& window) {
  if (auto* stack = cmn.interface.Find<WindowStack>()) stack->Hide(window);
}

bool WindowOperations::IsAnyWindowShown() {
  const auto* stack = cmn.interface.Find<WindowStack>();
  return stack && !stack->IsEmpty();
}

bool WindowOperations::IsAnyOverlayShown() {
  const Interface& hud = cmn.interface;
  // An overlay counts here through its own term, so a new kind needs one added. The message, story
  // and character dialogs are judged by their root, the others by what they report themselves.
  return IsAnyWindowShown() || hud.IsInMap() || hud.IsTutorialActive() || !hud.GetDialogVideoActive().empty() ||
         !hud.GetCurrentInv().empty() || IsUp<NarrationBar>(hud, &NarrationBar::IsOnScreen) ||
         IsUp<NotificationPanel>(hud, &NotificationPanel::IsOnScreen) ||
         IsUp<TaskDialog>(hud, &TaskDialog::IsOnScreen) || IsUp<PortraitDialog>(hud, &PortraitDialog::IsUp) ||
         IsUp<MessageDialog>(hud, RootVisible) || IsUp<StoryDialog>(hud, RootVisible) ||
         IsUp<CharacterDialog>(hud, RootVisible);
}

bool WindowOperations::GetIntShown() {
  auto* stack = cmn.interface.Find<WindowStack>();
  return stack && stack->GetIntShown();
}

void WindowOperations::DialogShow(const std::string& text_id, host::Vec2 position, bool close_anywhere) {
  // Unlike DialogStoryShow, this leaves the inventory's input as it is.
  if (auto* dialog = cmn.interface.Find<MessageDialog>()) dialog->Show(text_id, position, close_anywhere);
}

void WindowOperations::DialogHide() {
  if (auto* dialog = cmn.interface.Find<MessageDialog>()) dialog->Hide();
}

void WindowOperations::DialogStoryShow(const std::string& picture, const std::string& text_id, host::Callback on_click,
                                       host::Callback on_skip, double skip_delay) {
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
  if (auto* story = cmn.interface.Find<StoryDialog>()) {
    // Show takes the text before the picture, the reverse of this method's own order. Both are
    // strings, so a swap would still compile.
    story->Show(text_id, picture, std::move(on_click), std::move(on_skip), skip_delay);
  }
}

void WindowOperations::DialogStoryHide() {
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
  if (auto* story = cmn.interface.Find<StoryDialog>()) story->Hide();
}

// Has to come before PanelNotificationShow, which does nothing until the panel exists. The depth
// is always given, so the default by order of adding is not used.
void WindowOperations::PanelNotificationAdd(double depth) { cmn.interface.WidgetAdd(NotificationPanel::ID, depth); }

void WindowOperations::PanelNotificationShow(const std::string& type, const NotificationData& data) {
  if (auto* panel = cmn.interface.Find<NotificationPanel>()) panel->Show(type, data);
}

void WindowOperations::PanelNotificationHide() {
  if (auto* panel = cmn.interface.Find<NotificationPanel>()) panel->Hide();
}

// A line said in the room would stand over the guide's pages.
void WindowOperations::StrategyGuideShow(std::optional<int> page) {
  if (auto* guide = cmn.interface.Find<StrategyGuide>()) {
    // The page asked for comes first, then the saved one, then the contents. With 12 saved, a call
    // without a page opens 12 and a call with 3 opens 3.
    guide->Show(page.value_or(cmn.ox_global.strategy_guide_page.value_or(GuideBook::CONTENTS_PAGE)));
    cmn.interface.BBTHide();
  }
}

void WindowOperations::PauseHide() {
  // Hides the overlay and nothing more: the interface's input is switched separately, by
  // InterfaceSetInput.
  if (auto* overlay = cmn.interface.Find<PauseOverlay>()) overlay->Hide();
}

}  // namespace casebook
