// Chapter 2's scenes entered from their real parent rooms, each at the point of the story where it comes up.
#include <filesystem>
#include <string>

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

using ScenesInStoryTest = Level2Test;

TEST_F(ScenesInStoryTest, TheWellsBucketAndTheBedAreWonFromTheirRooms) {
  for (const auto& [scene, room] :
       {std::pair{"wellbucket", "outsidehotel"}, std::pair{"behindmonsterbed", "terribleroom"}}) {
    SCOPED_TRACE(scene);
    profile = {};
    StartAt(std::string("opn_") + scene, std::string("rm_") + room);
    Play("include " + std::filesystem::absolute(std::string("tests/walkthroughs/level2/") + scene + ".play").string());
    EXPECT_FALSE(Object(std::string("gho_") + room + "_" + scene).Exists());
  }
}

}  // namespace
}  // namespace casebook
