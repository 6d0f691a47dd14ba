// A collectible looks in its room as its card does in the album, and no morphing object looks like a collectible:
// a player who took a stone head must not find an urn laid in the album, nor tell a doll that turns into a yo-yo for
// the doll that the album wants.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/collection_records.h"
#include "game/framework/level.h"
#include "game/levels/levels.h"
#include "host/assets.h"
#include "host/inspector.h"

namespace casebook {
namespace {

const std::vector<std::string> CHAPTERS{"level1", "level2", "level3", "levelext"};

class CollectibleLooksTest : public GameTest {
 protected:
  void SetUp() override {
    levels = FixtureLevels(plan);
    (*levels)[MENU_LEVEL] = Levels().at(MENU_LEVEL);
    for (const std::string& chapter : CHAPTERS) (*levels)[chapter] = Levels().at(chapter);
  }

  // The emojis drawn by the object and by the unnamed parts it holds.
  std::set<std::string> LooksOf(const std::string& name) {
    std::set<std::string> looks;
    for (const host::Inspector::Content& object : host::Inspector(engine()).Contents()) {
      // An object without a name of its own goes by that of the nearest one above it.
      if (object.name != name && !object.name.ends_with(" in " + name)) continue;
      for (const std::string& path : object.pictures) {
        const std::string& emoji = engine().assets.FindPicture(path).stand_in.emoji;
        if (!emoji.empty()) looks.insert(emoji);
      }
    }
    return looks;
  }

  // The number of the card that a press on the room's item lays in the album.
  int CardTakenBy(const std::string& item) {
    const auto taken = [this] {
      std::set<int> numbers;
      for (int number = 1; number <= COLLECTIBLES.count; ++number) {
        if (ox_global().collectibles.item[COLLECTIBLES.Event(number)].done) numbers.insert(number);
      }
      return numbers;
    };
    const std::set<int> before = taken();
    engine().Run(Object(item).Handler(host::Event::Press));
    for (const int number : taken()) {
      if (!before.contains(number)) return number;
    }
    return 0;
  }
};

TEST_F(CollectibleLooksTest, EveryCollectibleLooksAsItsCardAndNoMorphingObjectLooksLikeOne) {
  StartMenu();
  std::map<int, std::set<std::string>> cards;
  std::set<std::string> every_card;
  for (int number = 1; number <= COLLECTIBLES.count; ++number) {
    cards[number] = LooksOf("spr_collectibles_item_" + std::to_string(number) + "_1");
    ASSERT_EQ(cards[number].size(), 1u) << "card " << number;
    every_card.insert(*cards[number].begin());
  }

  std::set<int> found;
  for (const std::string& chapter : CHAPTERS) {
    Enter(chapter);
    for (const host::Inspector::Content& object : host::Inspector(engine()).Contents()) {
      const std::string& name = object.name;
      if (name.starts_with("spr_") && name.ends_with("_collect_morph_item")) {
        const std::string stem = name.substr(4, name.size() - 4 - std::string("_collect_morph_item").size());
        for (const std::string& part : {name, "obj_" + stem + "_replace_morph_item"}) {
          for (const std::string& look : LooksOf(part)) {
            EXPECT_FALSE(every_card.contains(look)) << part << " looks like a card: " << look;
          }
        }
      } else if (name.starts_with("spr_") && name.ends_with("_collect_item")) {
        const std::set<std::string> looks = LooksOf(name);
        Goto("rm_" + name.substr(4, name.size() - 4 - std::string("_collect_item").size()));
        const int card = CardTakenBy(name);
        ASSERT_NE(card, 0) << name << " lays no card";
        found.insert(card);
        EXPECT_EQ(looks, cards[card]) << name << " in " << chapter << " lays card " << card;
      }
    }
  }
  EXPECT_EQ(found.size(), static_cast<std::size_t>(COLLECTIBLES.count));
}

}  // namespace
}  // namespace casebook
