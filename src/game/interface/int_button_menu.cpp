/*
 * Hangs the menu button, anchors it by screen mode and turns a press into a bus message for others
 * to act on.
 */
#include "game/interface/int_button_menu.h"

#include "game/framework/messages.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 71;
constexpr double WIDE_X = -14;

}  // namespace

void MenuButton::Init(double depth) {
  Hang(depth);
  AnchorByMode("int_button_menu_impl", NARROW_X, WIDE_X);
  scene["obj_int_button_menu"].OnPress([this] { cmn.engine.bus.Send(Event_ButtonMenu_Click{}); });
}

}  // namespace casebook
