// The queen's desk and the villain's stash, off the walkthrough's path.
#include <string>
#include <utility>
#include <vector>

#include "game/levels/level1/level1_test.h"
#include "game/levels/scene_test.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class PanelSceneTest : public SceneTestOn<Level1Test> {
 protected:
  explicit PanelSceneTest(std::string scene) { key = std::move(scene); }

  void Begin() { StartAt("opn_" + key, "ho_" + key); }
};

class DeskTest : public PanelSceneTest {
 protected:
  DeskTest() : PanelSceneTest("hermajestydesk") {}

  void CutLetter() { Play("drag spr_hermajestydesk_knife obj_hermajestydesk_use_knife"); }
  host::Object Counter() { return Object("txt_hermajestydesk_taskpanel"); }
};

TEST_F(DeskTest, APressWhileAPairIsCollectedDoesNothingEvenIfTheLockWasLifted) {
  Begin();
  Click({"lamp_1_cover", "lamp_2_cover"});
  cmn().items.Lock(false);
  Play("now click " + Spr("note_1_cover"));
  Wait(1);
  Click({"note_1_cover", "note_2_cover"});
  Wait(2);
  EXPECT_EQ(Object("txt_hermajestydesk_taskpanel").Text(), "Pairs left to find: 4");
}

TEST_F(DeskTest, AWrongPairClosesAgainUnderTheLock) {
  Begin();
  Click({"infinity_1_cover", "lamp_1_cover"});
  Wait(0.5);
  EXPECT_EQ(Object(Spr("infinity_1_cover")).Position().x, 13);
  Wait(0.3);
  EXPECT_FALSE(CanReach(Spr("note_1_cover")));

  Wait(0.3);
  EXPECT_TRUE(CanReach(Spr("infinity_1_cover")));
  EXPECT_TRUE(CanReach(Spr("lamp_1_cover")));
  EXPECT_EQ(Object(Spr("infinity_1_cover")).Position().x, 76);
  EXPECT_TRUE(Object("anm_hermajestydesk_open_box2").Visible());
  EXPECT_FALSE(Object("anm_hermajestydesk_close_box2").Visible());
  EXPECT_THAT(Counter().Text(), HasSubstr("6"));
  EXPECT_EQ(Counter().Scale().x, 1);
  EXPECT_EQ(Record().choose, "");
  EXPECT_TRUE(Record().found.empty());
}

// A wrong pair closes at a set time from the press, so what lies under its second cover must be in sight well before.
TEST_F(DeskTest, AWrongPairShowsWhatItsSecondCoverHidBeforeItCloses) {
  const auto rect = [this](const std::string& name) {
    const host::Object object = Object(name);
    const host::Vec2 half = object.DrawnSize() * (object.Scale().x / 2);
    return std::pair{object.StagePosition() - half, object.StagePosition() + half};
  };
  const auto clear = [&](const std::string& thing, const std::string& cover) {
    const auto [a, b] = rect(thing);
    const auto [c, d] = rect(cover);
    return b.x <= c.x || d.x <= a.x || b.y <= c.y || d.y <= a.y;
  };
  Begin();
  for (const std::string sliding : {"dragonfly_1", "infinity_1", "infinity_2", "note_1", "unicorn_2"}) {
    SCOPED_TRACE(sliding);
    EXPECT_FALSE(clear(Spr(sliding), Spr(sliding + "_cover")));
    Click({"lamp_1_cover", sliding + "_cover"});
    Wait(0.3);
    EXPECT_TRUE(clear(Spr(sliding), Spr(sliding + "_cover")));
    Wait(1);
  }
  for (const auto& [lid, box] : {std::pair{"lamp_2", "box3"}, {"note_2", "cap"}, {"unicorn_1", "page"}}) {
    SCOPED_TRACE(lid);
    Click({"dragonfly_1_cover", std::string(lid) + "_cover"});
    Wait(0.25);
    EXPECT_TRUE(Object(Anm("close_" + std::string(box))).Visible()) << "the lid is still on its way";
    Wait(1);
  }
}

// The counter gives way to the first shadow of a couple: the tab above says what that shadow asks for, and it keeps
// the rules only until they have been seen at work. It comes back to say that the prize is left to take.
TEST_F(DeskTest, TheTabSaysWhatToDoWhileTheCounterMakesWayForAShadow) {
  // A tab that has gone is not read.
  const auto says = [this](const std::string& text_id) {
    Wait(1.2);
    EXPECT_EQ(Object("obj_hermajestydesk_rules").Alpha(), text_id.empty() ? 0 : 1);
    if (!text_id.empty()) {
      EXPECT_EQ(Object("txt_hermajestydesk_rules").TextId(), text_id);
    }
  };
  Begin();
  says("str_pairs_rules_hermajestydesk");
  Click({"infinity_1_cover"});
  says("str_pairs_find_match");
  Click({"lamp_1_cover"});
  says("str_pairs_rules_hermajestydesk");
  Click({"infinity_1_cover", "infinity_2_cover"});
  says("");
  Click({"lamp_1_cover"});
  says("str_pairs_find_match");

  Restart();
  Play("expect room ho_hermajestydesk");
  EXPECT_EQ(Object("txt_hermajestydesk_rules").TextId(), "str_pairs_find_match");
  EXPECT_EQ(Object("obj_hermajestydesk_rules").Alpha(), 1);
  Click({"lamp_2_cover"});
  says("");

  // Once every couple is found, the crest is what is left to take, and the tab says so, after a restart too.
  CutLetter();
  for (const std::string kind : {"dragonfly", "note", "ring", "unicorn"}) {
    Click({kind + "_1_cover", kind + "_2_cover"});
  }
  says("str_pairs_take_hermajestydesk");
  Restart();
  Play("expect room ho_hermajestydesk");
  says("str_pairs_take_hermajestydesk");
  Click({"royalcrest"});
  says("");
}

TEST_F(DeskTest, TheHintForARingLeadsByWayOfTheKnife) {
  Begin();
  Click({"ring_2_cover"});
  Play("drag spr_hermajestydesk_knife 300,300");
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  EXPECT_FALSE(CanReach(Spr("ring_1_cover")));
  EXPECT_THAT(Hinted(), UnorderedElementsAre(Spr("knife"), "obj_hermajestydesk_use_knife"));
  CutLetter();
  EXPECT_THAT(Hinted(), ElementsAre(Spr("ring_1_cover")));
}

TEST_F(DeskTest, AHalfOpenLetterOutlastsARestartAndCanStillClose) {
  Begin();
  Click({"note_2_cover", "note_1_cover"});
  CutLetter();
  Click({"ring_1_cover"});
  Restart();
  EXPECT_FALSE(Object(Spr("note_1")).Exists());
  EXPECT_EQ(Object(Spr("note_1_cover")).Position().x, 632);
  for (const char* used : {"note_1_cover", "note_2_cover", "ring_1_cover", "knife"})
    EXPECT_FALSE(CanReach(Spr(used))) << used;
  EXPECT_TRUE(Object("anm_hermajestydesk_close_letter").Visible());
  EXPECT_FALSE(Object("anm_hermajestydesk_open_letter").Visible());
  EXPECT_EQ(Object(Spr("ring_shadow_1")).Alpha(), 1);
  EXPECT_EQ(Counter().Scale().x, 0);

  Click({"lamp_2_cover", "ring_1_cover", "ring_2_cover"});
  Wait(1.1);
  EXPECT_THAT(Counter().Text(), HasSubstr("4"));
}

TEST_F(DeskTest, TheCounterStaysAwayWhenTheNextPairIsBegunAtOnce) {
  Begin();
  Click({"lamp_1_cover", "lamp_2_cover", "note_1_cover"});
  Wait(1);
  EXPECT_EQ(Counter().Scale().x, 0);
}

TEST_F(DeskTest, TheCrestWaitsForTheSixthPairWheneverTheGameIsClosed) {
  Begin();
  CutLetter();
  for (const std::string kind : {"dragonfly", "infinity", "lamp", "note", "ring", "unicorn"}) {
    Click({kind + "_1_cover", kind + "_2_cover"});
  }
  Restart();  // Before the last cover has opened.
  EXPECT_FALSE(CanReach(Spr("royalcrest")));

  Click({"unicorn_2_cover"});
  Wait(0.6);
  Restart();
  EXPECT_EQ(Counter().Alpha(), 0);
  EXPECT_EQ(Object(Spr("royalcrest_shadow")).Alpha(), 1);
  Click({"royalcrest"});
  Play("click obj_int_dialog_ho_focus \n expect has royalcrest");
}

// The crest's win holds the lock until its dialog is up. Won within a minute, it earns the first achievement, whose
// tutorial page fades in and out under the lock as well: it leaves the lock to the win, or the scene could be left
// with its crest on the way, and the palace hall would open under a lock that nothing lifts.
TEST_F(DeskTest, TheFirstAchievementsPageLeavesTheWinItsLock) {
  Begin();
  CutLetter();
  for (const std::string kind : {"dragonfly", "infinity", "lamp", "note", "ring", "unicorn"}) {
    Click({kind + "_1_cover", kind + "_2_cover"});
  }
  ox_global().FindTutorial(ProgressType::Std)->no = TutorialRefusal::None;  // The tutorial is under way.
  ox_global().progress[ProgressType::Std].events["see_tutorial"].start = true;
  Click({"royalcrest"});
  Play("expect int_tutorial_impl.shown true \n wait 0.4");
  EXPECT_FALSE(Try("now click grm_hermajestydesk_palacehall"));
  Play("click obj_int_tutorial_buttons_left \n wait 0.4");
  EXPECT_FALSE(Try("now click grm_hermajestydesk_palacehall"));
  Play("click obj_int_dialog_ho_focus \n expect has royalcrest \n expect room rm_palacehall");
}

class StashTest : public PanelSceneTest {
 protected:
  StashTest() : PanelSceneTest("villainstash") {}

  void Drop(int part, int slot) {
    Play("drag " + Spr("cryptex_panel_") + std::to_string(part) + " obj_villainstash_use_cryptex_" +
         std::to_string(slot));
  }
  void FillFirstTwoBoxes() {
    Click({"pin", "paper_airplane", "folder", "glasses"});
    Play("wait 1.6 \n click 100,420");  // Shuts the folder.
    Click({"fish", "camera", "chain", "paw"});
  }
};

TEST_F(StashTest, ARingIsFreedByItsBoxAndFitsOnlyItsOwnSlot) {
  Begin();
  EXPECT_FALSE(CanReach(Spr("cryptex_panel_1")));
  FillFirstTwoBoxes();
  Drop(2, 1);
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_wrongapply")));
  EXPECT_FALSE(Object(Spr("cryptex_1")).Visible());
  Drop(2, 2);
  EXPECT_TRUE(Object(Spr("cryptex_2")).Visible());
  Play("click obj_villainstash_use_cryptex_1");
  EXPECT_THAT(Take(Kind::Narration), Contains(HasSubstr("bbt_villainstash_use_cryptex")));
}

TEST_F(StashTest, ARestartKeepsBoxesRingsAndTheOpenedBag) {
  Begin();
  FillFirstTwoBoxes();
  Drop(1, 1);
  Play("click spr_villainstash_bag \n click obj_villainstash_clk_big_bag");
  Restart();
  EXPECT_FALSE(Object(Spr("cryptex_panel_1")).Exists());
  EXPECT_TRUE(Object(Spr("cryptex_1")).Visible());
  EXPECT_FALSE(Object(Spr("paw_shadow")).Visible());
  EXPECT_FALSE(Object(Spr("shadowbox2")).Visible());
  EXPECT_TRUE(Object(Spr("shadowbox3")).Visible());
  EXPECT_FALSE(CanReach(Spr("chain")));
  EXPECT_FALSE(CanReach(Spr("cryptex_panel_3")));

  Drop(2, 2);
  Click({"bag", "detal", "folder"});
  Wait(0.5);
  EXPECT_FALSE(CanReach(Spr("sign")));
}

TEST_F(StashTest, AContainerShutByTheHintButtonGivesTheSceneBack) {
  Begin();
  FillFirstTwoBoxes();
  Click({"bag"});
  Wait(1.5);
  EXPECT_FALSE(CanReach(Spr("cryptex_panel_1")));
  Play("click obj_int_button_hint_button \n wait 0.5");
  for (const char* part : {"cryptex_panel_1", "dart", "bag", "folder"}) EXPECT_TRUE(CanReach(Spr(part))) << part;
  EXPECT_EQ(Object(Spr("back_big")).Alpha(), 0);
}

TEST_F(StashTest, TheLastRingHoldsTheLockEvenWhileItsBoxIsStillOpening) {
  Begin();
  FillFirstTwoBoxes();
  Click({"dart", "loupe", "compass", "triangle", "folder"});
  Play("click obj_villainstash_clk_big_folder \n click spr_villainstash_sign");
  for (const int part : {1, 2, 4}) Drop(part, part);
  Play("click spr_villainstash_bag \n click obj_villainstash_clk_big_bag \n click spr_villainstash_detal \n wait 0.6");
  Drop(3, 3);
  EXPECT_TRUE(Record().done);
  while (Object(Spr("cryptex_win")).Exists()) {
    ASSERT_FALSE(Try("now move grm_villainstash_shack"));
    Wait(0.05);
  }
  Play("click obj_int_dialog_ho_focus \n expect room rm_shack");
}

}  // namespace
}  // namespace casebook
