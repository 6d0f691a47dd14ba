// The table that gives each widget id its module.
#pragma once

#include <memory>

#include "game/hud/widget.h"

namespace casebook {

struct WidgetModule {
  InterfaceWidget id;
  const char* name;  // Of the root object, and of the scene file under assets/interface/.
  std::unique_ptr<Widget> (*make)(Hub& hub);
};

const WidgetModule& WidgetModuleOf(InterfaceWidget id);  // Throws for an id that has no row.

}  // namespace casebook
