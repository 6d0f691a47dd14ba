// Chapter 2's minigames, each in a small chapter of its own: the minigame and a plain parent room with the gate into
// it, and the rewards as items of the level.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/hub.h"
#include "game/levels/level2/modules.h"
#include "game/levels/minigame_test.h"
#include "game/puzzles/hothouse_pipes.h"
#include "game/puzzles/knights_tour.h"
#include "game/puzzles/owl_crest.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using puzzles::HothousePipes;
using puzzles::KnightsTour;
using puzzles::OwlCrest;

// A way out of a parent room, which the chapter's table of lights expects.
std::string Passage(const std::string& from, const std::string& to) {
  // Both names come from the two rooms: Passage("greenhouse", "hut2") gives the area
  // grm_greenhouse_hut2, and inside it the decor grm_greenhouse_hut2_focus.
  const std::string name = "grm_" + from + "_" + to;
  return "<area name='" + name + "' at='900 600' size='80 80'><decor name='" + name +
         "_focus' emoji='⬇️' size='60 60'/></area>";
}

class ChapterTwoMinigameTest : public MinigameTest {
 protected:
  ChapterTwoMinigameTest() : MinigameTest("level2") {}

  // The order matters here. AddGame comes first because the row it returns, not the one passed in,
  // goes into the chapter, and because the parent is then read as the last entry of plan.rooms; a
  // room appended to the plan in between would take the parent's place.
  void Host(ModuleRow game, const std::string& parent, const std::string& pictures,
            const std::vector<std::string>& events, const std::vector<std::string>& items) {
    game = AddGame(game, parent, pictures);
    AddBar(Items(items));
    Chapter chapter{.number = 2, .start_room = parent, .rooms = {plan.rooms.back(), game}};
    // Each event gets a row with nothing but its name, in the order passed: the callers list the
    // win first and the rewards after it.
    for (const std::string& event : events) chapter.events.push_back({event});
    PlayAs(chapter);
  }
};

class HorsesTest : public ChapterTwoMinigameTest {
 protected:
  // The parent room begins with the closed cover drawn and the open one at alpha 0, so that a test
  // can tell when the win has swapped them. The constructor ends inside the minigame, so each test
  // begins at an untouched board.
  HorsesTest() {
    Host(level2::HorsesGame(), "rm_terribleroom",
         "<picture name='spr_terribleroom_zz_horse_cover_closed' emoji='📦'/><picture "
         "name='spr_terribleroom_zz_horse_cover_open' emoji='📭' alpha='0'/>" +
             Passage("terribleroom", "secondfloor"),
         {"win_horses", "get_stainedglasswindowpart2", "get_sprinkler", "get_hintfragment2"},
         {"stainedglasswindowpart2", "sprinkler", "hintfragment2"});
    Start("level2");
    Play("click gmg_terribleroom_horses \n expect room mg_horses");
  }

  // Takes squares without the object prefix. Each must be a knight's move from the one before it:
  // from 5_3 to 3_4 the first number changes by two and the second by one.
  void Jump(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) Play("click spr_horses_active_" + cell);
  }
  // Looks the state up under the win event on each call, so a check made after Restart() does not
  // use a reference taken before it.
  KnightsTour& Tour() { return State<KnightsTour>("win_horses"); }
};

// The shortest tour from the start: one square, 4_5, is stood on twice.
const std::vector<std::string> TOUR = {"4_6", "3_4", "5_3", "4_5", "3_3", "4_5", "6_6", "5_4",
                                       "3_5", "4_3", "6_4", "5_6", "4_4", "3_6", "5_5", "6_3"};

TEST_F(HorsesTest, AJumpIsSavedAtThePressAndOffersTheSquaresFromThere) {
  // Alpha tells an offered square from the rest: at the start 4_4 is one jump away and 6_3 is not.
  EXPECT_EQ(Object("spr_horses_active_4_4").Alpha(), 1);
  EXPECT_EQ(Object("spr_horses_active_6_3").Alpha(), 0);
  Play("click spr_horses_active_5_3");
  // The record moves at the press, with no wait for the landing; the drawing of the jump only
  // follows it.
  EXPECT_EQ(Tour().cur_pos, (KnightsTour::Cell{5, 3}));
  EXPECT_TRUE(Tour().IsVisited({5, 3}));
  // While the horse is in the air, the squares from where it is going are offered already.
  EXPECT_EQ(Object("spr_horses_active_3_4").Alpha(), 1);
  // Being drawn is not enough: the square must take a press as well, or the next jump could not be
  // ordered in mid-air.
  EXPECT_TRUE(Object("spr_horses_active_3_4").Input());
  EXPECT_EQ(Object("spr_horses_used_5_3").Alpha(), 1);
  // None of these is a knight's move from 5_3: 4_4 is a diagonal step away, 4_6 is one across and
  // three along, and 5_3 is where the horse is going. The first two were open before the press, so
  // this shows that the old offers are withdrawn.
  for (const char* shut : {"spr_horses_active_4_4", "spr_horses_active_4_6", "spr_horses_active_5_3"}) {
    EXPECT_FALSE(Object(shut).Input()) << shut;
  }
}

// Presses made while the horse is in the air are not lost: each is in the record at once, and the horse makes the
// jumps one after another.
TEST_F(HorsesTest, APressDuringAJumpIsTheNextJump) {
  // The second press comes 0.5 s into the first jump, which is why it is a "now click".
  Play("click spr_horses_active_5_3 \n wait 0.5 \n now click spr_horses_active_3_4");
  EXPECT_EQ(Tour().cur_pos, (KnightsTour::Cell{3, 4}));
  EXPECT_TRUE(Tour().IsVisited({5, 3}));
  // The horse is not drawn at the centre of its square but at a fixed offset from it, so a
  // standing place is the square's position plus (-16, -22).
  const auto stand = [this](const std::string& cell) {
    return Object("spr_horses_active_" + cell).Position() + host::Vec2{-16, -22};
  };
  Play("wait 1.2");  // The first jump has landed, and the second is on its way.
  EXPECT_NE(Object("spr_horses_horse").Position(), stand("5_3"));
  // By now 3.3 s of waiting have passed since the first press, and both jumps are over. The
  // position is compared exactly, so the horse has to end on the spot and not merely near it.
  Play("wait 1.6");
  EXPECT_EQ(Object("spr_horses_horse").Position(), stand("3_4"));
}

// The press that completes the tour holds the lock while the horse is still in the air, so that the game does not rest
// (and save) with the tour complete in the record and the board not won.
TEST_F(HorsesTest, TheLastPressHoldsTheLockUntilTheBoardIsWon) {
  // All but the last square are jumped in the ordinary way; the last, 6_3, is pressed separately
  // so that the moment just after it can be looked at.
  Jump({TOUR.begin(), TOUR.end() - 1});
  Play("now click spr_horses_active_" + TOUR.back());
  // These two lines are the gap that the lock covers: the puzzle is already solved, but the win
  // event is not yet done.
  EXPECT_TRUE(Tour().IsSolved());
  EXPECT_FALSE(cmn().progress.Record("win_horses").done);
  EXPECT_TRUE(Object("obj_int_lock").Input());
  Play("wait 1");
  EXPECT_TRUE(Object("obj_int_lock").Input());
  Play("expect done win_horses");
}

TEST_F(HorsesTest, TheBoardGoesOnAfterALoadAndTheResetStartsItAgain) {
  Jump({"4_6", "3_4", "5_3"});
  // Waits until the game is at rest before the restart, so that the third jump is in the save that
  // is loaded.
  Play("expect obj_int_lock.input false");
  Restart();  // Back in the minigame, where the game was last saved.
  Play("expect room mg_horses \n expect spr_horses_used_3_4.alpha 1");
  EXPECT_EQ(Tour().cur_pos, (KnightsTour::Cell{5, 3}));
  Reset();
  // From 5_3, where the horse stood, 4_4 is not offered. Seeing it again shows that the offers
  // were worked out anew from the start square, not just that the used marks were wiped.
  Play("expect spr_horses_used_3_4.alpha 0 \n expect spr_horses_active_4_4.alpha 1");
  EXPECT_EQ(Tour().cur_pos, KnightsTour::START);
  EXPECT_FALSE(cmn().progress.Record("win_horses").done);
}

class HorsesRewardsTest : public HorsesTest, public testing::WithParamInterface<const char*> {};

// The parameter names the reward left for last. With "sprinkler", the window part and the hint
// fragment are taken first, and the room must not change until the sprinkler is clicked.
TEST_P(HorsesRewardsTest, TheLastOfTheThreeRewardsLeadsBack) {
  Jump(TOUR);
  Play("expect done win_horses \n expect obj_horses_mg.exists false");
  std::vector<std::string> rewards = {"stainedglasswindowpart2", "sprinkler", "hintfragment2"};
  std::erase(rewards, GetParam());
  for (const std::string& reward : rewards) Play("click spr_horses_" + reward + " \n expect has " + reward);
  // The two seconds give a wrong early return time to happen; without them the room check could
  // pass before the game had left.
  Play("wait 2 \n expect room mg_horses \n click spr_horses_" + std::string(GetParam()) +
       " \n expect room rm_terribleroom");
  EXPECT_FALSE(Object("gmg_terribleroom_horses").Exists());
  EXPECT_FALSE(Object("spr_terribleroom_zz_horse_cover_closed").Exists());
  EXPECT_EQ(Object("spr_terribleroom_zz_horse_cover_open").Alpha(), 1);
}

// In both cases hintfragment2 is among the two rewards taken first.
INSTANTIATE_TEST_SUITE_P(AnyOrder, HorsesRewardsTest, testing::Values("stainedglasswindowpart2", "sprinkler"));

TEST_F(HorsesTest, TheWalkthroughPlays) { PlayStretch("horses"); }

// A skip marks the win done and sets skip_clk, but does not move the horse to where a finished
// tour would have left it: after one jump to 4_4 it still stands there.
TEST_F(HorsesTest, SkipLeavesTheHorseWhereItStands) {
  Jump({"4_4"});
  Skip();
  Play("expect done win_horses");
  EXPECT_EQ(Tour().cur_pos, (KnightsTour::Cell{4, 4}));
  EXPECT_TRUE(cmn().progress.Record("win_horses").skip_clk);
}

class CrestTest : public ChapterTwoMinigameTest {
 protected:
  // The parent shows the owls and the hammer, with the single owl at alpha 0, so the end of the
  // game can be read from which of the three remain.
  CrestTest() {
    Host(level2::CrestGame(), "rm_secondfloor",
         "<picture name='spr_secondfloor_zz_hotelcrest_owls' emoji='🦉'/><picture "
         "name='spr_secondfloor_zz_hotelcrest_owl1' emoji='🦉' alpha='0'/><picture "
         "name='spr_secondfloor_zz_hotelcrest_hammer' emoji='🔨'/>" +
             Passage("secondfloor", "outsidehotel") + Passage("secondfloor", "distortedhall") +
             Passage("secondfloor", "terribleroom"),
         {"win_crest", "get_clownhammer"}, {"clownhammer"});
    Start("level2");
    Play("click gmg_secondfloor_crest \n expect room mg_crest");
  }

  // Feathers and turning buttons share the prefix spr_crest_, so one list can mix them, as in
  // "part1_2_2", "button1", "part2_2_2".
  void Press(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) Play("click spr_crest_" + move);
  }
  OwlCrest& Crest() { return State<OwlCrest>("win_crest"); }
};

// In a feather's name the first number is its owl, the second the side it is on now and the third
// its place. The middle number changes with a turn: part2_2_5 on the front becomes part2_3_5 once
// button 2 has taken it to side 3.
TEST_F(CrestTest, TheFrontShowsWhoseItIsAndTheSelectionTurnsWithTheCrest) {
  EXPECT_EQ(Object("spr_crest_owl_back_2").Alpha(), 1);
  EXPECT_EQ(Object("spr_crest_owl_back_1").Alpha(), 0);
  Press({"part2_2_5"});
  Play("expect spr_crest_part2_2_5_sh.alpha 1 \n click spr_crest_button2");
  // The middle entry is already 3, the owl whose back comes to the front when the turn is over.
  EXPECT_EQ(Crest().states, (std::array<int, 3>{1, 3, 2}));  // At the press, before the crest has turned.
  Play(
      "expect obj_int_lock.input false \n expect spr_crest_part2_3_5_sh.alpha 1 \n expect spr_crest_owl_back_3.alpha "
      "1");
  // A selected feather that has been turned away from the front takes no press, though its
  // selection mark stays.
  EXPECT_FALSE(Object("spr_crest_part2_3_5").Input());
  // Only feathers with the same place number change sides. Here 5 is selected and 6 is pressed, so
  // the selection is dropped and feather 6 of owl 1 stays on side 2.
  Press({"part1_2_6"});  // Another number: no exchange.
  Play("expect spr_crest_part2_3_5_sh.alpha 0");
  EXPECT_EQ(Crest().SideOf(1, 6), 2);
}

TEST_F(CrestTest, SixExchangesFreeTheHammer) {
  // Each exchange is three moves: select a feather, turn the crest, press the feather of the same
  // number now in front. Six exchanges make 18 moves; these are the first 17, and the last press
  // is held back to show that it alone completes the crest.
  Press({"part1_2_2", "button1", "part2_2_2", "part2_2_6", "button1", "part1_2_6", "part1_2_1", "button2", "part3_2_1",
         "part3_2_5", "button1", "part1_2_5", "part2_2_3", "button1", "part3_2_3", "part3_2_6", "button2"});
  EXPECT_FALSE(Crest().IsSolved());
  Press({"part2_2_6"});
  Play("expect obj_int_lock.input true \n expect done win_crest \n expect obj_int_lock.input false");
  EXPECT_EQ(Object("spr_crest_part3_2_3").Parent(), "anm_crest_victory1");  // The front owl spread its wings.
  EXPECT_THAT(Take(Kind::Debug),
              testing::Contains("the owl spreads its wings spr_crest_part3_2_3 and spr_crest_part3_2_4"));
  EXPECT_FALSE(Object("spr_crest_button1").Input());
  for (const char* wing : {"spr_crest_part3_2_3", "spr_crest_part3_2_4"}) {
    EXPECT_FALSE(Try(std::string("now click ") + wing)) << "the spread wing " << wing << " took a press";
  }
  // The presses tried on the wings and refused have not disturbed the solved state.
  EXPECT_TRUE(Crest().IsSolved());
  Play("click spr_crest_clownhammer \n expect room rm_secondfloor \n expect has clownhammer");
  EXPECT_FALSE(Object("gmg_secondfloor_crest").Exists());
  EXPECT_FALSE(Object("spr_secondfloor_zz_hotelcrest_owls").Exists());
  EXPECT_FALSE(Object("spr_secondfloor_zz_hotelcrest_hammer").Exists());
  EXPECT_EQ(Object("spr_secondfloor_zz_hotelcrest_owl1").Alpha(), 1);
}

TEST_F(CrestTest, TheWalkthroughPlays) { PlayStretch("crest"); }

TEST_F(CrestTest, ASkippedCrestKeepsItsSelectionAndIsWonAfterALoad) {
  Press({"part3_2_3"});
  Skip();
  Play("expect done win_crest \n expect obj_int_lock.input false");
  // The selection is kept by owl and place, not by side: the feather was pressed on side 2, and
  // its mark is now shown on side 1.
  EXPECT_TRUE(Crest().IsSelected(3, 3));
  EXPECT_EQ(Object("spr_crest_part3_1_3_sh").Alpha(), 1);  // Owl 3 is whole on side 1.
  Restart();
  Play("expect room mg_crest \n wait 1");
  // The win was done before the restart, so the board comes back closed: no skip, no turning by
  // the owls, and owl 2's feather in front. Only the reward is left to take.
  EXPECT_FALSE(Try("now click obj_int_button_skip_button"));
  EXPECT_FALSE(Object("obj_crest_owl_2").Input());
  EXPECT_EQ(Object("spr_crest_part2_2_1").Alpha(), 1);
  Play("click spr_crest_clownhammer \n expect room rm_secondfloor");
}

class HothouseTest : public ChapterTwoMinigameTest {
 protected:
  HothouseTest() {
    Host(level2::InsideHothouseGame(), "rm_greenhouse", Passage("greenhouse", "hut2"),
         {"win_insidehothouse", "get_acid"}, {"acid"});
    Start("level2");
    Enter();
  }

  // Kept apart from the constructor because a test that leaves the minigame or restarts the game
  // has to come in again.
  void Enter() { Play("click gmg_greenhouse_insidehothouse \n expect room mg_insidehothouse"); }
  // Switches the plates on, welds them and pushes the piece in by the arrow.
  void Lay(const std::vector<int>& plates, int piece, int arrow) {
    // The plates decide which piece is welded, so the piece number must match them: 1, 3 and 4
    // give piece 10, and 1 and 4 give piece 3. With a wrong number the drag would look for a piece
    // that is not on the bench.
    for (const int plate : plates) Play("click obj_insidehothouse_part_" + std::to_string(plate) + "_i");
    Play("click obj_insidehothouse_button_1");
    const std::string pipe = "obj_insidehothouse_pipe_" + std::to_string(piece);
    // Waiting for the lock to go lets calls follow one another without the next click falling into
    // the push.
    Play("drag " + pipe + " obj_insidehothouse_arrow_" + std::to_string(arrow) + " \n expect obj_int_lock.input false");
  }
  HothousePipes& Pipes() { return State<HothousePipes>("win_insidehothouse"); }
};

TEST_F(HothouseTest, TwoPiecesEndTheFirstStageAndNineWinTheAcid) {
  EXPECT_EQ(Object("obj_insidehothouse_plan_1").Alpha(), 1);
  Lay({1, 3, 4}, 10, 3);
  EXPECT_TRUE(Object("obj_insidehothouse_cell_8_2_2").Exists());
  EXPECT_TRUE(Object("obj_insidehothouse_cell_10_2_3").Exists());
  // Empties the narration heard so far, so that the blueprint line found below must have come from
  // the second piece.
  Take(Kind::Narration);
  Lay({1, 4}, 3, 4);
  EXPECT_EQ(Pipes().stage, 2);
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_insidehothouse_plan_2")) << "the second blueprint is told";
  EXPECT_TRUE(Object("obj_insidehothouse_cell_0_3_3").Exists());
  EXPECT_EQ(Object("obj_insidehothouse_plan_2").Alpha(), 1);

  // The nine pieces of the second stage, in an order that works; since each push changes the grid,
  // the calls cannot be shuffled freely.
  Lay({2, 4}, 1, 4);
  Lay({1, 2, 4}, 7, 4);
  Lay({1, 4}, 3, 4);
  Lay({1, 2}, 4, 3);
  Lay({1, 2, 3, 4}, 11, 3);
  Lay({1, 3, 4}, 10, 3);
  Lay({1, 3}, 2, 8);
  Lay({3, 4}, 6, 8);
  Take(Kind::Narration);
  Lay({2, 3}, 5, 8);
  Play("expect done win_insidehothouse \n expect obj_int_lock.input false");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_insidehothouse_acid"));  // The flask is told.
  Play("click spr_insidehothouse_acid \n expect room rm_greenhouse \n expect has acid");
  EXPECT_FALSE(Object("gmg_greenhouse_insidehothouse").Exists());
}

TEST_F(HothouseTest, TheWalkthroughPlays) { PlayStretch("insidehothouse"); }

TEST_F(HothouseTest, AFullLineRefusesThePieceAndTheRedButtonBreaksItUp) {
  Lay({1, 2}, 4, 8);  // Row 1 is full.
  // A refused push leaves the grid exactly as it began, and the piece stays on the bench for
  // another try.
  EXPECT_EQ(Pipes().cell, HothousePipes::FIRST_GRID);
  EXPECT_EQ(Object("obj_insidehothouse_pipe_4").Alpha(), 1);
  Play("click obj_insidehothouse_button_2 \n expect obj_insidehothouse_part_1_i.x 0");
  EXPECT_EQ(Object("obj_insidehothouse_pipe_4").Alpha(), 0);
  // With nothing welded, the plates stay as they are.
  Play(
      "click obj_insidehothouse_part_3_i \n expect obj_insidehothouse_part_3_i.x -55 \n click "
      "obj_insidehothouse_button_2");
  // A single plate is out at this point, so the weld has nothing to join; the plate stays out at
  // -55 instead of springing back to 0.
  Play("click obj_insidehothouse_button_1 \n wait 1");
  EXPECT_FALSE(Object("obj_insidehothouse_pipe").Visible());  // One plate makes no piece.
  EXPECT_EQ(Object("obj_insidehothouse_part_3_i").Position().x, -55);
}

// Two kinds of state are told apart. The stage and the laid pieces survive a restart; a plate
// switched out survives leaving the room but is back at 0 after a restart.
TEST_F(HothouseTest, TheGridIsSavedButTheWorkbenchLastsOnlyWhileTheLevelRuns) {
  Lay({1, 3, 4}, 10, 3);
  Lay({1, 4}, 3, 4);
  // The first two pieces end stage one, so this piece 1 lies in the second grid, at {3, 2}, where
  // it is looked for after the restart.
  Lay({2, 4}, 1, 6);
  Play("click obj_insidehothouse_part_1_i \n click grm_insidehothouse_greenhouse \n expect room rm_greenhouse");
  Enter();
  EXPECT_EQ(Object("obj_insidehothouse_part_1_i").Position().x, -55);
  Play("click grm_insidehothouse_greenhouse \n expect room rm_greenhouse");
  Restart();
  Enter();
  EXPECT_EQ(Object("obj_insidehothouse_part_1_i").Position().x, 0);
  EXPECT_EQ(Pipes().stage, 2);
  EXPECT_EQ(Pipes().At({3, 2}), 1);
  Reset();
  // Reset empties the grid of the current stage without going back to the first one.
  EXPECT_EQ(Pipes().cell, HothousePipes::Grid{});
  EXPECT_EQ(Pipes().stage, 2);
}

}  // namespace
}  // namespace casebook
