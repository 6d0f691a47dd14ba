// The prisoner box, the torn photo and the villain's diary, off the walkthrough's path.
#include <string>

#include "game/levels/level1/level1_test.h"
#include "game/puzzles/faint_signs.h"
#include "game/puzzles/sliding_lock.h"
#include "game/puzzles/torn_photo.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using host::Vec2;
using testing::Contains;
using testing::HasSubstr;

// Base for tests of inventory items that open a view of their own. The derived fixture gives the
// item's key once, and the names of the bar item, its view and the view's parts are all built from
// it, so a test can speak of parts in the short form.
class PuzzleItemTest : public Level1Test {
 protected:
  explicit PuzzleItemTest(std::string key) : key_(std::move(key)) {}

  // In these, "~" stands for the middle of the names in the item's view.
  void Do(const std::string& script, Where where = Where::current()) { Play(Expand(script), where); }
  host::Object Part(const std::string& name) { return Object(Expand(name)); }

  void Open() { Play("click inv_" + key_ + "\n expect deploy_inv_" + key_ + ".input 1"); }
  void Reset() { Play("click obj_int_button_reset_impl_root"); }
  void Skip() { Play("wait 120 \n click obj_int_button_skip_button"); }
  // Returns a reference into the live progress record, so a test can change a puzzle as well as
  // read it, as Solve() does below. Own has to be the state type that belongs to the event, as
  // SlidingLock does to win_prisonerbox1. Ask for it again after a Restart instead of holding the
  // reference; Lock and Found do so at each call.
  template <class Own>
  Own& StateOf(const std::string& event) {
    return cmn().progress.Record(event).State<Own>();
  }

 private:
  // With the key prisonerbox, "spr~part_3" becomes "spr_deploy_inv_prisonerbox_part_3". Text
  // without "~" passes through unchanged, so full names such as inv_prisonerbox can stand in the
  // same script.
  std::string Expand(const std::string& text) const {
    std::string whole;
    for (const char letter : text) whole += letter == '~' ? "_deploy_inv_" + key_ + "_" : std::string(1, letter);
    return whole;
  }

  std::string key_;
};

class PrisonerBoxTest : public PuzzleItemTest {
 protected:
  PrisonerBoxTest() : PuzzleItemTest("prisonerbox") {}

  void SetUp() override {
    StartAt("use_boxlockpart1", "rm_pier");
    Open();
  }
  void FitParts() { Do("use boxlockpart1 obj~use_boxlockpart1 \n expect done use_boxlockpart1"); }
  puzzles::SlidingLock& Lock() { return StateOf<puzzles::SlidingLock>("win_prisonerbox1"); }
};

// The press on the empty place is answered with words only: part 3 stays hidden, and the glow
// button refuses its click until the parts are in.
TEST_F(PrisonerBoxTest, IsDeadUntilItsPartsAreFitted) {
  Do("click obj~use_boxlockpart1 \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_deploy_inv_prisonerbox_use_boxlockpart1"));
  EXPECT_FALSE(Part("spr~part_3").Visible());
  EXPECT_EQ(Part("spr~part_9").Position(), (Vec2{59, 51}));
  EXPECT_FALSE(Try("now click spr_deploy_inv_prisonerbox_button_glow_1"));
}

// Angles are counted from 1 and part 3 is at index 2. Reset shows that it starts at 4, so one turn
// has to wrap round to 1; a save made while the turn is still running must not hold 5.
TEST_F(PrisonerBoxTest, ClosingTheGameDuringATurnKeepsAnAngleThatExists) {
  FitParts();
  Do("click spr~arrow_2_3_4 \n click spr~button_glow_1");  // Number 3, from its last angle.
  // The restart has to fall inside the turn. Were the animation over by now, the rest would pass
  // without testing anything, so this is an ASSERT.
  ASSERT_TRUE(Part("spr~part_3").IsAnimating(host::Property::Angle));
  Restart();
  Open();
  EXPECT_EQ(Lock().states_angles[2], 1);
  Do("expect spr~part_3.angle 0 \n expect spr~part_3.x -100 \n expect spr~arrow_2_2_2.input 1");

  Reset();
  Do("expect spr~part_3.x -47 \n expect spr~arrow_2_2_2.input 0 \n expect spr~arrow_2_3_4.input 1");
  EXPECT_EQ(Lock().states_angles[2], 4);
}

TEST_F(PrisonerBoxTest, StaysOpenAcrossARestartUntilBothThingsAreTaken) {
  FitParts();
  Skip();
  Do("click spr~adhesivetape \n expect has adhesivetape");
  Restart();
  Open();
  EXPECT_EQ(Part("spr~part_1").Position(), (Vec2{-47, 51}));

  // The paper is enlarged before the view is left, and the enlarged sheet must not still be
  // showing at the next opening. The tape went before the restart, so the whistle is the last
  // thing inside, and taking it removes the box from the bar.
  Do("click spr~paper \n wait 1 \n click inv_prisonerbox \n wait 1");
  Open();
  Do("expect spr~paper_big.alpha 0 \n click spr~whistle \n expect has whistle \n expect not has prisonerbox");
}

class CrumpledPhotoTest : public PuzzleItemTest {
 protected:
  CrumpledPhotoTest() : PuzzleItemTest("crumpledphoto") {}

  // The walkthrough takes the pencil first.
  void StartSearch() {
    StartAt("use_pencil", "rm_chambers");
    Open();
    Do("use magnifier obj~use_magnifier \n expect done use_magnifier");
    // The magnifier alone must not start the search; the pencil is needed as well.
    ASSERT_FALSE(cmn().progress.IsEventStart("win_crumpledphoto2"));
    Do("use pencil obj~use_pencil \n expect done use_pencil");
  }
  void Hit(const std::string& spot) { Play("wait 1 \n move " + spot + "\n wait 0.1 \n click " + spot); }
  int Found() { return StateOf<puzzles::FaintSigns>("win_crumpledphoto2").states; }
};

TEST_F(CrumpledPhotoTest, PiecesResumeResetAndSkipWithoutTouchingTheLoupePuzzle) {
  StartAt("clk_crumpledphoto1", "rm_chambers");
  Open();
  Do("click obj~clk_crumpledphoto1 \n expect done clk_crumpledphoto1");
  // Positions are offsets from the stage's middle, 512,384. Piece 3 is dropped at 800,300 and
  // stays exactly there, at 288,-84. Piece 2 is dropped at 520,325, which would be 8,-59, but it
  // is near enough to its place to snap to -1,-52. The pencil has no use here yet and must come
  // back to the bar.
  Do("drag spr~piece_2 520,325 \n drag spr~piece_3 800,300 \n use pencil 512,354 \n wait 2 \n expect has pencil");
  EXPECT_EQ(Part("spr~piece_2").Position(), (Vec2{-1, -52}));
  EXPECT_EQ(Part("spr~piece_3").Position(), (Vec2{288, -84}));

  Restart();
  Open();
  EXPECT_EQ(Part("spr~piece_2").Position(), (Vec2{-1, -52}));
  // Only a piece that found its place is kept by the save. The loose one does not return to
  // 288,-84, where it was dropped.
  EXPECT_EQ(Part("spr~piece_3").Position(), (Vec2{220, -220}));

  Reset();
  Do("expect spr~piece_2.y -220 \n expect spr~piece_2.input 1");
  Skip();
  // Both puzzles belong to the same item, so skipping the first must win that one alone and leave
  // the count of found signs at 0.
  Do("expect done win_crumpledphoto1 \n now expect not done win_crumpledphoto2");
  EXPECT_EQ(Found(), 0);

  Restart();
  Open();
  EXPECT_EQ(Part("spr~piece_3").Position(), (Vec2{-104, -168}));
  Do("click obj~clk_crumpledphoto2 \n expect done clk_crumpledphoto2");
}

TEST_F(CrumpledPhotoTest, TheLoupeCountsOnlyTheSignInTurnAndAnswersResetAndSkip) {
  StartSearch();
  // The first puzzle is marked solved directly in its record, so that the check after Reset can
  // tell whether the reset reached beyond the search.
  StateOf<puzzles::TornPhoto>("win_crumpledphoto1").Solve();
  Hit("626,416");  // The second sign.
  EXPECT_EQ(Found(), 0);
  Hit("404,286");
  Wait(1);
  EXPECT_EQ(Found(), 1);

  Reset();
  EXPECT_EQ(Found(), 0);
  EXPECT_TRUE(StateOf<puzzles::TornPhoto>("win_crumpledphoto1").IsSolved());
  Hit("404,286");
  EXPECT_EQ(Found(), 1);

  // Coming back to the search takes the bar's input, and leaving it gives it back.
  Play("click spr_int_deploy_inv_close \n wait 1");
  Open();
  EXPECT_FALSE(Try("now click inv_crumpledphoto"));
  Play("click spr_int_deploy_inv_close \n wait 1");
  Open();
  Skip();
  Do("click spr~coordinates \n expect has coordinates \n click inv_device2");
}

// The spots are listed in the order the search asks for them, since a sign out of turn does not
// count. Restarting straight after the last hit leaves all seven signs counted but the win not yet
// recorded; the two ASSERTs make sure that this gap was met. Opening the view again has to notice
// the full count and finish the win.
TEST_F(CrumpledPhotoTest, ClosingTheGameDuringTheSeventhHitWinsAtTheNextOpening) {
  StartSearch();
  for (const char* spot : {"404,286", "626,416", "407,457", "518,485", "520,286", "630,267", "499,373"}) Hit(spot);
  Restart();
  ASSERT_EQ(Found(), 7);
  ASSERT_FALSE(cmn().progress.IsEventDone("win_crumpledphoto2"));
  Open();
  Do("expect done win_crumpledphoto2 \n click spr~coordinates \n expect has coordinates \n click inv_device2");
}

class VillainDiaryTest : public PuzzleItemTest {
 protected:
  VillainDiaryTest() : PuzzleItemTest("villaindiary") {}
};

TEST_F(VillainDiaryTest, AWrongDropLeavesThePictureWithinReach) {
  StartAt("use_villaindiary_ho4_circle", "rm_shack");
  Open();
  Do("drag spr~ho4_plug obj~use_ho4_circle \n now expect not done use_villaindiary_ho4_plug");
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  // The plug is let go at 512,720, low on a stage 768 high, and must still take another drag from
  // there to its own place.
  Do("drag spr~ho4_plug 512,720 \n drag spr~ho4_plug obj~use_ho4_plug \n expect done use_villaindiary_ho4_plug");
}

// Only the circle is missing from the page, although the order of events puts it no later than the
// plug. Dropping it last must still complete the page, and the way to the next page must stay
// hidden until then and be shown at once after a restart.
TEST_F(VillainDiaryTest, APageResumesAndIsCompletedInAnyOrder) {
  StartAt("see_diarylockpart_4", "rm_shack", {"use_villaindiary_ho4_circle"});
  Open();
  EXPECT_FALSE(Part("obj~3").Exists());
  EXPECT_EQ(Part("spr~ho4_leaves").Position(), (Vec2{-24, -118}));
  Do("now expect spr~ho4_leaves.angle 0 \n now expect spr~ho4patch_rose.alpha 1 \n now expect anm~next.alpha 0");
  Do("now expect obj~clk_diarylockpart_4.visible 0");

  Do("drag spr~ho4_circle obj~use_ho4_circle \n expect done see_diarylockpart_4");
  Restart();
  Open();
  Do("now expect anm~next.alpha 1 \n click obj~clk_diarylockpart_4");
  Do("drag spr~ho5_moon obj~use_ho5_moon \n expect done use_villaindiary_ho5_moon");
}

}  // namespace
}  // namespace casebook
