// The two kinds of fade. Either starts from the present alpha and replaces the fade that is running.
#pragma once

#include "host/object.h"

namespace casebook {

// Takes `time`, however near the target is.
void Fade(const host::Object& object, double alpha, double time, host::Callback on_end = {}, host::Curve curve = {});

// Takes `full_time` from 0 to 1, and for a shorter way its share of that.
void FadeByDistance(const host::Object& object, double alpha, double full_time, host::Callback on_end = {},
                    host::Curve curve = {});

}  // namespace casebook
