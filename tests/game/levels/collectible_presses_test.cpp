// A morphing object and a collectible take the press on their middle in their room, wherever they lie: no hotspot of
// the room, shown now or later in the story, lies above them in the press order there, but for a moment's blocker that
// covers the whole room.
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/collection_records.h"
#include "game/levels/levels.h"
#include "host/inspector.h"
#include "host/pointer.h"
#include "host/scene.h"

namespace casebook {
namespace {

const std::vector<std::string> CHAPTERS{"level1", "level2", "level3", "levelext"};
const std::vector<std::string> SUFFIXES{"_collect_morph_item", "_collect_item"};

class CollectiblePressesTest : public GameTest {
 protected:
  void SetUp() override {
    levels = FixtureLevels(plan);
    (*levels)[MENU_LEVEL] = Levels().at(MENU_LEVEL);
    for (const std::string& chapter : CHAPTERS) (*levels)[chapter] = Levels().at(chapter);
  }

  // The room's name for an object "spr_<stem><suffix>", or empty for another.
  static std::string RoomOf(const std::string& name) {
    for (const std::string& suffix : SUFFIXES) {
      if (name.starts_with("spr_") && name.ends_with(suffix)) {
        return "rm_" + name.substr(4, name.size() - 4 - suffix.size());
      }
    }
    return {};
  }

  // Shows, and opens to presses, all that the room holds, as the story may in time.
  void ShowAllOf(const std::string& name) {
    const host::Object object = Object(name);
    object.SetEnabled(true);
    for (const std::string& child : object.Children()) ShowAllOf(child);
  }

  // What a press there reaches within the room, whatever the display lays over it for the moment, as a film or a talk
  // that the room opens with.
  std::string RoomHit(host::Vec2 point) {
    const host::Object display = Object(host::OUTER_INTERFACE_LAYER);
    display.SetInput(false);
    std::string hit = engine().pointer.HitTest(point);
    display.SetInput(true);
    return hit;
  }

  // An area as wide as the stage that a room lays over everything for a moment of its story, as a film that waits for
  // a press to start, takes every press there by design.
  bool Blocks(const std::string& hit) { return Object(hit).DrawnSize().x >= host::STAGE_WIDTH; }
};

TEST_F(CollectiblePressesTest, EachTakesThePressOnItsMiddleInItsRoom) {
  StartMenu();
  int held = 0;
  for (const std::string& chapter : CHAPTERS) {
    Enter(chapter);
    std::vector<std::string> items;
    for (const host::Inspector::Content& object : host::Inspector(engine()).Contents()) {
      if (!RoomOf(object.name).empty() && Object(RoomOf(object.name)).Exists()) items.push_back(object.name);
    }
    held += static_cast<int>(items.size());
    for (const std::string& item : items) {
      const std::string room = RoomOf(item);
      Goto(room);
      // A room whose arrival opens a scene over it, as the chapter's first, shows when it is gone to again.
      if (Object(room).Parent() != host::LEVEL_LAYER) Goto(room);
      ASSERT_EQ(Object(room).Parent(), host::LEVEL_LAYER) << room << " does not show";
      const host::Vec2 middle = Object(item).StagePosition();
      const std::string now = RoomHit(middle);
      EXPECT_TRUE(Object(now).IsWithin(item) || Blocks(now))
          << item << " in " << chapter << ": a press on its middle goes to " << now;
      ShowAllOf(room);
      const std::string later = RoomHit(middle);
      EXPECT_TRUE(Object(later).IsWithin(item) || Blocks(later))
          << item << " in " << chapter << ": with all of " << room << " shown, a press on its middle goes to " << later;
    }
  }
  EXPECT_EQ(held, MORPHS.count + COLLECTIBLES.count);
}

}  // namespace
}  // namespace casebook
