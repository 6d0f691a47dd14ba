/*
 * Ties each widget id to the class behind it, through a table of ids, names and maker functions
 * that is fixed at compile time. Module builds a row from a class and a name, reading the id from
 * the class itself, and WidgetModuleOf looks the row up by that id. The table builds no widget:
 * one comes into being when a caller runs the row's make with its Hub. A new widget therefore
 * needs its header included here, an ID, a constructor that takes a Hub, and a row.
 */
#include "game/interface/mod_interface_impl.h"

#include <memory>
#include <stdexcept>
#include <string>

// Buttons, close-up frame and input lock.
#include "game/interface/int_button_guide.h"
#include "game/interface/int_button_hint.h"
#include "game/interface/int_button_info.h"
#include "game/interface/int_button_map.h"
#include "game/interface/int_button_menu.h"
#include "game/interface/int_button_portrait.h"
#include "game/interface/int_button_reset.h"
#include "game/interface/int_button_skip.h"
#include "game/interface/int_button_skull.h"
#include "game/interface/int_button_task.h"
#include "game/interface/int_dialog_hint.h"
#include "game/interface/int_dialog_portrait.h"
#include "game/interface/int_dialog_task.h"
#include "game/interface/int_frame_subroom.h"
#include "game/interface/int_lock.h"
#include "game/interface/int_portrait.h"
#include "game/interface/int_slider.h"

// Inventory and scene panels.
#include "game/interface/int_button_lock.h"
#include "game/interface/int_button_mini_ho.h"
#include "game/interface/int_deploy_inv.h"
#include "game/interface/int_dialog_ho.h"
#include "game/interface/int_effects.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_itempanel.h"
#include "game/interface/int_taskheader.h"
#include "game/interface/int_taskpanel.h"

// Story.
#include "game/interface/int_blackbartext.h"
#include "game/interface/int_dialog_character.h"
#include "game/interface/int_dialog_video.h"
#include "game/interface/int_popup.h"
#include "game/interface/int_tutorial.h"

// Windows and overlays.
#include "game/interface/int_dialog.h"
#include "game/interface/int_dialog_story.h"
#include "game/interface/int_panel_notification.h"
#include "game/interface/int_pause.h"
#include "game/interface/int_strategy_guide.h"
#include "game/interface/int_window.h"

// Map.
#include "game/interface/int_map.h"

// Collections and secret rooms.
#include "game/interface/counter_tabs.h"
#include "game/interface/int_achievements.h"
#include "game/interface/int_button_all_collectibles.h"
#include "game/interface/int_dialog_secret.h"
#include "game/interface/int_morph_secret.h"
#include "game/interface/int_taskpanel_secret.h"
#include "game/interface/int_timer_secret.h"

namespace casebook {
namespace {

// W must derive from Widget, carry a constant ID and be constructible from a Hub&. The classes
// shown with this table get that constructor by inheriting Widget's own.
template <class W>
constexpr WidgetModule Module(const char* name) {
  // The lambda captures nothing, so it converts to the plain function pointer that the row holds.
  // Its return type must be spelled out: left to deduction it would be a unique_ptr<W>, and a
  // function with that return type does not fit the pointer.
  return {W::ID, name, [](Hub& hub) -> std::unique_ptr<Widget> { return std::make_unique<W>(hub); }};
}

// The order of the rows only matters if two share an id, since the lookup takes the first. The
// compiler ties the id to the class but not the name: a misspelt name still compiles, and shows
// only when something looks for the object or scene file it stands for.
constexpr WidgetModule MODULES[] = {
    // Buttons, close-up frame and input lock.
    Module<GuideButton>("int_button_guide"),
    Module<HintButton>("int_button_hint"),
    Module<InfoButton>("int_button_info"),
    Module<MapButton>("int_button_map"),
    Module<MenuButton>("int_button_menu"),
    Module<PortraitButton>("int_button_portrait"),
    Module<ResetButton>("int_button_reset"),
    Module<SkipButton>("int_button_skip"),
    Module<SkullButton>("int_button_skull"),
    Module<TaskButton>("int_button_task"),
    Module<TeleportDialog>("int_dialog_hint"),
    Module<PortraitDialog>("int_dialog_portrait"),
    Module<TaskDialog>("int_dialog_task"),
    Module<SubroomFrame>("int_frame_subroom"),
    Module<InputLock>("int_lock"),
    Module<PortraitOverlay>("int_portrait"),
    Module<PanoramaSlider>("int_slider"),

    // Inventory and scene panels.
    Module<ButtonLock>("int_button_lock"),
    Module<ButtonMiniHo>("int_button_mini_ho"),
    Module<DeployInv>("int_deploy_inv"),
    Module<DialogHo>("int_dialog_ho"),
    Module<HintSparkles>("int_effects"),
    Module<Inventory>("int_inventory"),
    Module<ItemPanel>("int_itempanel"),
    Module<TaskHeader>("int_taskheader"),
    Module<TaskPanel>("int_taskpanel"),

    // Story.
    Module<NarrationBar>("int_blackbartext"),
    Module<CharacterDialog>("int_dialog_character"),
    Module<VideoDialog>("int_dialog_video"),
    Module<Popup>("int_popup"),
    Module<TutorialBox>("int_tutorial"),

    // Windows and overlays.
    Module<WindowStack>("int_window"),
    Module<MessageDialog>("int_dialog"),
    Module<StoryDialog>("int_dialog_story"),
    Module<StrategyGuide>("int_strategy_guide"),
    Module<PauseOverlay>("int_pause"),
    Module<NotificationPanel>("int_panel_notification"),

    // Map.
    Module<StoryMap>("int_map"),

    // Collections and secret rooms.
    Module<AchievementToast>("int_achievements"),
    Module<AllCollectiblesTab>("int_button_all_collectibles"),
    Module<CollectiblesTab>("int_button_collectibles"),
    Module<Collectibles2Tab>("int_button_collectibles2"),
    Module<MorphTab>("int_button_morph"),
    Module<SecretTaskCard>("int_dialog_secret"),
    Module<SecretCounter>("int_morph_secret"),
    Module<SecretPanel>("int_taskpanel_secret"),
    Module<SecretClock>("int_timer_secret"),
};

}  // namespace

// Goes through the rows until the id matches: InterfaceWidget::Window ends at the WindowStack row,
// whose name is "int_window" and whose make returns a new WindowStack. The reference points into
// the static table, so a caller may keep it.
const WidgetModule& WidgetModuleOf(InterfaceWidget id) {
  for (const WidgetModule& module : MODULES) {
    if (module.id == id) return module;
  }
  // Reached by an id that was added to the enum without a row in the table. Throwing spares
  // callers a test for a missing row; the message gives the id as its number in the enum.
  throw std::logic_error("widget " + std::to_string(static_cast<int>(id)) + " has no module");
}

}  // namespace casebook
