// The card pop: a dialog grows out of its centre while its widget fades in, and shrinks away again.
#pragma once

#include "host/object.h"

namespace casebook {

// `card` is scaled and `widget`, its ancestor, is faded; both take 0.6 s. Flags and the input lock are the caller's.
void PopCardIn(const host::Object& widget, const host::Object& card, host::Callback on_end = {});
void PopCardOut(const host::Object& widget, const host::Object& card, host::Callback on_end = {});

}  // namespace casebook
