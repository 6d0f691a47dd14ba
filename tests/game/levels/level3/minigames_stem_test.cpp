// Chapter 3's minigames, hosted by a level that is not the story: under the stem "<base>_scr", with their records in
// another progress and an ending of the host's own.
#include <memory>
#include <optional>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/puzzle.h"
#include "game/levels/level3/mg_briefcase/briefcase_puzzle.h"
#include "game/levels/level3/mg_labyrinths/labyrinth_puzzle.h"
#include "game/levels/level3/mg_mgemblem/emblem_puzzle.h"
#include "game/shared/names.h"

namespace casebook {
namespace {

class BoardHost final : public Module {
 public:
  BoardHost(Hub& hub, const std::string& name, const PuzzleFrame::Factory& make) : Module(hub, name), make_(make) {}

  void Init() override {
    const std::string stem = GetObjectName(Name());
    frame_.emplace(cmn, stem, stem, Name(), Steps{Goto("rm_garden")}, make_);
  }
  void PreOpen() override { frame_->StartAfresh(); }
  void Skip() override { frame_->Skip(); }

 private:
  PuzzleFrame::Factory make_;
  std::optional<PuzzleFrame> frame_;
};

class ChapterThreeReplayTest : public GameTest {
 protected:
  // All of them are loaded and bound, so a name that escapes its stem fails the test.
  ChapterThreeReplayTest() {
    Borrow("mg_labyrinths", level3::MakeLabyrinthPuzzle);
    Borrow("mg_briefcase", level3::MakeBriefcasePuzzle);
    Borrow("mg_mgemblem", level3::MakeEmblemPuzzle);
  }

  void Borrow(const std::string& module, PuzzleFrame::Factory make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) {
      return std::make_unique<BoardHost>(hub, name, make);
    };
    plan.rooms.push_back({module + "_scr", host, ModulePath("level3", module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }

  // A move, then the skip, which wins for the host.
  void PlayAndSkip(const std::string& module, const std::string& move) {
    Enter("levelscr");
    Goto(module + "_scr");
    Play("click " + move + " \n expect obj_int_lock.input false \n wait 200 \n click obj_int_button_skip_button");
    Play("expect room rm_garden");
    const std::string win = "win_" + GetObjectName(module) + "_scr";
    EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events[win].done) << win;
    EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
  }
};

TEST_F(ChapterThreeReplayTest, EachBoardIsPlayedAndWonUnderItsOwnNames) {
  StartMenu();
  PlayAndSkip("mg_labyrinths", "spr_labyrinths_scr_room_1_door_front_7");
  PlayAndSkip("mg_briefcase", "obj_briefcase_scr_zone_7");
  PlayAndSkip("mg_mgemblem", "obj_mgemblem_scr_zone_21");
}

}  // namespace
}  // namespace casebook
