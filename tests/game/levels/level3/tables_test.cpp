// What must hold in chapter 3's tables beyond what holds in every chapter's.
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "game/levels/level3/mod_level3.h"

namespace casebook {
namespace {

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

}  // namespace
}  // namespace casebook
