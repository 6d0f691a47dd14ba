// What must hold in each chapter's tables, whichever rooms are there to play them.
#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/levels/level2/mod_level2.h"
#include "game/levels/level3/mod_level3.h"
#include "game/levels/levelext/mod_levelext.h"

namespace casebook {
namespace {

using testing::IsSubsetOf;

// What one chapter's tables must come to. The tables are held as functions, so each test builds
// them afresh when it runs and not while the parameters are set up.
struct Tables {
  std::string chapter;
  std::vector<ProgressRow> (*order)();
  ItemTable (*items)();
  // Counts distinct event names, since it is compared with the size of a set.
  std::size_t events;
  // The rows at the two ends of the order; a row put before the first or after the last makes the
  // test fail even when its count is right.
  std::string first, last;
  // Compared in any order, but an item listed twice in the chapter's table does not match.
  std::vector<std::string> pieced_items;
  // Distinct events over all the pieced items together: an event that gives a piece of two items
  // counts once.
  std::size_t pieces;
  // Where a row names its room exactly when it says what it waits for, and only what the player does in a room can
  // light it: how many rows are lit.
  std::optional<int> lit = std::nullopt;
};

// GoogleTest finds this by the parameter's type and prints the chapter's name in its messages in
// place of the struct's raw bytes.
void PrintTo(const Tables& tables, std::ostream* out) { *out << tables.chapter; }

class ChapterTablesTest : public testing::TestWithParam<Tables> {};

// Walks the rows in their order and keeps the names passed so far, so a prerequisite must name a
// row further up. A chapter that sets `lit` is held to stricter rules about rooms and names as
// well.
TEST_P(ChapterTablesTest, EveryEventHasOneRowAndNeedsOnlyWhatComesBefore) {
  const Tables& tables = GetParam();
  const std::vector<ProgressRow> order = tables.order();
  std::set<std::string> earlier;
  int lit = 0;
  for (const ProgressRow& row : order) {
    SCOPED_TRACE(row.event);
    EXPECT_FALSE(earlier.contains(row.event));
    // A row whose prerequisites are set but empty still counts as lit: an empty list is a subset
    // of anything, and it must name a room all the same.
    if (row.prerequisites) {
      ++lit;
      EXPECT_FALSE(row.room.empty());
      EXPECT_THAT(*row.prerequisites, IsSubsetOf(earlier));
    }
    if (tables.lit) {
      // Holds in both directions: a room without prerequisites fails, and so do prerequisites
      // without a room.
      EXPECT_EQ(row.room.empty(), !row.prerequisites);
      // No first visit, film or collectible lights a room.
      if (row.prerequisites) {
        EXPECT_THAT(row.event, testing::ContainsRegex("^(get|use|clk|dlg|win)_"));
      }
      // No step of an event and no handler alone has a record.
      EXPECT_THAT(row.event, testing::Not(testing::ContainsRegex("_(inv|beg|end|loc|map|zz)$")));
      // The prefix check above lets "get_collect2_" through as a "get_" event, and it is not run
      // for rows without prerequisites, so these names are ruled out here for every row.
      EXPECT_FALSE(row.event.starts_with("update_") || row.event.starts_with("get_collect2_"));
    }
    // Added only after the row's own checks; any earlier, a row could name itself as its
    // prerequisite and pass.
    earlier.insert(row.event);
  }
  EXPECT_EQ(earlier.size(), tables.events);
  if (tables.lit) {
    EXPECT_EQ(lit, *tables.lit);
  }
  EXPECT_EQ(order.front().event, tables.first);
  EXPECT_EQ(order.back().event, tables.last);
}

// Ties the item table to the event order: a piece whose event is misspelt or has no row is caught
// by the subset check at the end.
TEST_P(ChapterTablesTest, EveryPieceIsAnEventOfTheChapter) {
  const Tables& tables = GetParam();
  std::set<std::string> events;
  for (const ProgressRow& row : tables.order()) events.insert(row.event);
  std::set<std::string> pieces;
  // A list and not a set, so that an item entered twice shows; the pieces go into a set, where a
  // shared event is counted once.
  std::vector<std::string> items;
  for (const PiecedItem& item : tables.items().pieced) {
    items.push_back(item.item);
    for (const PiecedItem::Piece& piece : item.pieces) pieces.insert(piece.event);
  }
  EXPECT_THAT(items, testing::UnorderedElementsAreArray(tables.pieced_items));
  EXPECT_EQ(pieces.size(), tables.pieces);
  EXPECT_THAT(pieces, IsSubsetOf(events));
}

// A chapter that leaves out `lit` keeps the empty default and skips the stricter checks. The
// function at the end names each test after its chapter, so the names have to stay unique and free
// of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Chapters, ChapterTablesTest,
    testing::Values(Tables{.chapter = "level2",
                           .order = level2::EventOrder,
                           .items = level2::Items,
                           .events = 201,
                           .first = "beg_level2",
                           .last = "get_collect_item_7",
                           .pieced_items = {"inv_lever", "inv_feather", "inv_woodenflower", "inv_hintfragment",
                                            "inv_woodenpattern"},
                           .pieces = 13},
                    Tables{.chapter = "level3",
                           .order = level3::EventOrder,
                           .items = level3::Items,
                           .events = 205,
                           .first = "beg_level3",
                           .last = "get_collect_item_10",
                           .pieced_items = {"inv_knightfigurine1", "inv_fuse1", "inv_ornamentalvase1", "inv_badgepart1",
                                            "inv_ritualobject1", "inv_fireamulet1", "inv_caduceus1"},
                           .pieces = 17},
                    Tables{.chapter = "levelext",
                           .order = levelext::EventOrder,
                           .items = levelext::Items,
                           .events = 225,
                           .first = "beg_levelext",
                           .last = "get_collect_item_14",
                           .pieced_items = {"inv_signpart_ext", "inv_gear_ext", "inv_battery_lvl4_ext",
                                            "inv_musicalnote_ext", "inv_knob_ext", "inv_girlsign_ext"},
                           .pieces = 15,
                           .lit = 172}),
    [](const testing::TestParamInfo<Tables>& info) { return info.param.chapter; });

}  // namespace
}  // namespace casebook
