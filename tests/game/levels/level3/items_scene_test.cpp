// Chapter 3's bar items, each in the scene with its name.
#include <gmock/gmock.h>

#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/hub.h"
#include "host/texts.h"

namespace casebook {
namespace {

class Level3ItemsTest : public GameTest {};

TEST_F(Level3ItemsTest, EveryItemIsInTheBarsHubWithItsName) {
  StartMenu();
  cmn().scene.Load("assets/levels/level3/mod_level3_inv");
  const std::vector<std::string> items = Object("level3_inv_hub").Children();
  EXPECT_EQ(items.size(), 74);
  for (const std::string& item : items) EXPECT_TRUE(engine().texts.Has("pop_" + item)) << item;
}

}  // namespace
}  // namespace casebook
