// What must hold in chapter 3's tables, whichever rooms are there to play them.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

#include "game/levels/level3/mod_level3.h"

namespace casebook {
namespace {

using testing::IsSubsetOf;

std::set<std::string> Events() {
  std::set<std::string> events;
  for (const ProgressRow& row : level3::EventOrder()) events.insert(row.event);
  return events;
}

TEST(Level3TablesTest, EveryEventHasOneRowAndNeedsOnlyWhatComesBefore) {
  std::set<std::string> earlier;
  for (const ProgressRow& row : level3::EventOrder()) {
    SCOPED_TRACE(row.event);
    EXPECT_FALSE(earlier.contains(row.event));
    if (row.prerequisites) {
      EXPECT_FALSE(row.room.empty());
      EXPECT_THAT(*row.prerequisites, IsSubsetOf(earlier));
    }
    earlier.insert(row.event);
  }
  EXPECT_EQ(earlier.size(), 205);
  EXPECT_EQ(level3::EventOrder().front().event, "beg_level3");
  EXPECT_EQ(level3::EventOrder().back().event, "get_collect_item_10");
}

// The arch's papers can only solve its lock once the weight and the first ritual object are out of the arch, or the
// goblet could never be finished.
TEST(Level3TablesTest, TheArchsPapersWaitForWhatLiesInTheArch) {
  std::map<std::string, std::vector<std::string>> needs;
  for (const ProgressRow& row : level3::EventOrder()) {
    if (row.prerequisites) needs[row.event] = *row.prerequisites;
  }
  for (const char* use : {"use_hint_lvl3", "use_paper_lvl3"}) {
    SCOPED_TRACE(use);
    EXPECT_THAT(needs[use], testing::IsSupersetOf({"get_weight", "get_ritualobject1"}));
  }
}

TEST(Level3TablesTest, EveryPieceIsAnEventOfTheChapter) {
  std::set<std::string> pieces;
  std::set<std::string> items;
  for (const PiecedItem& item : level3::Items().pieced) {
    items.insert(item.item);
    for (const PiecedItem::Piece& piece : item.pieces) pieces.insert(piece.event);
  }
  EXPECT_EQ(items.size(), 7);
  EXPECT_EQ(pieces.size(), 17);
  EXPECT_THAT(pieces, IsSubsetOf(Events()));
}

}  // namespace
}  // namespace casebook
