// A bubble "obj_<close-up>_zz" that pops out once its close-up has opened, and folds up as that closes.
#pragma once

#include "game/kit/view.h"
#include "host/object.h"

namespace casebook {

struct InsetRow {
  host::Vec2 folded;  // In the close-up.
  host::Vec2 open;
  NameView until;  // The event after which it stays away.
};

// Answers with the step that folds it, which holds but takes no lock: what follows `until` is the room's to say.
Step Inset(View& close_up, const InsetRow& row);

}  // namespace casebook
