// A room of the hunt. The four differ only in their scene and their ambience.
#pragma once

#include <string>

#include "game/framework/module.h"

namespace casebook::secretroom {

// The page of the tutorial that a location shows in place of starting the task.
inline const std::string WELCOME_PAGE = "tutorial_page_1_secret";

ModuleRow Location(const std::string& room, const std::string& ambience);

}  // namespace casebook::secretroom
