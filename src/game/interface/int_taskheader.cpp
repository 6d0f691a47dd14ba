/*
 * Slides a two-tab header in and out and decides which of the inventory bar and the task panel
 * lies in front. Show() and a press both go through MouseDown(), which sets the depth order, the
 * bar's input and the lit tab, and works only in the Shown state. Hide() puts the task panel in
 * front again and blocks the bar until the slide ends. Rise() and Sink() are shared with the task
 * panel so that both keep in step.
 */
#include "game/interface/int_taskheader.h"

#include <string>
#include <utility>

#include "game/hud/mod_interface.h"
#include "game/hud/panel_messages.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

using host::Curve;
using Tab = TaskHeader::Tab;

constexpr auto BODY = "int_taskheader_impl";

std::string Stem(Tab tab) { return tab == Tab::Inventory ? "int_taskheader_inventory" : "int_taskheader_taskpanel"; }
std::string Glow(Tab tab) { return "spr_" + Stem(tab) + "_focus"; }

}  // namespace

void TaskHeader::Init(double depth) {
  Hang(depth);
  for (const Tab tab : {Tab::Inventory, Tab::TaskPanel}) {
    // The test runs at each hover and not when the handler is bound, so the lit tab ignores the
    // pointer until the other one is chosen.
    const auto unless_highlighted = [this, tab](auto glow) {
      return [this, tab, glow] {
        if (highlighted_ != tab) glow(cmn, Glow(tab), EASED_GLOW);
      };
    };
    scene["obj_" + Stem(tab)]
        .OnPress([this, tab] { MouseDown(tab); })
        .OnHover(unless_highlighted(GlowEnter), unless_highlighted(GlowLeave));
  }
}

void TaskHeader::Show() {
  if (state_ == State::Shown) return;
  // Set before MouseDown(), which would otherwise return without choosing a tab.
  state_ = State::Shown;
  MouseDown(Tab::TaskPanel);
  Root().SetActive(true).SetVisible(true);
  Rise(scene[BODY], 0, [this] { Root().SetInput(true); });
}

void TaskHeader::Hide() {
  if (state_ == State::Hiding) return;
  state_ = State::Hiding;
  BringToFront(Tab::TaskPanel);
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
  // Active even when it was hidden already, or the slide would never end and give the bar its input back.
  Root().SetInput(false).SetActive(true);
  Sink(scene[BODY], 0, [this] {
    state_ = State::Hidden;
    cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
    Root().SetEnabled(false);
  });
}

void TaskHeader::MouseDown(Tab tab) {
  if (state_ != State::Shown) return;
  BringToFront(tab);
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, tab == Tab::Inventory);
  Highlight(tab);
}

void TaskHeader::Rise(const host::Object& object, double offset, host::Callback on_end) {
  // With an offset of -15 an object waits at 839 and rises to 661.
  const double bottom = MOVE_ANIM_POS_Y_BOT + offset;
  object.Animate(host::Property::Y,
                 {{0, Curve::Linear, bottom},
                  {MOVE_ANIM_TIME_BEG, Curve::Linear, bottom},
                  {MOVE_ANIM_TIME_END, Curve::EaseOut, MOVE_ANIM_POS_Y_TOP + offset}},
                 std::move(on_end));
}

void TaskHeader::Sink(const host::Object& object, double offset, host::Callback on_end) {
  const double bottom = MOVE_ANIM_POS_Y_BOT + offset;
  // Starts from where the object is, so hiding in the middle of a rise makes no jump. The last key
  // only holds the bottom, which puts on_end at 1.2 s although the object arrives at 0.6 s.
  object.Animate(host::Property::Y,
                 {{0, Curve::Linear, object.Position().y},
                  {MOVE_ANIM_TIME_BEG, Curve::EaseIn, bottom},
                  {MOVE_ANIM_TIME_END, Curve::Linear, bottom}},
                 std::move(on_end));
}

void TaskHeader::BringToFront(Tab tab) {
  // Choosing the front tab again sends nothing; a repeated pair of messages would move the depths
  // one more step apart.
  if (std::exchange(in_front_, tab) == tab) return;
  if (tab == Tab::Inventory) {
    cmn.engine.bus.Send(Command_TaskPanel_DecreaseZ{});
    cmn.engine.bus.Send(Command_Inventory_IncreaseZ{});
  } else {
    cmn.engine.bus.Send(Command_TaskPanel_IncreaseZ{});
    cmn.engine.bus.Send(Command_Inventory_DecreaseZ{});
  }
}

void TaskHeader::Highlight(Tab tab) {
  highlighted_ = tab;
  // A hover fade still running would dim the tab again, so it is stopped first.
  scene[Glow(tab)].StopAnimation(host::Property::Alpha).SetAlpha(1);
  GlowLeave(cmn, Glow(tab == Tab::Inventory ? Tab::TaskPanel : Tab::Inventory), EASED_GLOW);
}

}  // namespace casebook
