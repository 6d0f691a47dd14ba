// Chapter 3's minigames, hosted by a level that is not the story: under the stem "<base>_scr", with their records in
// another progress and an ending of the host's own.
#include <string>

#include "game/levels/another_stem.h"
#include "game/levels/level3/mg_briefcase/briefcase_puzzle.h"
#include "game/levels/level3/mg_labyrinths/labyrinth_puzzle.h"
#include "game/levels/level3/mg_mgemblem/emblem_puzzle.h"
#include "host/texts.h"

namespace casebook {
namespace {

class ChapterThreeReplayTest : public BorrowingTest {
 protected:
  ChapterThreeReplayTest() {
    Borrow<PuzzleHost>("level3", "mg_labyrinths", level3::MakeLabyrinthPuzzle);
    Borrow<PuzzleHost>("level3", "mg_briefcase", level3::MakeBriefcasePuzzle);
    Borrow<PuzzleHost>("level3", "mg_mgemblem", level3::MakeEmblemPuzzle);
  }
};

TEST_F(ChapterThreeReplayTest, EachBoardIsPlayedAndWonUnderItsOwnNames) {
  StartMenu();
  // The replay's lines, as its level derives them from the story's: what a won board opens on among them.
  engine().texts.Derive([](const std::string& id) -> std::string {
    for (const std::string board : {"briefcase", "mgemblem"}) {
      const std::string story = "bbt_" + board + "_";
      if (id.starts_with(story)) return "bbt_" + board + "_scr_" + id.substr(story.size()) + "_sc";
    }
    return {};
  });
  PlayAndSkip("mg_labyrinths", "spr_labyrinths_scr_room_1_door_front_7");
  PlayAndSkip("mg_briefcase", "obj_briefcase_scr_zone_7");
  PlayAndSkip("mg_mgemblem", "obj_mgemblem_scr_zone_21");
}

}  // namespace
}  // namespace casebook
