/*
 * Both fades end in one animation of the alpha, and differ in how its time is found.
 */
#include "game/hud/fades.h"

#include <cmath>
#include <utility>

namespace casebook {

void Fade(const host::Object& object, double alpha, double time, host::Callback on_end, host::Curve curve) {
  object.AnimateTo(host::Property::Alpha, alpha, time, curve, std::move(on_end));
}

void FadeByDistance(const host::Object& object, double alpha, double full_time, host::Callback on_end,
                    host::Curve curve) {
  // From 0.75 to 0.25 with a `full_time` of 2 takes 1 s.
  Fade(object, alpha, std::abs(alpha - object.Alpha()) * full_time, std::move(on_end), curve);
}

}  // namespace casebook
