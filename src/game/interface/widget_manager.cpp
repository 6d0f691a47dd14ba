/*
 * Creates the interface's widgets, keeps them in a list and finds them by id to switch their input
 * and visibility. WidgetsAdd goes through WidgetAdd, which picks a depth, to CustomWidgetAdd,
 * which makes the widget, loads its scene and initialises it. Requests for an id that is not in
 * the list do nothing. Init creates the top layer under the interface's hub, so that hub must
 * exist by then.
 */
#include "game/hud/widget_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/hud/fades.h"
#include "game/hud/widget.h"
#include "game/interface/mod_interface_impl.h"
#include "game/rules/hover_glow.h"
#include "host/bridge.h"
#include "host/operations.h"
#include "host/platform.h"

namespace casebook {
namespace {

constexpr double TOP_LAYER_DEPTH = 665;
constexpr double WINDOW_DEPTH = 1'000'000;
constexpr double FADE_TIME = 0.6;
constexpr double IPHONE_X_SCALE = 0.96;
// As wide as the stage can be: the corner buttons stand outside its middle 1024.
constexpr host::Rect IPHONE_X_CLIP{(host::STAGE_WIDTH - host::WIDE_STAGE_WIDTH) / 2, 0, host::WIDE_STAGE_WIDTH,
                                   host::STAGE_HEIGHT};

double DefaultDepth(InterfaceWidget id, int widget_count) {
  // Other built-in widgets are layered in the order they are added: the first gets depth 1, the
  // second 2. Custom ones get 0 but still use up a number.
  if (id == InterfaceWidget::Window) return WINDOW_DEPTH;
  return IsCustomWidget(id) ? 0 : widget_count;
}

// The widgets along the edges make room for the phone's home bar.
void FitToIPhoneX(InterfaceWidget id, const host::Object& root) {
  // The listed widgets down to MiniHO get both the clip and the scale, the two portrait ones just
  // the scale. The height is set to 0.96 outright, not multiplied, and the width is kept.
  switch (id) {
    using enum InterfaceWidget;
    case Inventory:
    case TaskPanel:
    case TaskHeader:
    case ItemPanel:
    case BtnHint:
    case BtnSkip:
    case BtnInfo:
    case BtnReset:
    case BtnGuide:
    case BtnMap:
    case BtnMenu:
    case PanelNotification:
    case Lock:
    case Achievements:
    case AllCollectibles:
    case Collectibles:
    case Collectibles2:
    case Morph:
    case MiniHO: root.SetClip(IPHONE_X_CLIP); [[fallthrough]];
    case ButtonPortrait:
    case DialogPortrait: root.SetScale({root.Scale().x, IPHONE_X_SCALE}); break;
    default: break;
  }
}

void SetVisible(const host::Object& object, bool visible, bool fade) {
  const double alpha = visible ? 1 : 0;
  if (fade) {
    // The object has to be visible while it fades, even on its way out, so the requested state is
    // set again when the fade ends.
    Fade(object.SetVisible(true), alpha, FADE_TIME, [=] { object.SetVisible(visible); });
  } else {
    // A fade that ran on would undo this later request.
    object.StopAnimation(host::Property::Alpha).SetVisible(visible).SetAlpha(alpha);
  }
}

}  // namespace

WidgetManager::WidgetManager(Hub& hub) : Service(hub) {
  // Both handlers hold a pointer to this manager, so they must not be called once it is gone.
  cmn.engine.operations.Add("GlowEnter", [this](const host::Call& call) { GlowEnter(cmn, call.Text(0)); });
  cmn.engine.operations.Add("GlowLeave", [this](const host::Call& call) { GlowLeave(cmn, call.Text(0)); });
}

WidgetManager::~WidgetManager() = default;

void WidgetManager::Init() { scene.Create(host::Kind::Group, TOP_LAYER, ORIGIN_HUB).SetDepth(TOP_LAYER_DEPTH); }

void WidgetManager::Destroy() {
  for (const Added& added : widgets_) added.widget->Destroy();
}

void WidgetManager::WidgetAdd(InterfaceWidget id, std::optional<double> depth) {
  // The count goes up inside CustomWidgetAdd, hence the + 1 here. WidgetRemove does not lower it,
  // so a widget added later does not reuse a number.
  CustomWidgetAdd(WidgetModuleOf(id), depth.value_or(DefaultDepth(id, widget_count_ + 1)));
}

void WidgetManager::CustomWidgetAdd(const WidgetModule& module, double depth) {
  ++widget_count_;
  // The widget is in the list before its Init runs, so Find can already return it then. The
  // reference is to the widget itself, not to its list entry.
  Widget& widget = *widgets_.emplace_back(module.id, module.make(cmn)).widget;
  widget.module_ = module.name;
  scene.Load("assets/interface/" + widget.module_);
  widget.Init(depth);
  // Comes after Init because it changes the widget's root.
  if (cmn.engine.platform.Name() == "ios" && cmn.engine.bridge.DeviceModel() == "iPhone X") {
    FitToIPhoneX(module.id, widget.Root());
  }
}

void WidgetManager::WidgetsAdd(std::span<const WidgetEntry> entries) {
  const bool collectors_edition = cmn.engine.platform.IsCollectorsEdition();
  for (const WidgetEntry& entry : entries) {
    // A skipped entry uses up no number, so default depths have no gaps from it.
    if (collectors_edition || !entry.collectors_edition_only) WidgetAdd(entry.id, entry.depth);
  }
}

void WidgetManager::WidgetRemove(InterfaceWidget id) {
  const auto added = std::ranges::find(widgets_, id, &Added::id);
  if (added == widgets_.end()) return;
  added->widget->Destroy();
  added->widget->Root().Delete();
  // Handlers on objects outside its root may still point at the widget, so it lives to the end of the level.
  added->id.reset();
}

Widget* WidgetManager::Find(InterfaceWidget id) const {
  const auto added = std::ranges::find(widgets_, id, &Added::id);
  return added == widgets_.end() ? nullptr : added->widget.get();
}

void WidgetManager::WidgetSetInput(InterfaceWidget id, bool input) {
  if (const Widget* widget = Find(id)) widget->Root().SetInput(input);
}

void WidgetManager::WidgetSetVisible(InterfaceWidget id, bool visible, bool fade) {
  if (const Widget* widget = Find(id)) SetVisible(widget->Root(), visible, fade);
}

void WidgetManager::WidgetPutAway(InterfaceWidget id) {
  // Alpha goes back to 1 so that the visible flag alone hides the root. Input stays off until it
  // is switched on separately.
  if (const Widget* widget = Find(id)) widget->Root().SetVisible(false).SetInput(false).SetAlpha(1);
}

void WidgetManager::InterfaceSetVisible(bool visible, bool fade) { SetVisible(scene[ORIGIN_HUB], visible, fade); }

void WidgetManager::InterfaceSetInput(bool input) {
  const host::Object hub = scene[ORIGIN_HUB].SetInput(input);
  if (const Widget* pause = Find(InterfaceWidget::Pause)) {
    // While the hub takes no input, the pause widget hangs outside it and can still be used. Out
    // there it no longer inherits the hub's scale, so it copies it: at a hub scale of 0.9 it gets
    // 0.9, and back inside 1.
    pause->Root()
        .AttachTo(input ? ORIGIN_HUB : host::OUTER_INTERFACE_LAYER)
        .SetScale(input ? host::Vec2{1, 1} : hub.Scale());
  }
}

double WidgetManager::GetGlobalVector(const std::string& from, const std::string& to) const {
  // The result is a distance, not a vector: points 30 apart across and 40 down give 50.
  const host::Vec2 way = scene[to].StagePosition() - scene[from].StagePosition();
  return std::hypot(way.x, way.y);
}

}  // namespace casebook
