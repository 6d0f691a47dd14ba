// What must hold in the bonus chapter's tables, whichever rooms are there to play them.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/levels/levelext/mod_levelext.h"

namespace casebook {
namespace {

using testing::IsSubsetOf;

std::set<std::string> Events() {
  std::set<std::string> events;
  for (const ProgressRow& row : levelext::EventOrder()) events.insert(row.event);
  return events;
}

TEST(LevelExtTablesTest, EveryEventHasOneRowAndNeedsOnlyWhatComesBefore) {
  std::set<std::string> earlier;
  int lit = 0;
  for (const ProgressRow& row : levelext::EventOrder()) {
    SCOPED_TRACE(row.event);
    EXPECT_FALSE(earlier.contains(row.event));
    // A row names its room exactly when it says what it waits for.
    EXPECT_EQ(row.room.empty(), !row.prerequisites);
    if (row.prerequisites) {
      ++lit;
      EXPECT_THAT(*row.prerequisites, IsSubsetOf(earlier));
      // Only what the player does in a room can light it: no first visit, film or collectible.
      EXPECT_THAT(row.event, testing::ContainsRegex("^(get|use|clk|dlg|win)_"));
    }
    // No step of an event and no handler alone has a record.
    EXPECT_THAT(row.event, testing::Not(testing::ContainsRegex("_(inv|beg|end|loc|map|zz)$")));
    EXPECT_FALSE(row.event.starts_with("update_") || row.event.starts_with("get_collect2_"));
    earlier.insert(row.event);
  }
  EXPECT_EQ(earlier.size(), 225);
  EXPECT_EQ(lit, 172);
  EXPECT_EQ(levelext::EventOrder().front().event, "beg_levelext");
  EXPECT_EQ(levelext::EventOrder().back().event, "get_collect_item_14");
}

TEST(LevelExtTablesTest, EveryPieceIsAnEventOfTheChapter) {
  std::set<std::string> pieces;
  std::set<std::string> items;
  for (const PiecedItem& item : levelext::Items().pieced) {
    items.insert(item.item);
    for (const PiecedItem::Piece& piece : item.pieces) pieces.insert(piece.event);
  }
  EXPECT_THAT(items, testing::UnorderedElementsAre("inv_signpart_ext", "inv_gear_ext", "inv_battery_lvl4_ext",
                                                   "inv_musicalnote_ext", "inv_knob_ext", "inv_girlsign_ext"));
  EXPECT_EQ(pieces.size(), 15);
  EXPECT_THAT(pieces, IsSubsetOf(Events()));
}

}  // namespace
}  // namespace casebook
