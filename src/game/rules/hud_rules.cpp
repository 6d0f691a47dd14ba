#include "game/rules/hud_rules.h"

#include "game/framework/log.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "game/hud/widget.h"
#include "game/rules/audio.h"
#include "game/rules/videos.h"

namespace casebook {
namespace {

using Id = InterfaceWidget;

constexpr double DIALOGUE_FADE_TIME = 0.3;

constexpr Id HIDDEN_BY_DIALOGUES[] = {Id::Inventory,     Id::BtnHint,         Id::BtnMap,        Id::BtnMenu,
                                      Id::BtnGuide,      Id::Achievements,    Id::Morph,         Id::Collectibles,
                                      Id::Collectibles2, Id::AllCollectibles, Id::ButtonPortrait};

// The standard edition has none of the last six.
constexpr Id HIDDEN_BY_BONUS_ROOMS[] = {
    Id::BtnMenu,   Id::BtnHint,         Id::BtnSkip,       Id::BtnInfo,      Id::BtnReset,     Id::Inventory,
    Id::TaskPanel, Id::BtnMap,          Id::DialogHo,      Id::ItemPanel,    Id::Popup,        Id::Window,
    Id::Map,       Id::DeployInv,       Id::DialogHint,    Id::Slider,       Id::DialogTask,   Id::ButtonPortrait,
    Id::BtnGuide,  Id::AllCollectibles, Id::Collectibles2, Id::Collectibles, Id::Achievements, Id::Morph};

}  // namespace

void HudRules::InterfaceSetVisible(bool visible) {
  for (const Id id : HIDDEN_BY_DIALOGUES) {
    const Widget* widget = cmn.interface.Find(id);
    if (!widget) continue;
    const host::Object root = widget->Root();
    root.SetInput(visible);
    if (visible) {
      root.StopAnimation(host::Property::Alpha).SetVisible(true).SetAlpha(1);
    } else {
      Fade(root, 0, DIALOGUE_FADE_TIME);
    }
  }
}

void HudRules::EnterRmWithoutInterface(const std::string& room) {
  // The overlay is no widget of the display but covers it, and its choice belongs to the room that is left.
  cmn.interface.PortraitPutAway();
  // The room that is left may hand the bar its input back as it goes, and the bar would take presses while it fades.
  cmn.room.GotoRoomUnrecorded(room);
  SetShown(false);
}

void HudRules::ExitRmWithoutInterface() { SetShown(true); }

void HudRules::ButtonGuide_Click() {
  cmn.audio.PlaySfx("aud_menu_click");
  cmn.videos.StopDialogTimer();
}

void HudRules::ButtonLock_Click() {
  cmn.ox_global.inventory_autohide = cmn.interface.InventoryAutoHideGet();
  cmn.audio.PlaySfx(cmn.ox_global.inventory_autohide ? "aud_lock" : "aud_unlock");
}

void HudRules::PanelNotification_Click(const std::string& type) {
  cmn.log.Debug("the notification panel is clicked: " + type);
}

void HudRules::SetShown(bool shown) {
  for (const Id id : HIDDEN_BY_BONUS_ROOMS) {
    cmn.interface.WidgetSetVisible(id, shown, true);
    cmn.interface.WidgetSetInput(id, shown);
  }
  if (GetObjectPrefix(cmn.room.GetRecordedRoom()) == "ho" && cmn.interface.HasWidget(Id::Inventory)) {
    scene["obj_int_inventory_impl_root"].SetVisible(shown).SetInput(shown);
  }
}

}  // namespace casebook
