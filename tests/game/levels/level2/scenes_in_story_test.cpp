// Chapter 2's scenes entered from their real parent rooms, each at the point of the story where it comes up.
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
    Play(Stretch("level2", scene));
    EXPECT_FALSE(Object(std::string("gho_") + room + "_" + scene).Exists());
  }
}

}  // namespace
}  // namespace casebook
