// The bonus chapter's hidden-object scenes, each entered from a bare room that has only the gate and what the win
// clears.
#include <algorithm>
#include <string>
#include <vector>

#include "game/kit/level_inventory.h"
#include "game/levels/heads_up.h"
#include "game/levels/levelext/modules.h"
#include "game/levels/scene_test.h"
#include "game/levels/stretch.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using testing::ElementsAre;

// The rewards.
constexpr auto INVENTORY = R"xml(<scene>
  <group name="chapter_inv_hub">
    <picture name="inv_numberset_ext" emoji="🔢" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_monogram_lvl4_ext" emoji="🅲" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_flare_ext" emoji="🧨" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_seeds_ext" emoji="🌱" size="80 80" drag="carried" drop="UseItem"/>
    <picture name="inv_flaregun_ext" emoji="🔫" size="80 80">
      <anim name="anm_flaregun_ext_plus_light" shape="glow" size="64 64" alpha="0"/>
    </picture>
  </group>
</scene>)xml";

// One row per scene. The rows are filled by position and may stop early, and a field left out is
// empty, which the fixture reads as nothing to draw or to light.
struct Parent {
  std::string room;
  std::string scene;
  std::vector<std::string> cleared;  // Pictures of the room that the win takes away.
  std::vector<std::string> shown;    // And those that it shows.
  std::string lit;                   // The way on that the chapter's table lights as the room opens.
};

// The last row has nothing to clear or to show but does light a way on, so it writes both empty
// lists to reach the fifth field. Room and scene stand here without prefixes, which the tests add:
// "porch_ext" becomes "rm_porch_ext", and its gate "gho_porch_ext_brokencamera_ext".
const std::vector<Parent> PARENTS = {
    {"porch_ext",
     "brokencamera_ext",
     {"spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_garbage", "spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_ho2",
      "spr_porch_ext_zz_sign_lvl4_ext_ho_brokencam_ho1"}},
    {"jamescar_ext",
     "jamessuitcase_ext",
     {"spr_jamescar_ext_zz_case_ext_jamessuitcase_subject"},
     {"spr_jamescar_ext_zz_case_ext_jamessuitcase_open"},
     "porch_ext"},
    {"garden_ext",
     "christinestoys_ext",
     {"spr_garden_ext_zz_swing_ext_christinestoys_1"},
     {"spr_garden_ext_zz_swing_ext_christinestoys_2"}},
    {"backyard_ext", "scaryshed_ext", {}, {}, "attic_ext"},
};

// The constructor completes the plan with the four scenes and a bare parent room for each. The
// derived fixtures call Enter from SetUp, which GoogleTest runs after construction, so the plan is
// ready by then.
class BonusSceneTest : public BareRoomSceneTest {
 protected:
  BonusSceneTest() : BareRoomSceneTest("levelext") {
    plan.rooms.push_back(levelext::BrokenCameraScene());
    plan.rooms.push_back(levelext::ChristinesToysScene());
    plan.rooms.push_back(levelext::JamesSuitcaseScene());
    plan.rooms.push_back(levelext::ScaryShedScene());
    for (const Parent& parent : PARENTS) {
      std::string pictures;
      for (const std::string& picture : parent.cleared) {
        pictures += R"(<decor name=")" + picture + R"(" emoji="🪧" size="40 40"/>)";
      }
      // These start at alpha 0, unlike the cleared ones above, so an alpha of 1 after the win
      // shows that something has revealed them.
      for (const std::string& picture : parent.shown) {
        pictures += R"(<decor name=")" + picture + R"(" emoji="🪧" size="40 40" alpha="0"/>)";
      }
      // An empty name must become an empty list, not a list holding one empty name.
      AddParent(parent.room, parent.scene, parent.lit.empty() ? std::vector<std::string>{} : std::vector{parent.lit},
                pictures);
    }
    AddAsset("assets/fixture/inventory.xml", INVENTORY);
    plan.inventory = [](Hub& hub, const std::string& name) {
      return std::make_unique<LevelInventory>(hub, name, ItemTable{});
    };
  }

  // True only while the record holds an entry for the task that is not done. A task without an
  // entry gives false just as a done one does, so a false answer proves a release only where the
  // task was seen marked before.
  bool Marked(const std::string& task) {
    const auto held = Record().unmark.find(task);
    return held != Record().unmark.end() && !held->second.done;
  }
};

// The whole of each scene, as the walkthrough plays it, from the parent room's gate to the reward.
TEST_F(BonusSceneTest, EachSceneIsWonFromItsGateAndClearsItsWayIn) {
  for (const Parent& parent : PARENTS) {
    SCOPED_TRACE(parent.scene);
    // An empty profile and a new start for each scene keep the win of one row out of the next.
    profile = {};
    Start("levelext");
    Goto("rm_" + parent.room);
    Play(Stretch("levelext", parent.scene));
    EXPECT_FALSE(Object("gho_" + parent.room + "_" + parent.scene).Exists());
    for (const std::string& picture : parent.cleared) EXPECT_FALSE(Object(picture).Exists()) << picture;
    for (const std::string& picture : parent.shown) EXPECT_EQ(Object(picture).Alpha(), 1) << picture;
    // The glow is declared at alpha 0 in the inventory above, so 1 means that the win has reached
    // the inventory too.
    if (parent.scene == "jamessuitcase_ext") {  // The flare is for the gun.
      EXPECT_EQ(Object("anm_flaregun_ext_plus_light").Alpha(), 1);
    }
  }
}

class BonusSceneHeadsUpTest : public HeadsUpCheck<BonusSceneTest>, public testing::WithParamInterface<int> {};

// The parameter is the window's width. It is set before the first Enter and kept for all the
// scenes, while the profile is emptied for each.
TEST_P(BonusSceneHeadsUpTest, TheDisplayLeavesFreeWhatEachSceneAsksFor) {
  options.window_width = GetParam();
  for (const Parent& parent : PARENTS) {
    SCOPED_TRACE(parent.scene);
    profile = {};
    Enter(parent.scene);
    Play("wait 1");
    ExpectNothingUnderTheDisplay("ho_" + parent.scene, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, BonusSceneHeadsUpTest, testing::ValuesIn(HEADS_UP_WIDTHS));

class BrokenCameraTest : public BonusSceneTest {
 protected:
  void SetUp() override { Enter("brokencamera_ext"); }
};

// A used tool acts in two steps: the task's line is released with the drop, but its find takes the
// pointer only after the animation.
TEST_F(BrokenCameraTest, TheToolsReleaseTheirLinesAtOnceAndTheirFindsAtTheEnd) {
  EXPECT_TRUE(Marked("candle"));
  EXPECT_TRUE(Marked("slon"));
  EXPECT_TRUE(Marked("sheet"));
  EXPECT_FALSE(It("spr_@_candle").Input());
  EXPECT_FALSE(It("spr_@_slon").Visible());

  Do("click obj_@_use_lighter");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_brokecamera_use_lighter_ce"));
  // The lighter on the button's place is a wrong drop: it must survive and hang under the items
  // again, or the right drop below would have nothing to drag.
  Do("drag spr_@_lighter obj_@_use_button \n wait 0.5");
  EXPECT_TRUE(It("spr_@_lighter").Exists());
  EXPECT_EQ(It("spr_@_lighter").Parent(), Named("obj_@_items"));

  // These two checks come before the 1.2 second wait on purpose. After it the candle is pressable,
  // and the order of the two steps could no longer be seen.
  Do("now drag spr_@_lighter obj_@_use_lighter");
  EXPECT_FALSE(Marked("candle"));
  EXPECT_FALSE(It("spr_@_candle").Input());
  Do("wait 1.2");
  EXPECT_TRUE(It("spr_@_candle").Input());
  EXPECT_EQ(It("anm_@_candle_all").Alpha(), 1);
  EXPECT_FALSE(It("anm_@_lighter_using").Exists());

  Do("drag spr_@_button obj_@_use_button \n wait 1");
  EXPECT_TRUE(It("spr_@_slon").Visible());
  EXPECT_TRUE(It("spr_@_slon").Input());
  EXPECT_EQ(It("anm_@_button_lf").Alpha(), 1);
}

// The candle is left untaken and the other find is taken, so the reload must restore both states:
// a used tool whose find still waits, and one whose find is gone. The lock must not take input
// either, since no animation is running to give it back.
TEST_F(BrokenCameraTest, AReloadReplaysTheToolsWithoutTheirAnimations) {
  Do("drag spr_@_lighter obj_@_use_lighter \n wait 1.2 \n drag spr_@_button obj_@_use_button \n wait 1 \n"
     "click spr_@_slon \n wait 1");
  Restart();
  Goto("ho_" + key);
  EXPECT_FALSE(It("spr_@_lighter").Exists());
  EXPECT_FALSE(It("obj_@_use_lighter").Exists());
  EXPECT_FALSE(It("anm_@_lighter_using").Exists());
  EXPECT_TRUE(It("spr_@_candle").Input());
  EXPECT_EQ(It("anm_@_candle_all").Alpha(), 1);
  EXPECT_FALSE(It("spr_@_slon").Exists());
  EXPECT_FALSE(Object("obj_int_lock").Input());
}

// The lit candle's flame is taken with it, and stays gone after a reload.
TEST_F(BrokenCameraTest, TheFlameGoesWithTheCandle) {
  // The flame is an object of its own, so taking the candle's picture has to remove it as well.
  Do("drag spr_@_lighter obj_@_use_lighter \n wait 1.2 \n click spr_@_candle \n wait 1");
  EXPECT_FALSE(It("anm_@_candle_all").Exists());
  Restart();
  Goto("ho_" + key);
  EXPECT_FALSE(It("anm_@_candle_all").Exists());
}

// However the envelope closes, by its own picture, by the hint button or by a restart, the scene is given back.
TEST_F(BrokenCameraTest, TheEnvelopeGivesTheSceneBackHoweverItCloses) {
  // The empty string stands for the restart. Nothing is reset between rounds, so each closing must
  // leave the envelope fit to be opened by the next.
  for (const std::string closing :
       {"click spr_@_envelope_big \n wait 0.5", "click obj_int_button_hint \n wait 0.5", ""}) {
    SCOPED_TRACE(closing);
    Do("click spr_@_envelope \n wait 0.5");
    EXPECT_FALSE(Marked("sheet"));
    EXPECT_TRUE(It("spr_@_sheet").Input());
    EXPECT_FALSE(It("spr_@_boot").Input());
    EXPECT_FALSE(It("spr_@_lighter").Input());
    EXPECT_EQ(It("spr_@_back_big").Alpha(), 0.5);
    closing.empty() ? (Restart(), Goto("ho_" + key)) : Do(closing);
    // Opening the envelope releases the sheet's line only for as long as it is open. Closing it
    // with the sheet untaken marks the line again, unlike the tools, whose release is final.
    EXPECT_TRUE(Marked("sheet"));
    EXPECT_TRUE(It("spr_@_envelope").Input());
    EXPECT_TRUE(It("spr_@_boot").Input());
    EXPECT_TRUE(It("spr_@_lighter").Input());
    EXPECT_EQ(It("spr_@_back_big").Alpha(), 0);
  }
}

// Nothing here closes the envelope but the taking of the sheet. The reload then keeps it shut and
// the line released, where a restart with the sheet untaken gives both back.
TEST_F(BrokenCameraTest, TheSheetShutsTheEnvelopeForGood) {
  Do("click spr_@_envelope \n click spr_@_sheet \n wait 1");
  EXPECT_FALSE(It("spr_@_envelope").Input());
  EXPECT_TRUE(It("spr_@_boot").Input());
  EXPECT_EQ(It("spr_@_envelope_big").Alpha(), 0);
  Restart();
  Goto("ho_" + key);
  EXPECT_FALSE(It("spr_@_envelope").Input());
  EXPECT_FALSE(Marked("sheet"));
}

class JamesSuitcaseTest : public BonusSceneTest {
 protected:
  void SetUp() override { Enter("jamessuitcase_ext"); }

  // Clicks the subjects of one box, then drags its cartridge home: {4, 8, 11} with box 1 ends with
  // bullet_panel_1 on use_bullet_1. The four calls below share out subjects 1 to 12 without
  // overlap, so no call clicks a picture that an earlier one has used.
  void FillBox(const std::vector<int>& subjects, int box) {
    for (const int n : subjects) Do("click spr_@_subject_" + std::to_string(n));
    const std::string bullet = std::to_string(box);
    Do("drag spr_@_bullet_panel_" + bullet + " obj_@_use_bullet_" + bullet);
  }
  // A count and not a yes or no, so that a find recorded twice is noticed.
  long Finds(const std::string& task) {
    return std::ranges::count_if(Record().found, [&](const auto& find) { return find.task == task; });
  }
};

TEST_F(JamesSuitcaseTest, ACartridgeGoesOnlyIntoItsOwnHole) {
  Do("click spr_@_subject_4 \n click spr_@_subject_8 \n click spr_@_subject_11 \n wait 2");
  // Cartridge 1 on hole 2 must change nothing: it still exists and its line stays marked. The same
  // cartridge on hole 1 then releases the line and shows the picture in the hole.
  Do("drag spr_@_bullet_panel_1 obj_@_use_bullet_2 \n wait 0.5");
  EXPECT_TRUE(It("spr_@_bullet_panel_1").Exists());
  EXPECT_TRUE(Marked("bullet1"));
  Do("drag spr_@_bullet_panel_1 obj_@_use_bullet_1 \n wait 0.5");
  EXPECT_FALSE(Marked("bullet1"));
  EXPECT_EQ(It("spr_@_bullet_1").Alpha(), 1);

  Restart();
  Goto("ho_" + key);
  EXPECT_FALSE(It("spr_@_bullet_panel_1").Exists());
  EXPECT_TRUE(It("spr_@_bullet_1").Visible());
  // One box of four is filled, so the final find must not be pressable yet.
  EXPECT_FALSE(It("spr_@_bullet_win").Input());
}

// The cap holds the lock while it opens: the flare is found once, at its end, and not again by a press meanwhile.
TEST_F(JamesSuitcaseTest, TheFlareIsFoundOnceAsTheCapOpens) {
  FillBox({4, 8, 11}, 1);
  FillBox({1, 10, 12}, 2);
  FillBox({2, 5, 6}, 3);
  FillBox({3, 7, 9}, 4);
  Do("wait 0.5");
  EXPECT_TRUE(Object("obj_int_lock").Input());
  // Try reports whether the press succeeded, and here it must fail. The count of 0 after it shows
  // that the find waits for the end of the opening.
  EXPECT_FALSE(Try(Named("now click spr_@_bullet_win")));
  EXPECT_EQ(Finds("bullet_win"), 0);
  Do("wait 1.5 \n expect done win_@");
  EXPECT_EQ(Finds("bullet_win"), 1);
  EXPECT_FALSE(It("spr_@_bullet_win1").Exists());
}

class ScaryShedTest : public BonusSceneTest {
 protected:
  void SetUp() override { Enter("scaryshed_ext"); }
};

// The sack is lifted first, and the game closed: it lies open at the next visit, and its couple is completed there.
TEST_F(ScaryShedTest, AHalfOpenCoupleIsTakenUpAgainAfterARestart) {
  Do("click spr_@_bat_1_cover \n click spr_@_frog_1_cover \n wait 1.5");
  EXPECT_TRUE(It("spr_@_bat_1_cover").Input());  // A wrong couple: both covers back, and pressable.
  EXPECT_TRUE(It("spr_@_frog_1_cover").Input());

  // Only one half of the couple is lifted before the restart. Its cover must come back
  // unpressable, with the sack still drawn closed and the seeds out of reach, because the other
  // half is missing.
  Do("click spr_@_axe_1_cover \n wait 1");
  Restart();
  Goto("ho_" + key);
  EXPECT_FALSE(It("spr_@_axe_1_cover").Input());
  EXPECT_TRUE(It("anm_@_bagclosed").Visible());
  EXPECT_FALSE(It("anm_@_bagopen").Visible());
  EXPECT_FALSE(It("spr_@_seeds_ext").Input());
  Do("click spr_@_axe_2_cover \n wait 1");
  // The total is exact, so an extra find left by the wrong couple or by the reload would show.
  EXPECT_EQ(Record().found.size(), 2U);
}

class ChristinesToysTest : public BonusSceneTest {
 protected:
  void SetUp() override { Enter("christinestoys_ext"); }

  // The tasks whose objects take the pointer.
  std::vector<std::string> Live() {
    std::vector<std::string> live;
    for (const std::string task : {"aerostat", "boat", "cap", "carving", "curl", "eyebrooch", "fieryhoop", "garland",
                                   "monogram_lvl4_ext", "rabbit", "turtle", "umbrella"}) {
      // Existence is asked first, since a taken picture may be gone. The names are tried in the
      // fixed order of the list, so the results can be compared in order.
      if (It("spr_@_" + task).Exists() && It("spr_@_" + task).Input()) live.push_back(task);
    }
    return live;
  }
};

// Five pictures are live at a time. After a find the place stays empty for a while: four are live
// at 0.5 seconds, and the next in the list, eyebrooch, has joined at 1.1.
TEST_F(ChristinesToysTest, OnlyTheFirstFivePicturesAreLiveAndAReloadClosesTheGaps) {
  EXPECT_THAT(Live(), ElementsAre("aerostat", "boat", "cap", "carving", "curl"));
  Do("click spr_@_boat \n wait 0.5");
  EXPECT_THAT(Live(), ElementsAre("aerostat", "cap", "carving", "curl"));
  Do("wait 0.6");
  EXPECT_THAT(Live(), ElementsAre("aerostat", "cap", "carving", "curl", "eyebrooch"));
  Do("click spr_@_eyebrooch \n wait 1.1 \n click spr_@_fieryhoop \n wait 1.1");

  Restart();
  Goto("ho_" + key);
  EXPECT_THAT(Live(), ElementsAre("aerostat", "cap", "carving", "curl", "garland"));
  // The places are 120 apart, starting at -250. With boat, eyebrooch and fieryhoop gone, garland
  // is fifth, at -250 + 4 * 120 = 230, and rabbit seventh, at -250 + 6 * 120 = 470. Had the gaps
  // stayed open, rabbit would be tenth, at 830.
  for (const auto& [task, x] : {std::pair{"aerostat", -250}, std::pair{"garland", 230}, std::pair{"rabbit", 470}}) {
    EXPECT_EQ(It(std::string("spr_@_taskpanel_") + task).Position().x, x) << task;
  }
}

}  // namespace
}  // namespace casebook
