// Chapter 1's scenes and puzzles, hosted by a level that is not the story: under the stem "<base>_scr", with their
// records in another progress, afresh at every visit and with an ending of the host's own.
#include "game/levels/another_stem.h"

#include <string>

#include "game/levels/level1/mg_cryptex/cryptex_puzzle.h"
#include "game/levels/level1/mg_shacksearch/shacksearch_puzzle.h"
#include "game/levels/level1/mg_trapdeactivation/trap_puzzle.h"
#include "game/levels/level1/modules.h"

namespace casebook {
namespace {

// The constructor registers four scenes and three puzzles with their makers, and the two tests
// then play one of each through the menu-started game. Each test enters the borrowing level twice
// in one run, with no restart between, and repeats the same moves, so anything left over from the
// first win would make the second visit fail.
class AnotherStemTest : public BorrowingTest {
 protected:
  AnotherStemTest() {
    Borrow<SceneHost>("level1", "ho_blackislandmysteries", level1::MakeBlackIslandMysteries);
    Borrow<SceneHost>("level1", "ho_hermajestydesk", level1::MakeHerMajestyDesk);
    Borrow<SceneHost>("level1", "ho_royalstash", level1::MakeRoyalStash);
    Borrow<SceneHost>("level1", "ho_villainstash", level1::MakeVillainStash);
    Borrow<PuzzleHost>("level1", "mg_cryptex", level1::MakeCryptexPuzzle);
    Borrow<PuzzleHost>("level1", "mg_shacksearch", level1::MakeShackSearchPuzzle);
    Borrow<PuzzleHost>("level1", "mg_trapdeactivation", level1::MakeTrapPuzzle);
  }
};

TEST_F(AnotherStemTest, ASceneIsWonTwiceFromItsBeginning) {
  std::string texts;
  // Task ids carry the borrowed stem, so the test supplies their texts itself. The two candles
  // clicked below share the one task "candle", and the kitty has no text here.
  for (const std::string task : {"password", "coin", "candle", "butterfly", "number_3", "green_light", "anarchy",
                                 "handprints", "phone", "spade", "triangle", "pendant"}) {
    texts += "<s id='tsk_blackislandmysteries_scr_" + task + "'>Something</s>";
  }
  AddAsset("assets/strings/another_stem.xml", "<strings>" + texts + "</strings>");
  // Builds a name under the borrowed stem: own("spr", "coin") gives
  // "spr_blackislandmysteries_scr_coin".
  const auto own = [](const char* prefix, const std::string& part) {
    return prefix + std::string("_blackislandmysteries_scr_") + part;
  };
  plan.start_room = "ho_blackislandmysteries_scr";
  StartMenu();

  for (int visit = 0; visit < 2; ++visit) {
    Enter("levelscr");
    for (const std::string tool : {"tweezers", "pippete"})
      Play("drag " + own("spr", tool) + " " + own("obj", "use_" + tool));
    // "plus" is listed twice because it is pressed twice; the keys go in this order.
    for (const std::string key : {"plus", "plus", "x", "d", "c", "a"}) Play("click " + own("obj", "clk_" + key));
    for (const char* thing : {"pendant", "kitty", "butterfly", "coin", "number_3", "password", "green_light", "anarchy",
                              "handprints", "phone", "spade", "triangle", "candle1", "candle2"}) {
      Play("click " + own("spr", thing));
    }
    // Unlike the puzzle below, the scene leaves for the next room only once its dialog's button is
    // pressed.
    Play("click obj_int_dialog_ho_button \n expect room rm_extra");
    ExpectWonOutsideTheStory("blackislandmysteries");
  }
}

TEST_F(AnotherStemTest, APuzzleIsWonTwiceFromItsFirstPosition) {
  StartMenu();
  for (int visit = 0; visit < 2; ++visit) {
    Enter("levelscr");
    Goto("mg_trapdeactivation_scr");
    // The puzzle's achievement timer must not be created under the borrowed stem.
    EXPECT_FALSE(Object("tmr_achiev_trapdeactivation_scr").Exists());
    // A fixed row of seven presses, which fits only the puzzle's first position.
    for (const int piston : {5, 8, 10, 14, 9, 13, 19}) {
      Play("click obj_trapdeactivation_scr_zone_" + std::to_string(piston));
    }
    Play("expect room rm_garden");
    ExpectWonOutsideTheStory("trapdeactivation");
  }
}

}  // namespace
}  // namespace casebook
