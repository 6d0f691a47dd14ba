// The covers of a pairs scene, played by pointer in a small scene of their own.
//
//   ho_box    a bow under two covers that turn, a cup under two that slide, and a key that is the prize.
#include <memory>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/ho_room.h"
#include "game/kit/pairs_scene.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Shared by both bow covers and by the checks, which compare for exact equality: a cover that has
// finished turning must stand at just this angle, and a closed one at 0.
constexpr double OPEN_ANGLE = -0.4;

class Box final : public PairsScene {
 public:
  using PairsScene::PairsScene;

 private:
  void Script() override {
    // A wrong pair stays open for 0.4 s. The first test is timed around this value, so a change
    // here means new waits there.
    cover_look = {.opening_sound = "level2/sfx/aud_box_lid", .wrong_pair_shown = 0.4};
    TurningCover("bow", 1, OPEN_ANGLE);
    TurningCover("bow", 2, OPEN_ANGLE);
    // The first point of each cup cover has to match the place that the constructor works out for
    // it, (600, 300) and (800, 300). Opening carries it 80 to the right.
    SlidingCover("cup", 1, {600, 300}, {680, 300});
    SlidingCover("cup", 2, {800, 300}, {880, 300});
    Prize("key");
  }
};

class PairsCoverTest : public GameTest {
 protected:
  PairsCoverTest() {
    std::string things;
    std::string shadows;
    // The picture goes in before its cover, with input off, and the cover is 90 wide against 50,
    // so a press at that spot is meant for the cover. The shadows are gathered apart because they
    // belong in the second text, inside the task panel's group.
    for (const auto& [kind, x] : {std::pair{"bow", 200}, std::pair{"cup", 600}}) {
      for (const int number : {1, 2}) {
        const std::string name = std::string("spr_box_") + kind + "_" + std::to_string(number);
        // Bows stand at 200 and 400, cups at 600 and 800: for cup 2, 600 + 200 * (2 - 1) = 800.
        const std::string at = std::to_string(x + 200 * (number - 1)) + " 300";
        things += R"(<picture name=")" + name + R"(" at=")" + at + R"(" emoji="🎀" size="50 50" input="0"/>)";
        things +=
            R"(<picture name=")" + name + R"(_cover" at=")" + at + R"(" size="90 90" shape="rect" color="#775533"/>)";
        shadows += R"(<picture name="spr_box_)" + std::string(kind) + "_shadow_" + std::to_string(number) +
                   R"(" emoji="🎀" size="30 30" alpha="0"/>)";
      }
    }
    AddRoom(
        "ho_box",
        R"(<backdrop color="#4a4a3a"/><picture name="spr_box_key" at="500 550" emoji="🔑" size="50 50" input="0"/>)" +
            things,
        R"(<group name="obj_int_taskpanel_box"><text name="txt_box_taskpanel"/>
               <group name="obj_box_rules"><text name="txt_box_rules"/></group>)" +
            shadows +
            R"(<picture name="spr_box_key_shadow" emoji="🔑" size="30 30" alpha="0"/></group>
               <picture name="spr_box_win" emoji="🔑" size="140 140"/>)");
    // HoRoom's result lends its make alone, while the texts stay those of the AddRoom just above.
    // As back() is the room added last, nothing may be added in between.
    plan.rooms.back().make =
        HoRoom("ho_box", [](HoFrame& frame) { return std::make_unique<Box>(frame); }, {.parent = "hall"}).make;
    plan.start_room = "ho_box";
    AddEvents({"opn_box", "win_box"});
    AddAsset("assets/strings/box.xml", R"(<strings><s id="tsk_box_bow_1">Bow</s><s id="tsk_box_bow_2">Bow</s>
        <s id="tsk_box_cup_1">Cup</s><s id="tsk_box_cup_2">Cup</s><s id="tsk_box_key">Key</s>
        <s id="str_pairs_rules_box">Open two at a time.</s></strings>)");
  }

  double Angle(const std::string& cover) { return Object("spr_box_" + cover + "_cover").Angle(); }
};

TEST_F(PairsCoverTest, ACoverTurnsOpenAndAWrongPairClosesAfterItsPause) {
  Start();
  // Drops the sounds heard so far, so that the lid's sound checked below can come from the click
  // alone.
  Take(Kind::Sound);
  Play("click spr_box_bow_1_cover \n wait 0.5");
  EXPECT_DOUBLE_EQ(Angle("bow_1"), OPEN_ANGLE);
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_box_lid")));

  // A bow and a cup do not match. At 0.3 s the pause of 0.4 s is still running, so the first cover
  // has not begun to close.
  Play("click spr_box_cup_1_cover \n wait 0.3");
  EXPECT_DOUBLE_EQ(Angle("bow_1"), OPEN_ANGLE);
  Wait(0.55);  // The pause and the closing: 0.8 s from the press.
  EXPECT_DOUBLE_EQ(Angle("bow_1"), 0);
  // Open, the cup's cover stood at 680. Back at 600, it shows that a sliding cover closes along
  // with a turning one.
  EXPECT_DOUBLE_EQ(Object("spr_box_cup_1_cover").Position().x, 600);
}

TEST_F(PairsCoverTest, AFoundPairLiesOpenAfterALoad) {
  Start();
  // The pair is opened with number 2 first, so finding it does not hang on the order. After the
  // load the angles have to come from what was saved.
  Play("click spr_box_bow_2_cover \n wait 0.5 \n click spr_box_bow_1_cover \n wait 2");
  Restart();
  EXPECT_DOUBLE_EQ(Angle("bow_1"), OPEN_ANGLE);
  EXPECT_DOUBLE_EQ(Angle("bow_2"), OPEN_ANGLE);
  EXPECT_DOUBLE_EQ(Angle("cup_1"), 0);
}

}  // namespace
}  // namespace casebook
