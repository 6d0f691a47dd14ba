/*
 * Places the guide button by screen mode, sets its own font size for French, and announces a press
 * on the bus. Opening the guide is left to whoever handles the event; the analytics call is made
 * only on devices.
 */
#include "game/interface/int_button_guide.h"

#include "game/framework/messages.h"
#include "game/framework/port.h"
#include "host/bridge.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 918;
constexpr double WIDE_X = 1008;
constexpr double FRENCH_FONT = 16;
constexpr int ANALYTICS_GUIDE_PRESSED = 17;

}  // namespace

void GuideButton::Init(double depth) {
  Hang(depth);
  AnchorByMode("int_button_guide_impl", NARROW_X, WIDE_X);
  if (cmn.port.ios_lang() == "fr") scene["txt_int_button_guide"].SetFontSize(FRENCH_FONT);
  scene["obj_int_button_guide"].OnPress([this] {
    cmn.engine.bus.Send(Event_ButtonGuide_Click{});
    if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_GUIDE_PRESSED);
  });
}

}  // namespace casebook
