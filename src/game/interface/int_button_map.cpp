/*
 * Places the map button for the narrow or wide layout, sends a bus message on each press and
 * starts the needle's endless swing. The widget keeps no state of its own, so what a press leads
 * to is up to the listeners on the bus.
 */
#include "game/interface/int_button_map.h"

#include "game/framework/messages.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

constexpr double NARROW_X = 55;
constexpr double WIDE_X = -30;

}  // namespace

void MapButton::Init(double depth) {
  Hang(depth);
  AnchorByMode("int_button_map_impl", NARROW_X, WIDE_X);
  scene["obj_int_button_map_button"].OnPress([this] { cmn.engine.bus.Send(Event_ButtonMap_Click{}); });
  BindGlow(cmn, "obj_int_button_map_button", {}, EASED_GLOW);

  using enum host::Curve;
  // Each key holds a time, a curve and an angle. The first and last angles are both 0, so the loop
  // restarts without a jump.
  scene["spr_int_button_map_button_arrow"].Animate(host::Property::Angle,
                                                   {{0, EaseIn, 0},
                                                    {1, EaseInOut, 0.2},
                                                    {2, EaseInOut, -0.15},
                                                    {3, EaseInOut, 0.32},
                                                    {4, EaseInOut, -0.08},
                                                    {5.5, EaseInOut, 0.3},
                                                    {5.7, EaseInOut, 0.4},
                                                    {6.8, EaseOut, 0}},
                                                   {}, {.loop = true});
}

}  // namespace casebook
