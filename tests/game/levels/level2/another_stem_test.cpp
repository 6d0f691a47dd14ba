// Chapter 2's minigames, hosted by a level that is not the story: under the stem "<base>_scr", with their records in
// another progress and an ending of the host's own.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "game/fixture/game_test.h"
#include "game/kit/puzzle.h"
#include "game/levels/level2/mg_crest/crest_puzzle.h"
#include "game/levels/level2/mg_horses/horses_puzzle.h"
#include "game/levels/level2/mg_insidehothouse/hothouse_puzzle.h"
#include "game/shared/names.h"

namespace casebook {
namespace {

class PuzzleHost final : public Module {
 public:
  PuzzleHost(Hub& hub, const std::string& name, const PuzzleFrame::Factory& make) : Module(hub, name), make_(make) {}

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

class ReplayStemTest : public GameTest {
 protected:
  // All of them are loaded and bound, so a name that escapes its stem fails the test.
  ReplayStemTest() {
    Borrow("mg_horses", level2::MakeHorsesPuzzle);
    Borrow("mg_insidehothouse", level2::MakeHothousePuzzle);
    Borrow("mg_crest", level2::MakeCrestPuzzle);
  }

  void Borrow(const std::string& module, PuzzleFrame::Factory make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) {
      return std::make_unique<PuzzleHost>(hub, name, make);
    };
    plan.rooms.push_back({module + "_scr", host, ModulePath("level2", module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }
};

TEST_F(ReplayStemTest, ThePipesAreLaidTwiceFromTheirFirstGrid) {
  StartMenu();
  for (int visit = 0; visit < 2; ++visit) {
    Enter("levelscr");
    Goto("mg_insidehothouse_scr");
    EXPECT_TRUE(Object("obj_insidehothouse_scr_cell_5_1_1").Exists());
    EXPECT_EQ(Object("obj_insidehothouse_scr_plan_1").Alpha(), 1);
    for (const auto& [plates, piece, arrow] : {std::tuple{"134", 10, 3}, std::tuple{"14", 3, 4}}) {
      for (const char plate : std::string(plates))
        Play(std::string("click obj_insidehothouse_scr_part_") + plate + "_i");
      Play("click obj_insidehothouse_scr_button_1 \n drag obj_insidehothouse_scr_pipe_" + std::to_string(piece) +
           " obj_insidehothouse_scr_arrow_" + std::to_string(arrow) + " \n expect obj_int_lock.input false");
    }
    Play("expect obj_insidehothouse_scr_plan_2.alpha 1 \n wait 200 \n click obj_int_button_skip_button");
    Play("expect room rm_garden");
    EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_insidehothouse_scr"].done);
    EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
  }
}

}  // namespace
}  // namespace casebook
