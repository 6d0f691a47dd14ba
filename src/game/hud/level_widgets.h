// Which widgets each kind of level has, in the order of adding: `cmn.interface.WidgetsAdd(ChapterWidgets(1))`.
#pragma once

#include <vector>

#include "game/hud/widget_manager.h"

namespace casebook {

inline constexpr int BONUS_CHAPTER = 4;
inline constexpr double LOCK_DEPTH = 1501;  // In every level.

std::vector<WidgetEntry> ChapterWidgets(int chapter);  // 1 to 3, or `BONUS_CHAPTER`.
std::vector<WidgetEntry> MenuWidgets();
std::vector<WidgetEntry> ReplayWidgets();  // The level then puts the skip button and the inventory bar away.
std::vector<WidgetEntry> SecretRoomWidgets();

}  // namespace casebook
