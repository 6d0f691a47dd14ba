// Chapter 2: from the Collector's study to the distorted hall of the hotel.
#pragma once

#include "game/kit/chapter_level.h"

namespace casebook::level2 {

Chapter Describe();

// Its tables, one file each.
std::vector<ProgressRow> EventOrder();
ItemTable Items();

}  // namespace casebook::level2
