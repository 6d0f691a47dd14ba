// Chapter 3 takes over the story's progress from chapter 2 and keeps what the earlier chapters left in it.
#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

TEST_F(Level3Test, ChapterTwosRecordsAndTutorialStayWhenChapterThreeStarts) {
  ExpectTheStoryKeptAsTheChapterBegins({"see_distortedhall_outro", "see_shack_outro"}, "rm_entrancetoheadquarters");
}

}  // namespace
}  // namespace casebook
