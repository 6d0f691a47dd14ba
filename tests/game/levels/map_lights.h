// The map lights a room for an event with a hint entry, once all that the event needs is done.
#pragma once

#include <gmock/gmock.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/framework/hub.h"
#include "game/framework/level.h"
#include "game/rules/hints.h"

namespace casebook {

struct MapLights {
  std::size_t given_rows = 0;  // The chapter's opening rows, which stand as they are given, lights and all.
  // Hinted steps that light nothing, and so wait for nothing.
  std::function<bool(const std::string& event)> unlit = [](const std::string&) { return false; };
};

// Each hinted step of the chapter's order lies in the room of its hint, and waits for steps that come before it. An
// opened item is on no map.
inline void ExpectEachHintedStepToLightItsRoom(Hub& cmn, const std::vector<ProgressRow>& order,
                                               const MapLights& lights) {
  std::set<std::string> earlier;
  std::size_t index = 0;
  for (const ProgressRow& row : order) {
    SCOPED_TRACE(row.event);
    const HintEntry* hint = cmn.hints.Find(row.event);
    if (hint && hint->room == ITEM_VIEW_ROOM) {
      EXPECT_FALSE(row.prerequisites) << "an opened item is on no map";
    } else if (hint && index >= lights.given_rows && (row.prerequisites || !lights.unlit(row.event))) {
      EXPECT_EQ(row.room, hint->room);
      EXPECT_TRUE(row.prerequisites);
      if (row.prerequisites) {
        EXPECT_THAT(*row.prerequisites, testing::IsSubsetOf(earlier));
      }
    }
    earlier.insert(row.event);
    ++index;
  }
}

}  // namespace casebook
