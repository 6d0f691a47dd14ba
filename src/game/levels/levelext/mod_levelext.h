// The bonus chapter: James's house, from the porch to the fight in the backyard. It is played under its own progress.
#pragma once

#include "game/kit/chapter_level.h"

namespace casebook::levelext {

Chapter Describe();

// Its tables, one file each.
std::vector<ProgressRow> EventOrder();
ItemTable Items();

}  // namespace casebook::levelext
