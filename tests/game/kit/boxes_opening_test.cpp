// A boxes scene whose last part opens a lid before the whole is found, played by pointer.
//
//   ho_chest  a shell and a star, one in each box of the panel; each box frees a gem, and the two gems open the lid.
#include <algorithm>
#include <memory>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/boxes_scene.h"
#include "game/kit/ho_room.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

// Has to match the length given to the "open" sequence of anm_chest_lid below, as the test
// measures its waits by it.
constexpr double LID_TIME = 1;

class Chest final : public BoxesScene {
 public:
  // The base is built before holds_lock_ is set, so Script, which reads the flag, may run only
  // after construction.
  Chest(HoFrame& frame, bool holds_lock) : BoxesScene(frame), holds_lock_(holds_lock) {}

 private:
  void Script() override {
    Task("shell");
    Task("star");
    // Boxes and gems go by order: the shell's box frees gem 1 and the star's box gem 2. The
    // opening plays once both gems are placed, and the flag decides whether input stays locked
    // meanwhile.
    Boxes({.part = "gem",
           .boxes = {{"shell"}, {"star"}},
           .sound_folder = "level1/sfx",
           .opening = {Play(Anm("lid"), "open")},
           .opening_holds_lock = holds_lock_});
  }

  bool holds_lock_;
};

class BoxesOpeningTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  BoxesOpeningTest() {
    AddRoom("ho_chest", R"(<backdrop color="#4a4a3a"/>
        <picture name="spr_chest_shell" at="200 200" emoji="🐚" size="60 60"/>
        <picture name="spr_chest_star" at="400 200" emoji="⭐" size="60 60"/>
        <picture name="obj_chest_use_gem_1" at="600 300" size="60 60" shape="rect" color="#335577" input="0"/>
        <picture name="obj_chest_use_gem_2" at="800 300" size="60 60" shape="rect" color="#335577" input="0"/>
        <picture name="spr_chest_gem_1" at="600 300" emoji="💎" size="50 50" visible="0"/>
        <picture name="spr_chest_gem_2" at="800 300" emoji="💎" size="50 50" visible="0"/>
        <anim name="anm_chest_lid" sequences="open:1"/>
        <picture name="spr_chest_gem_win" at="700 450" emoji="👑" size="60 60" input="0"/>)",
            R"(<group name="obj_int_taskpanel_chest">
                 <picture name="spr_chest_shell_shadow" at="-300 0" emoji="🐚" size="30 30"/>
                 <picture name="spr_chest_star_shadow" at="-100 0" emoji="⭐" size="30 30"/>
                 <picture name="spr_chest_gem_panel_1" at="-300 0" emoji="💎" size="40 40" input="0"/>
                 <picture name="spr_chest_gem_panel_2" at="-100 0" emoji="💎" size="40 40" input="0"/>
                 <picture name="spr_chest_shadowbox1" at="-300 0" size="60 60" shape="rect" color="#222222"/>
                 <picture name="spr_chest_shadowbox2" at="-100 0" size="60 60" shape="rect" color="#222222"/>
               </group><picture name="spr_chest_win" emoji="👑" size="140 140"/>)");
    // Copied into a local so that the lambda, which is called later, holds the value itself and
    // not the fixture.
    const bool holds_lock = GetParam();
    // The room added just above is the last in the plan. Its maker is replaced by one that builds
    // the Chest, so no other room may be added in between.
    plan.rooms.back().make =
        HoRoom("ho_chest", [holds_lock](HoFrame& frame) { return std::make_unique<Chest>(frame, holds_lock); },
               {.parent = "hall"})
            .make;
    plan.start_room = "ho_chest";
    AddEvents({"opn_chest", "win_chest"});
    std::string texts;
    // Gives each task a text that equals its name, for example tsk_chest_gem1 with "gem1".
    for (const char* task : {"shell", "star", "gem_win", "gem1", "gem2"}) {
      texts += std::string(R"(<s id="tsk_chest_)") + task + R"(">)" + task + "</s>";
    }
    AddAsset("assets/strings/chest.xml", "<strings>" + texts + "</strings>");
  }

  // The whole is looked up in the saved record of win_chest, so the answer does not depend on what
  // the scene shows.
  bool WholeFound() {
    const auto& found = cmn().progress.Record("win_chest").found;
    return std::ranges::any_of(found, [](const FoundObject& find) { return find.task == "gem_win"; });
  }
  bool Locked() { return Object("obj_int_lock").Input(); }
};

TEST_P(BoxesOpeningTest, TheLastPartOpensTheLidAndThenTheWholeIsFound) {
  Start();
  Play(R"(click spr_chest_shell
          click spr_chest_star
          wait 2
          drag spr_chest_gem_panel_1 obj_chest_use_gem_1
          wait 1
          drag spr_chest_gem_panel_2 obj_chest_use_gem_2)");
  // Half-way through the lid, at 0.5 of 1 second, the whole must not be found yet, and the lock
  // must match the parameter. The next wait goes on to 1.5 seconds, past the end of the lid.
  Wait(LID_TIME / 2);
  EXPECT_FALSE(WholeFound());
  EXPECT_EQ(Locked(), GetParam());
  Wait(LID_TIME);
  EXPECT_TRUE(WholeFound());
}

// Runs the test twice, with false and with true, since the order of lid and find must be the same
// either way.
INSTANTIATE_TEST_SUITE_P(HoldingTheLockOrNot, BoxesOpeningTest, testing::Bool());

}  // namespace
}  // namespace casebook
