// Chapter 1: from the palace to the shack on the black island.
#pragma once

#include "game/kit/chapter_level.h"

namespace casebook::level1 {

Chapter Describe();

// Its tables, one file each.
std::vector<ProgressRow> EventOrder();
ItemTable Items();
std::map<std::string, TutorialPage> TutorialPages();

}  // namespace casebook::level1
