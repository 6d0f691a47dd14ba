// Chapter 3: from the headquarters entrance to the arrest in the back street, where the main story ends.
#pragma once

#include "game/kit/chapter_level.h"

namespace casebook::level3 {

Chapter Describe();

// Its tables, one file each.
std::vector<ProgressRow> EventOrder();
ItemTable Items();

}  // namespace casebook::level3
