// The modules of chapter 2. Each is defined in its own folder.
#pragma once

#include "game/shared/module.h"

namespace casebook::level2 {

ModuleRow Study2Room();

}  // namespace casebook::level2
