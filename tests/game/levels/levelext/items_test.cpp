// The bonus chapter's items that open: what they take in which order, what they answer before, and what a load shows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/hud/mod_interface.h"
#include "game/levels/insets.h"
#include "game/levels/levelext/levelext_test.h"
#include "host/assets.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class LevelExtItemViewsTest : public LevelExtTest {
 protected:
  // On the porch once its opening is over, with these events done and these items in the bar.
  void StartWith(const std::vector<std::string>& done, const std::vector<std::string>& items) {
    StartAt("dlg_porch_ext_ziva_1", "rm_porch_ext", {}, done);
    Wait(1);
    for (const std::string& item : items) Hand(item);
    Wait(1);
  }
  void Open(const std::string& bar_item) { Play("click inv_" + bar_item + " \n wait 1"); }
  void Close() { Play("click spr_int_deploy_inv_close \n wait 1"); }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Ext].events[event].done; }
  bool Glows(const std::string& key) { return Object("anm_" + key + "_plus_light").Active(); }
  bool IsOpen(const std::string& key) { return cmn().interface.GetCurrentInv() == "deploy_inv_" + key; }
};

// Shut, the flare gun up close is one gun: its barrel, drawn apart to break open, is a picture laid on the frame where
// the bar's picture of the whole gun has it, not a block beside it. Open, it turns about its hinge pin, muzzle down,
// and the empty chamber shows at its breech, the end lifted out of the frame.
TEST_F(LevelExtItemViewsTest, TheFlareGunsBarrelIsPartOfTheGunAndBreaksOpenAtItsBreech) {
  StartWith({}, {"inv_flaregun_ext"});
  Open("flaregun_ext");
  const host::Object& barrel = Object("anm_deploy_inv_flaregun_ext_open");
  const StageBox shut(barrel);
  const StageBox gun(Object("spr_deploy_inv_flaregun_ext_gun"));
  EXPECT_THAT(barrel.Res(), EndsWith("inv_flaregun_ext/barrel"));
  EXPECT_TRUE(shut.left >= gun.left && shut.right <= gun.right && shut.top >= gun.top && shut.bottom <= gun.bottom)
      << "the barrel from " << shut.left << " to " << shut.right << " on a gun from " << gun.left << " to "
      << gun.right;
  Play("click obj_deploy_inv_flaregun_ext_clk_flaregun \n wait 1.5 \n expect done clk_flaregun");
  const host::Vec2 hinge = barrel.StagePosition();
  const host::Vec2 chamber = Object("anm_deploy_inv_flaregun_ext_hh_patron").StagePosition();
  EXPECT_LT(chamber.x, hinge.x) << "the breech lies behind the hinge";
  EXPECT_LT(chamber.y, hinge.y) << "and rises as the muzzle drops";
}

// The gun is opened before the suitcase gives its flare, as a player may: the chamber that it shows then tells the
// car's bottle, tried on it, that it takes a flare and where one may be; the bottle stays in the bar.
TEST_F(LevelExtItemViewsTest, TheOpenGunsEmptyChamberSaysWhatItTakes) {
  StartWith({}, {"inv_flaregun_ext", "inv_luminantliquid_ext"});
  Open("flaregun_ext");
  EXPECT_FALSE(Object("anm_deploy_inv_flaregun_ext_hh_patron").Visible()) << "shut, the gun shows no chamber";
  Play("click obj_deploy_inv_flaregun_ext_clk_flaregun \n wait 1.5 \n expect done clk_flaregun");
  EXPECT_TRUE(Object("anm_deploy_inv_flaregun_ext_hh_patron").Visible());
  Take(Kind::Narration);
  Play(
      "use inv_luminantliquid_ext obj_deploy_inv_flaregun_ext_use_flare_ext \n wait 1.5 \n "
      "expect has inv_luminantliquid_ext");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_deploy_inv_flaregun_ext_use_flare_ext_wrong_ce"));
}

TEST_F(LevelExtItemViewsTest, TheFlareGunOpensTakesTheFlareAndIsTakenLoaded) {
  StartWith({}, {"inv_flaregun_ext", "inv_flare_ext"});
  Open("flaregun_ext");
  // Shut, it has no chamber to load.
  Play("use inv_flare_ext obj_deploy_inv_flaregun_ext_clk_flaregun \n wait 1");
  EXPECT_FALSE(Done("use_flare_ext"));
  Play("expect has inv_flare_ext");

  EXPECT_TRUE(Glows("flaregun_ext"));
  Play("click obj_deploy_inv_flaregun_ext_clk_flaregun \n wait 1.5 \n expect done clk_flaregun");
  EXPECT_FALSE(Glows("flaregun_ext")) << "the flare is still in James's suitcase";
  EXPECT_THAT(Object("inv_flaregun_ext").Res(), EndsWith("inv_flaregun_ext_1"));
  Take(Kind::Narration);
  Play("click obj_deploy_inv_flaregun_ext_use_flare_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_deploy_inv_flaregun_ext_use_flare_ext_ce"));

  Play(R"(use inv_flare_ext obj_deploy_inv_flaregun_ext_use_flare_ext
          wait 2.5
          expect done use_flare_ext
          expect not has inv_flare_ext)");
  // Loaded, it is one gun, not the open one under it.
  EXPECT_FALSE(Object("spr_deploy_inv_flaregun_ext_gun").Exists());
  EXPECT_FALSE(Object("anm_deploy_inv_flaregun_ext_close").Exists());
  EXPECT_TRUE(Object("spr_deploy_inv_flaregun_ext_loadedflaregun_ext").Visible());
  Play(R"(click spr_deploy_inv_flaregun_ext_loadedflaregun_ext
          wait 1.5
          expect has inv_loadedflaregun_ext
          expect not has inv_flaregun_ext)");
  EXPECT_FALSE(IsOpen("flaregun_ext"));
}

// Once the flare is in and the gun has snapped shut, the bar shows it shut and loaded, as its view does, also when the
// game is launched again before the loaded gun is taken out.
TEST_F(LevelExtItemViewsTest, TheBarShowsTheGunShutOnceItIsLoaded) {
  StartWith({}, {"inv_flaregun_ext", "inv_flare_ext"});
  Open("flaregun_ext");
  Play(R"(click obj_deploy_inv_flaregun_ext_clk_flaregun
          wait 1.5
          use inv_flare_ext obj_deploy_inv_flaregun_ext_use_flare_ext
          wait 2.5
          expect done use_flare_ext)");
  const auto drawing = [this](const std::string& name) {
    const auto file = engine().assets.ReadFile(Object(name).Res() + ".svg");
    return file ? file->bytes : "";
  };
  const std::string loaded = drawing("spr_deploy_inv_flaregun_ext_loadedflaregun_ext");
  ASSERT_NE(loaded, "");
  Close();
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    EXPECT_EQ(drawing("inv_flaregun_ext"), loaded);
    Restart();
    Wait(2);
  }
}

// An item put down in an open item's view is tried on what the view shows, as in a close-up: on its bare ground, and
// on a drawn part of the item that takes nothing, it is told that it does not go there, and it goes back to the bar.
TEST_F(LevelExtItemViewsTest, AnItemPutDownInAnItemsViewIsAnswered) {
  StartWith({}, {"inv_flaregun_ext", "inv_glue_ext"});
  Open("flaregun_ext");
  Play("click obj_deploy_inv_flaregun_ext_clk_flaregun \n wait 1.5 \n expect done clk_flaregun");
  const host::Vec2 view = Object("deploy_inv_flaregun_ext").StagePosition();
  const host::Vec2 grip = Object("spr_deploy_inv_flaregun_ext_gun").StagePosition();
  for (const host::Vec2 at : {host::Vec2{view.x - 260, view.y + 180}, host::Vec2{grip.x - 20, grip.y + 70}}) {
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    Take(Kind::Narration);
    Play("drag inv_glue_ext " + std::to_string(at.x) + "," + std::to_string(at.y) + " \n wait 1.5");
    EXPECT_THAT(Take(Kind::Narration), ElementsAre(testing::MatchesRegex("bbt_wrongapply_[123]_ce")));
    Play("now expect has inv_glue_ext");
    EXPECT_TRUE(IsOpen("flaregun_ext"));
  }
}

TEST_F(LevelExtItemViewsTest, TheRecordGivesItsPasswordAndTheNextTask) {
  StartWith({}, {"inv_record_ext"});
  Open("record_ext");
  Play(R"(click obj_deploy_inv_record_ext_clk_record_1
          wait 1
          expect done clk_record_1
          click obj_deploy_inv_record_ext_clk_record_2
          wait 1.5
          expect done clk_record_2
          click spr_deploy_inv_record_ext_password_ext
          wait 1.5
          expect has inv_password_ext
          expect not has inv_record_ext)");
  EXPECT_EQ(ox_global().task_current, "lvl4_3_into_the_past");
}

TEST_F(LevelExtItemViewsTest, ARecordSmoothedBeforeALoadOpensOnItsSleeve) {
  StartWith({"get_record_ext", "clk_record_1"}, {"inv_record_ext"});
  // The load puts the record back into the bar with its new picture.
  EXPECT_THAT(Object("inv_record_ext").Res(), EndsWith("inv_record_ext_1"));
  Open("record_ext");
  EXPECT_FALSE(Object("spr_deploy_inv_record_ext_crumpled_paper").Exists());
  EXPECT_EQ(Object("anm_deploy_inv_record_ext_doanim").Alpha(), 1);
  EXPECT_TRUE(Object("obj_deploy_inv_record_ext_clk_record_2").Input());
}

TEST_F(LevelExtItemViewsTest, TheDollsHeadDropsItsNoteAndItsBodyGivesABatteryThatWaitsForItsTwin) {
  StartWith({}, {"inv_doll_lvl4_ext"});
  Open("doll_lvl4_ext");
  Play("click obj_deploy_inv_doll_lvl4_ext_clk_doll_lvl4 \n wait 2.5");
  EXPECT_THAT(Object("inv_doll_lvl4_ext").Res(), EndsWith("inv_doll_lvl4_ext_3"));
  EXPECT_TRUE(Done("get_musicalnote1_ext")) << "the note falls out by itself";
  Play("expect has inv_musicalnote_ext \n expect has inv_doll_lvl4_ext");
  EXPECT_TRUE(IsOpen("doll_lvl4_ext"));
  EXPECT_FALSE(Object("inv_musicalnote_ext").Draggable());

  Play("click obj_deploy_inv_doll_lvl4_ext_clk_doll2_lvl4 \n wait 1.5");
  EXPECT_THAT(Object("inv_doll_lvl4_ext").Res(), EndsWith("inv_doll_lvl4_ext_2"));
  Play("click spr_deploy_inv_doll_lvl4_ext_battery2_lvl4_ext \n wait 1.5");
  Play("expect has inv_battery_lvl4_ext \n expect not has inv_doll_lvl4_ext");
  EXPECT_FALSE(IsOpen("doll_lvl4_ext"));
  EXPECT_FALSE(Object("inv_battery_lvl4_ext").Draggable()) << "the window's battery is not yet found";
}

TEST_F(LevelExtItemViewsTest, TheDollsBodyFirstShowsItOpenBelow) {
  StartWith({}, {"inv_doll_lvl4_ext"});
  Open("doll_lvl4_ext");
  Play("click obj_deploy_inv_doll_lvl4_ext_clk_doll2_lvl4 \n wait 1.5");
  EXPECT_THAT(Object("inv_doll_lvl4_ext").Res(), EndsWith("inv_doll_lvl4_ext_1"));
  // The battery taken first leaves the doll open for its head.
  Play("click spr_deploy_inv_doll_lvl4_ext_battery2_lvl4_ext \n wait 1.5");
  EXPECT_TRUE(IsOpen("doll_lvl4_ext"));
  Play("click obj_deploy_inv_doll_lvl4_ext_clk_doll_lvl4 \n wait 2.5 \n expect not has inv_doll_lvl4_ext");
}

TEST_F(LevelExtItemViewsTest, TheChestOpensOnlyOnItsLockAndItsDrawingShutsWithIt) {
  StartWith({}, {"inv_chest_ext", "inv_carvedlockpart_ext"});
  Open("chest_ext");
  Play("use inv_carvedlockpart_ext spr_int_deploy_inv_close \n wait 1");
  EXPECT_FALSE(Done("use_carvedlockpart_ext"));
  Play(R"(use inv_carvedlockpart_ext obj_deploy_inv_chest_ext_use_carvedlockpart_ext
          wait 1.5
          expect done use_carvedlockpart_ext
          expect not has inv_carvedlockpart_ext
          click spr_deploy_inv_chest_ext_drawing1
          wait 1)");
  EXPECT_GT(Object("spr_deploy_inv_chest_ext_drawing1_big").Alpha(), 0);
  Close();
  EXPECT_FALSE(IsOpen("chest_ext"));
  EXPECT_EQ(Object("spr_deploy_inv_chest_ext_drawing1_big").Alpha(), 0);
  EXPECT_FALSE(Object("spr_deploy_inv_chest_ext_drawing1_big").Input());
  Open("chest_ext");
  Play("click spr_deploy_inv_chest_ext_minichisel_ext \n wait 1.5 \n expect has inv_minichisel_ext");
  Play("expect not has inv_chest_ext");
  EXPECT_EQ(ox_global().task_current, "lvl4_7_find_james");
}

TEST_F(LevelExtItemViewsTest, TheStickTakesTheRopeOnlyOnceTheHookIsOn) {
  StartWith({}, {"inv_stick_lvl4_ext", "inv_hook_lvl4_ext", "inv_rope_lvl4_ext"});
  Open("stick_lvl4_ext");
  Play("use inv_rope_lvl4_ext obj_deploy_inv_stick_lvl4_ext_use_rope_lvl4_ext \n wait 1");
  EXPECT_FALSE(Done("use_rope_lvl4_ext"));
  Play("expect has inv_rope_lvl4_ext");

  EXPECT_TRUE(Glows("stick_lvl4_ext"));
  Play(
      "use inv_hook_lvl4_ext obj_deploy_inv_stick_lvl4_ext_use_hook_lvl4_ext \n wait 1.5 \n expect done "
      "use_hook_lvl4_ext");
  EXPECT_FALSE(Glows("stick_lvl4_ext")) << "the rope is not yet found";
  Take(Kind::Narration);
  Take(Kind::Sound);
  Play("click obj_deploy_inv_stick_lvl4_ext_use_rope_lvl4_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_deploy_inv_stick_lvl4_ext_use_rope_lvl4_ext_ce"));
  EXPECT_THAT(Take(Kind::Sound), testing::Contains("assets/audio/levelext/sfx/aud_hh_use_hook_lvl4_ext"));

  Play(R"(use inv_rope_lvl4_ext obj_deploy_inv_stick_lvl4_ext_use_rope_lvl4_ext
          wait 1.5
          expect done use_rope_lvl4_ext
          click spr_deploy_inv_stick_lvl4_ext_stickwithhook_ext
          wait 1.5
          expect has inv_stickwithhook_ext
          expect not has inv_stick_lvl4_ext)");
}

TEST_F(LevelExtItemViewsTest, TheAmuletLightsUpAndTakesItsCrystalForTheTalisman) {
  StartWith({}, {"inv_brittleamulet_ext", "inv_luminantliquid_ext", "inv_crystal_ext"});
  Open("brittleamulet_ext");
  Play("use inv_crystal_ext obj_deploy_inv_brittleamulet_ext_use_luminantliquid_ext \n wait 1");
  EXPECT_FALSE(Done("use_crystal_ext"));
  Play(R"(use inv_luminantliquid_ext obj_deploy_inv_brittleamulet_ext_use_luminantliquid_ext
          wait 2.5
          expect done use_luminantliquid_ext
          expect anm_brittleamulet_ext_plus_light.active false
          use inv_crystal_ext obj_deploy_inv_brittleamulet_ext_use_crystal_ext
          wait 1.5
          expect done use_crystal_ext
          click spr_deploy_inv_brittleamulet_ext_talisman_ext
          wait 1.5
          expect has inv_talisman_ext
          expect not has inv_brittleamulet_ext)");
}

// What was done inside an item before a load is there again when it opens, without being played.
TEST_F(LevelExtItemViewsTest, ALoadOpensEachItemWhereItWasLeft) {
  StartWith({"get_flaregun_ext", "clk_flaregun"}, {"inv_flaregun_ext"});
  EXPECT_THAT(Object("inv_flaregun_ext").Res(), EndsWith("inv_flaregun_ext_1"));
  Open("flaregun_ext");
  EXPECT_FALSE(Object("obj_deploy_inv_flaregun_ext_clk_flaregun").Exists());
  EXPECT_TRUE(Object("obj_deploy_inv_flaregun_ext_use_flare_ext").Input());

  StartWith({"get_brittleamulet_ext", "use_luminantliquid_ext"}, {"inv_brittleamulet_ext"});
  Open("brittleamulet_ext");
  EXPECT_FALSE(Object("vid_deploy_inv_brittleamulet_ext_amulet").Exists()) << "the liquid's film is not played again";
  EXPECT_EQ(Object("anm_deploy_inv_brittleamulet_ext_crystal").Alpha(), 1);
  EXPECT_TRUE(Object("obj_deploy_inv_brittleamulet_ext_use_crystal_ext").Input());
}

// What flies to the bar, and what an item turns into there, has a picture of its own rather than a plain card.
TEST_F(LevelExtItemViewsTest, EveryPieceAndEveryChangeOfAnItemHasItsPicture) {
  StartWith({}, {});
  std::vector<std::string> paths;
  for (const PiecedItem& item : levelext::Items().pieced) {
    for (const PiecedItem::Piece& piece : item.pieces) paths.push_back("assets/levels/levelext/" + piece.picture);
  }
  for (const char* path : {"inv_flaregun_ext/inv/inv_flaregun_ext_1", "inv_record_ext/inv/inv_record_ext_1",
                           "inv_record_ext/inv/inv_password_ext", "inv_doll_lvl4_ext/inv/inv_doll_lvl4_ext_1",
                           "inv_doll_lvl4_ext/inv/inv_doll_lvl4_ext_2", "inv_doll_lvl4_ext/inv/inv_doll_lvl4_ext_3",
                           "inv_chest_ext/inv/inv_chest_ext_2", "inv_stick_lvl4_ext/inv/inv_stick_lvl4_ext_2",
                           "inv_stick_lvl4_ext/inv/inv_stickwithhook_ext"}) {
    paths.push_back("assets/levels/levelext/inv_deploy/" + std::string(path));
  }
  paths.push_back("assets/levels/levelext/rm_jamescar_ext/zz_pocket_ext/inv/inv_flaregun_ext");
  for (const std::string& path : paths) EXPECT_FALSE(engine().assets.FallsBackToCard(path)) << path;
}

// Each item's stretch of the chapter's walkthrough, played by pointer from the bar that the rooms will have filled.
TEST_F(LevelExtItemViewsTest, EachItemsStretchPlaysFromTheBar) {
  const struct {
    const char* stretch;
    std::vector<std::string> items;
  } STRETCHES[] = {
      {"flaregun", {"inv_flaregun_ext", "inv_flare_ext"}},
      {"record", {"inv_record_ext"}},
      {"doll", {"inv_doll_lvl4_ext"}},
      {"chest", {"inv_chest_ext", "inv_carvedlockpart_ext"}},
      {"stick", {"inv_stick_lvl4_ext", "inv_hook_lvl4_ext", "inv_rope_lvl4_ext"}},
      {"brittleamulet", {"inv_brittleamulet_ext", "inv_luminantliquid_ext", "inv_crystal_ext"}},
  };
  for (const auto& [stretch, items] : STRETCHES) {
    SCOPED_TRACE(stretch);
    StartWith({}, items);
    PlayStretch(stretch);
    Wait(2);  // A line said of the last take stands a moment in the item before it closes.
    EXPECT_EQ(cmn().interface.GetCurrentInv(), "") << "the last take closes the item";
  }
}

}  // namespace
}  // namespace casebook
