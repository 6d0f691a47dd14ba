// What must hold in chapter 2's tables, whichever rooms are there to play them.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "game/levels/level2/mod_level2.h"

namespace casebook {
namespace {

using testing::IsSubsetOf;

std::set<std::string> Events() {
  std::set<std::string> events;
  for (const ProgressRow& row : level2::EventOrder()) events.insert(row.event);
  return events;
}

TEST(Level2TablesTest, EveryEventHasOneRowAndNeedsOnlyWhatComesBefore) {
  std::set<std::string> earlier;
  for (const ProgressRow& row : level2::EventOrder()) {
    SCOPED_TRACE(row.event);
    EXPECT_FALSE(earlier.contains(row.event));
    // A row with unset prerequisites skips both checks, so its room may be empty; a set but empty
    // list passes the subset check yet still needs a room.
    if (row.prerequisites) {
      EXPECT_FALSE(row.room.empty());
      EXPECT_THAT(*row.prerequisites, IsSubsetOf(earlier));
    }
    // Added only after the checks, so a row that names itself or a later event as a prerequisite
    // fails.
    earlier.insert(row.event);
  }
  EXPECT_EQ(earlier.size(), 201);
  EXPECT_EQ(level2::EventOrder().front().event, "beg_level2");
  EXPECT_EQ(level2::EventOrder().back().event, "get_collect_item_7");
}

TEST(Level2TablesTest, EveryPieceIsAnEventOfTheChapter) {
  std::set<std::string> pieces;
  for (const PiecedItem& item : level2::Items().pieced) {
    for (const PiecedItem::Piece& piece : item.pieces) pieces.insert(piece.event);
  }
  // The set counts distinct events, so two pieces sharing one event add one to this total, not
  // two.
  EXPECT_EQ(pieces.size(), 13);
  EXPECT_THAT(pieces, IsSubsetOf(Events()));
}

}  // namespace
}  // namespace casebook
