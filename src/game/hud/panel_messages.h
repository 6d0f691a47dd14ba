// The messages that pass between the panels along the bottom of the stage.
#pragma once

#include <string>
#include <vector>

#include "host/geometry.h"

namespace casebook {

// From the task header, which puts the panel of the chosen tab in front.
struct Command_TaskPanel_DecreaseZ {};
struct Command_TaskPanel_IncreaseZ {};
struct Command_Inventory_DecreaseZ {};
struct Command_Inventory_IncreaseZ {};

// From the task panel and the item panel: the objects to sparkle.
struct Command_Effect_ShowHoHint {
  struct Target {
    std::string obj_name;
    host::Vec2 position;     // On the stage.
    bool itempanel = false;  // It is an item of the item panel.
  };
  std::vector<Target> hint;
};

}  // namespace casebook
