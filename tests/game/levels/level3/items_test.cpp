// Chapter 3's items that open: what they take in which order, what they answer before, and what a load shows.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level3/level3_test.h"
#include "game/rules/hints.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Level3ItemViewsTest : public Level3Test {
 protected:
  // What a room that is not played here would have given; a room that is there has given it already.
  void Have(const std::string& item) {
    if (!player().Has(item)) Hand(item);
  }
  // In the entrance, once the chapter's opening is over, with these events done.
  void StartWith(const std::vector<std::string>& done) {
    StartAt("get_knightfigurine2", "rm_entrancetoheadquarters", {}, done);
    MakeRoomInTheBar();
  }
  // The first page of the bar is all that a pointer reaches. After a load, what was handed over must be handed again.
  void MakeRoomInTheBar() {
    Wait(1);  // Until the start items are in.
    for (const char* item : {"inv_rustybadge_lvl3", "inv_paper_lvl3", "inv_vessel_lvl3", "inv_device_lvl3", "inv_spear",
                             "inv_knightfigurine1"}) {
      if (player().Has(item)) cmn().interface.InventoryItemRemove(item);
    }
  }
  void Open(const std::string& bar_item) { Play("click inv_" + bar_item + " \n wait 1"); }
  void Close() { Play("click spr_int_deploy_inv_close \n wait 1"); }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Std].events[event].done; }
  bool Glows(const std::string& key) { return Object("anm_" + key + "_plus_light").Active(); }
  void Press(int cube, int zone) {
    Play("click obj_deploy_inv_protectionamulet_zone_" + std::to_string(cube) + "_" + std::to_string(zone) +
         " \n wait 0.7");
  }
};

// Until the third knight is in, a press on the knights says that they are not whole, and how much is missing: one
// piece, or more than one.
TEST_F(Level3ItemViewsTest, TheKnightsSayWhetherOneOrMorePiecesAreMissing) {
  for (const auto& [at, line] : {std::pair{"get_knightfigurine2", "bbt_item_unfinished_pieces"},
                                 std::pair{"win_agencygarden", "bbt_item_unfinished"}}) {
    SCOPED_TRACE(at);
    StartAt(at, "rm_entrancetoheadquarters");
    Wait(1);
    Take(Kind::Narration);
    Play("click inv_knightfigurine1 \n wait 1");
    EXPECT_THAT(Take(Kind::Narration), ElementsAre(line));
  }
}

// Each slot's dashed frame tells the colour it wants, so the piece that lies in it must leave the frame in sight: a
// piece fits inside its zone with room for the frame's stroke all round.
TEST_F(Level3ItemViewsTest, EveryCubeSlotsFrameShowsAroundThePieceInIt) {
  StartWith({"get_mysticalmanipulator"});
  for (const char* item : {"inv_protectionamulet", "inv_azazelbracelet", "inv_mysticalmanipulator"}) Have(item);
  Open("protectionamulet");
  Play(R"(use inv_azazelbracelet obj_deploy_inv_protectionamulet_use_azazelbracelet
          use inv_mysticalmanipulator obj_deploy_inv_protectionamulet_use_mysticalmanipulator
          expect done use_mysticalmanipulator)");
  constexpr double FRAME_STROKE = 8;
  const host::Vec2 zone = Object("obj_deploy_inv_protectionamulet_zone_1_1").DrawnSize();
  for (int piece = 1; piece <= 16; ++piece) {
    SCOPED_TRACE(piece);
    const host::Object drawn = Object("obj_deploy_inv_protectionamulet_puzzle_" + std::to_string(piece));
    EXPECT_LE(drawn.DrawnSize().x * drawn.Scale().x, zone.x - FRAME_STROKE);
    EXPECT_LE(drawn.DrawnSize().y * drawn.Scale().y, zone.y - FRAME_STROKE);
  }
}

TEST_F(Level3ItemViewsTest, TheAmuletTakesTheBraceletThenTheManipulatorAndItsCubesMakeItStrong) {
  StartWith({"get_mysticalmanipulator"});
  Have("inv_protectionamulet");
  Have("inv_azazelbracelet");
  Have("inv_mysticalmanipulator");
  Open("protectionamulet");
  Take(Kind::Narration);
  Play("click obj_deploy_inv_protectionamulet_clk_amulet \n wait 1");  // The amulet itself answers a look.
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_deploy_inv_protectionamulet_clk_amulet"));
  Play("click obj_deploy_inv_protectionamulet_use_azazelbracelet \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_deploy_inv_protectionamulet_use_azazelbracelet"));
  // The manipulator's socket is deaf, and refuses the manipulator, until the bracelet is in.
  EXPECT_FALSE(Object("obj_deploy_inv_protectionamulet_use_mysticalmanipulator").Input());
  Play("use inv_mysticalmanipulator obj_deploy_inv_protectionamulet_use_mysticalmanipulator \n wait 1");
  EXPECT_FALSE(Done("use_mysticalmanipulator"));
  Play("expect has inv_mysticalmanipulator");

  Play(R"(use inv_azazelbracelet obj_deploy_inv_protectionamulet_use_azazelbracelet
          expect done use_azazelbracelet
          expect not has inv_azazelbracelet
          use inv_mysticalmanipulator obj_deploy_inv_protectionamulet_use_mysticalmanipulator
          expect done use_mysticalmanipulator
          expect obj_int_button_skip_impl.shown true)");
  EXPECT_EQ(Object("obj_deploy_inv_protectionamulet_mmg").Scale().x, 1);

  // A piece picked, and the amulet closed and loaded: the choice is still there.
  Press(1, 1);
  Close();
  Restart();
  Open("protectionamulet");
  EXPECT_EQ(Object("spr_deploy_inv_protectionamulet_cursor_1").Parent(), "obj_deploy_inv_protectionamulet_puzzle_2");
  Press(1, 2);
  EXPECT_EQ(Object("obj_inv_deploy_protectionamulet_add_cube_1").Alpha(), 1);
  for (const auto& [cube, first, second] : {std::tuple{2, 2, 4}, std::tuple{2, 3, 4}, std::tuple{2, 2, 4}}) {
    Press(cube, first);
    Press(cube, second);
  }
  EXPECT_FALSE(Done("win_protectionamulet"));
  Press(4, 2);
  Press(4, 4);
  Play("wait 3 \n expect done win_protectionamulet \n expect obj_int_button_skip_impl.shown false");
  EXPECT_FALSE(Object("obj_deploy_inv_protectionamulet_mmg").Exists());

  Restart();  // Won, and the enhanced amulet not taken yet.
  Open("protectionamulet");
  Play("click spr_deploy_inv_protectionamulet_enhancedamulet \n wait 1");
  Play("expect has inv_enhancedamulet \n expect not has inv_protectionamulet");
  EXPECT_TRUE(cmn().interface.GetCurrentInv().empty());
}

TEST_F(Level3ItemViewsTest, TheAmuletGlowsForTheManipulatorWhicheverComesFirst) {
  StartWith({});
  Have("inv_protectionamulet");
  Have("inv_azazelbracelet");
  Open("protectionamulet");
  Play("use inv_azazelbracelet obj_deploy_inv_protectionamulet_use_azazelbracelet \n expect done use_azazelbracelet");
  EXPECT_FALSE(Glows("protectionamulet"));  // Nothing more to do in it for now.
  Restart();
  EXPECT_FALSE(Glows("protectionamulet"));
}

TEST_F(Level3ItemViewsTest, TheWalletOpensOnTheLatchPartAndItsPhotoIsLeftSmallWhenItCloses) {
  StartWith({"get_wallet", "get_latchpart"});
  Have("inv_wallet");
  Have("inv_latchpart");
  Open("wallet");
  Take(Kind::Narration);
  for (int time = 0; time < 2; ++time) Play("click obj_deploy_inv_wallet_use_latchpart \n wait 1");
  EXPECT_THAT(Take(Kind::Narration),
              ElementsAre("bbt_deploy_inv_wallet_use_latchpart", "bbt_deploy_inv_wallet_use_latchpart"));
  Play("use inv_latchpart obj_deploy_inv_wallet_use_latchpart \n expect done use_latchpart \n wait 1");
  EXPECT_FALSE(Object("obj_deploy_inv_wallet_use_latchpart").Exists());
  EXPECT_TRUE(Object("spr_deploy_inv_wallet_shiningbadge").Input());
  Play("click spr_deploy_inv_wallet_photo \n wait 1");
  EXPECT_EQ(Object("spr_deploy_inv_wallet_photo_big").Alpha(), 1);
  Close();
  EXPECT_EQ(Object("spr_deploy_inv_wallet_photo_big").Alpha(), 0);

  Restart();
  Open("wallet");
  EXPECT_TRUE(Object("spr_deploy_inv_wallet_shiningbadge").Visible());
  Play(
      "click spr_deploy_inv_wallet_shiningbadge \n wait 1 \n expect has inv_shiningbadge \n expect not has inv_wallet");
}

// The clasp is drawn as a hinge on the strap and a catch on the wallet with the latch's print between them: the latch
// part fits when dropped on any of it, the catch at the far end too.
TEST_F(Level3ItemViewsTest, TheLatchPartFitsWhenDroppedOnTheClaspsCatch) {
  StartWith({"get_wallet", "get_latchpart"});
  Have("inv_wallet");
  Have("inv_latchpart");
  Open("wallet");
  Play("use inv_latchpart 643,350 \n expect done use_latchpart");
}

TEST_F(Level3ItemViewsTest, TheTripodStandsUpOnItsLegAndIsTakenByItsStickToo) {
  StartWith({"get_tripod", "get_tripodpart"});
  Have("inv_tripod");
  Have("inv_tripodpart");
  Open("tripod");
  EXPECT_FALSE(Object("spr_deploy_inv_tripod_setuptripod").Visible());  // Nor, with it, its stick.
  Play("use inv_tripodpart obj_deploy_inv_tripod_use_tripodpart \n expect done use_tripodpart \n wait 1");
  Play("click spr_deploy_inv_tripod_woodstick \n wait 1 \n expect has inv_setuptripod \n expect not has inv_tripod");
  EXPECT_TRUE(Done("get_setuptripod"));
}

TEST_F(Level3ItemViewsTest, TheSachetOpensOnAPullAndStaysOpenUntilItsNutsAreTaken) {
  StartWith({"get_sachet"});
  Have("inv_sachet");
  Open("sachet");
  Play("click obj_deploy_inv_sachet_clk_sachet \n expect done clk_sachet \n wait 1");
  Close();
  Open("sachet");
  EXPECT_TRUE(Object("spr_deploy_inv_sachet_nuts").Input());
  Play("click spr_deploy_inv_sachet_nuts \n wait 1 \n expect has inv_nuts \n expect not has inv_sachet");
}

TEST_F(Level3ItemViewsTest, TheCrumpledPaperUnfoldsOneStageAPressAndAReloadKeepsItsStage) {
  StartWith({"get_crumpledpaper"});
  Have("inv_crumpledpaper");
  Open("crumpledpaper");
  // The second place cannot be pressed before the first stage has ended.
  EXPECT_FALSE(Object("obj_deploy_inv_crumpledpaper_clk_crumpledpaper_2").Input());
  Play("click obj_deploy_inv_crumpledpaper_clk_crumpledpaper_1 \n expect done clk_crumpledpaper_1");
  Play("click obj_deploy_inv_crumpledpaper_clk_crumpledpaper_2 \n expect done clk_crumpledpaper_2 \n wait 1");
  EXPECT_FALSE(Done("clk_crumpledpaper_3"));
  Close();
  Restart();
  MakeRoomInTheBar();
  Have("inv_crumpledpaper");
  Open("crumpledpaper");
  EXPECT_EQ(Object("anm_deploy_inv_crumpledpaper_all").Alpha(), 1);
  EXPECT_FALSE(Object("obj_deploy_inv_crumpledpaper_clk_crumpledpaper_1").Exists());
  EXPECT_FALSE(Object("obj_deploy_inv_crumpledpaper_clk_crumpledpaper_2").Exists());
  Play(R"(click obj_deploy_inv_crumpledpaper_clk_crumpledpaper_3
          expect done clk_crumpledpaper_3
          wait 1
          click spr_deploy_inv_crumpledpaper_setofnumbers
          wait 1
          expect has inv_setofnumbers
          expect not has inv_crumpledpaper)");
}

TEST_F(Level3ItemViewsTest, TheFinishedGobletLeadsToTheStorageFromAnotherRoom) {
  StartWith({"get_ritualgoblet", "get_ritualobject1", "get_ritualobject2", "get_ritualobject3"});
  Have("inv_ritualgoblet");
  Open("ritualgoblet");
  Take(Kind::Narration);
  Play("click obj_deploy_inv_ritualgoblet_use_ritualobject1 \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_deploy_inv_ritualgoblet_use_ritualobject"));
  ASSERT_TRUE(player().Has("inv_ritualobject1"));
  Play(
      "use inv_ritualobject1 obj_deploy_inv_ritualgoblet_use_ritualobject1 \n expect done use_ritualobject1 \n wait 1");
  Close();
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_entrancetoheadquarters");  // Nothing is due before the goblet is taken.
  // Taken here, the finished goblet sends the player to the storage, for the film that leads on from there.
  Open("ritualgoblet");
  Play("click spr_deploy_inv_ritualgoblet_ritualgoblet_done \n wait 1 \n expect has inv_ritualgoblet_done");
  Play("wait 3 \n expect room rm_storage");
}

// The amulet's stretch, played in the real storage with what the chapter has given by then.
TEST_F(Level3ItemViewsTest, TheAmuletsStretchPlaysInTheStorageAndTheAttackerComes) {
  StartAt("use_azazelbracelet", "rm_storage");
  PlayStretch("protectionamulet");
  Play("expect room rm_storage");
}

// The goblet's stretch, played in the real storage with the ritual objects that the chapter has given by then.
TEST_F(Level3ItemViewsTest, TheGobletsStretchPlaysInTheStorageOnToTheSquare) {
  StartAt("use_ritualobject1", "rm_storage");
  PlayStretch("ritualgoblet");
}

// The crumpled paper's stretch, as the back street's will play it once the paper is in the bar.
TEST_F(Level3ItemViewsTest, TheCrumpledPapersStretchUnfoldsItOnTheNumbers) {
  StartWith({"get_crumpledpaper"});
  Have("inv_crumpledpaper");
  PlayStretch("crumpledpaper");
}

// Each item's view, at each stage that play reaches, shows the same after a relaunch: what a step sets is in its `end`.
struct ViewStage {
  const char* item;
  std::vector<std::string> done;   // Before the stage is played.
  std::vector<std::string> given;  // What the rooms would have handed over, again after the relaunch.
  const char* play;
  friend void PrintTo(const ViewStage& stage, std::ostream* out) { *out << stage.item; }
};

class Level3ItemViewStageTest : public Level3ItemViewsTest, public testing::WithParamInterface<ViewStage> {};

TEST_P(Level3ItemViewStageTest, TheViewLooksTheSameAfterARelaunch) {
  const ViewStage& stage = GetParam();
  StartWith(stage.done);
  for (const std::string& item : stage.given) Have(item);
  Open(stage.item);
  Play(stage.play);
  Close();
  ExpectTheSameAfterARelaunch({.roots = {"deploy_inv_" + std::string(stage.item)}}, [&] {
    MakeRoomInTheBar();
    for (const std::string& item : stage.given) Have(item);
    Open(stage.item);
    Play("wait 1");
  });
}

INSTANTIATE_TEST_SUITE_P(
    Stages, Level3ItemViewStageTest,
    testing::Values(
        ViewStage{"protectionamulet",
                  {"get_mysticalmanipulator"},
                  {"inv_protectionamulet", "inv_azazelbracelet", "inv_mysticalmanipulator"},
                  "use inv_azazelbracelet obj_deploy_inv_protectionamulet_use_azazelbracelet \n wait 2"},
        ViewStage{"protectionamulet",
                  {"get_mysticalmanipulator", "use_azazelbracelet"},
                  {"inv_protectionamulet", "inv_mysticalmanipulator"},
                  "use inv_mysticalmanipulator obj_deploy_inv_protectionamulet_use_mysticalmanipulator \n wait 2 \n "
                  "click obj_deploy_inv_protectionamulet_zone_1_1 \n click obj_deploy_inv_protectionamulet_zone_1_2 "
                  "\n wait 1"},
        ViewStage{"wallet",
                  {"get_wallet", "get_latchpart"},
                  {"inv_wallet", "inv_latchpart"},
                  "use inv_latchpart obj_deploy_inv_wallet_use_latchpart \n wait 2"},
        ViewStage{"tripod",
                  {"get_tripod", "get_tripodpart"},
                  {"inv_tripod", "inv_tripodpart"},
                  "use inv_tripodpart obj_deploy_inv_tripod_use_tripodpart \n wait 2"},
        ViewStage{"sachet", {"get_sachet"}, {"inv_sachet"}, "click obj_deploy_inv_sachet_clk_sachet \n wait 2"},
        ViewStage{"crumpledpaper",
                  {"get_crumpledpaper"},
                  {"inv_crumpledpaper"},
                  "click obj_deploy_inv_crumpledpaper_clk_crumpledpaper_1 \n wait 1"},
        ViewStage{"crumpledpaper",
                  {"get_crumpledpaper", "clk_crumpledpaper_1", "clk_crumpledpaper_2"},
                  {"inv_crumpledpaper"},
                  "click obj_deploy_inv_crumpledpaper_clk_crumpledpaper_3 \n wait 2"}),
    [](const auto& info) { return std::string(info.param.item) + "_" + std::to_string(info.index); });

}  // namespace
}  // namespace casebook
