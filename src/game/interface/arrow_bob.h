// The bob of an arrow that points at something, as on the map and in the tutorial.
#pragma once

#include "host/object.h"

namespace casebook {

// Moves it to and fro along its own angle for ever, from where it stands.
void StartArrowBob(const host::Object& arrow);

}  // namespace casebook
