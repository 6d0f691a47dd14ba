// A bubble that pops out once its view (a close-up, or the room itself) has opened, and folds up as that closes. What
// lies in it, a use's place too, takes the pointer only while it is out.
#pragma once

#include "game/kit/view.h"
#include "host/object.h"

namespace casebook {

struct InsetRow {
  NameView object;    // "obj_<view>_zz"
  host::Vec2 folded;  // In the close-up.
  host::Vec2 open;
  NameView until;  // The event after which it stays away.
};

// Answers with the step that folds it, which holds but takes no lock: what follows `until` is the room's to say.
Step Inset(View& view, const InsetRow& row);

}  // namespace casebook
