// Chapter 2's minigames, hosted by a level that is not the story: under the stem "<base>_scr", with their records in
// another progress and an ending of the host's own.
#include "game/levels/another_stem.h"

#include <string>
#include <tuple>

#include "game/levels/level2/mg_crest/crest_puzzle.h"
#include "game/levels/level2/mg_horses/horses_puzzle.h"
#include "game/levels/level2/mg_insidehothouse/hothouse_puzzle.h"
#include "host/engine.h"
#include "host/texts.h"

namespace casebook {
namespace {

class ReplayStemTest : public BorrowingTest {
 protected:
  ReplayStemTest() {
    Borrow<PuzzleHost>("level2", "mg_horses", level2::MakeHorsesPuzzle);
    Borrow<PuzzleHost>("level2", "mg_insidehothouse", level2::MakeHothousePuzzle);
    Borrow<PuzzleHost>("level2", "mg_crest", level2::MakeCrestPuzzle);
  }
};

TEST_F(ReplayStemTest, ThePipesAreLaidTwiceFromTheirFirstGrid) {
  StartMenu();
  // The replay's lines, as its level derives them from the story's: the finished pipes' line among them.
  engine().texts.Derive([](const std::string& id) -> std::string {
    const std::string story = "bbt_insidehothouse_";
    return id.starts_with(story) ? "bbt_insidehothouse_scr_" + id.substr(story.size()) + "_sc" : std::string();
  });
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
    ExpectWonOutsideTheStory("insidehothouse");
  }
}

}  // namespace
}  // namespace casebook
