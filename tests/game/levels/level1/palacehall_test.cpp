#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level1/level1_test.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::Contains;

using PalaceHallTest = Level1Test;

// A stage point as a target of the pointer.
std::string At(host::Vec2 point) {
  return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
}

TEST_F(PalaceHallTest, AnIntroThatWasCutShortPlaysAgainButGivesOneTracker) {
  StartAt("opn_palacehall", "rm_palacehall");
  Play("expect has inv_device \n expect not done see_intro_1");
  EXPECT_EQ(Object("rm_palacehall").GetColor(), (host::Color{0, 0, 0}));
  EXPECT_FALSE(Object("int_inventory").Visible());

  Restart();
  Play("click obj_int_dialog_video_skip \n expect done see_intro_1 \n expect int_inventory.alpha 1");
  EXPECT_EQ(Object("rm_palacehall").GetColor(), host::Color{});
  EXPECT_EQ(ox_global().task_current, "lvl1_1_after_intro");
  Play("click inv_device \n expect deploy_inv_device.input true");
}

TEST_F(PalaceHallTest, EachSparkleSwitchOfTheCustomModeReachesTheRoomAtOnce) {
  profile.gamemode = GameMode::Custom;
  StartAt("opn_hermajestydesk", "rm_palacehall");
  const auto sparkles_after = [this](const std::string& check) {
    Play("click dialog_gamemode_custom_check \n click dialog_gamemode_custom_" + check + "_check");
    Play("click dialog_gamemode_custom_button_center");
    return std::pair(!Object("gzz_palacehall_fireplace").Res().empty(),
                     !Object("gho_palacehall_hermajestydesk").Res().empty());
  };
  Play("click obj_int_button_menu \n click dialog_options_button_gamemode");
  EXPECT_EQ(sparkles_after("sparkle_area"), std::pair(false, true));
  EXPECT_EQ(sparkles_after("sparkle_ho"), std::pair(false, false));
  EXPECT_EQ(sparkles_after("sparkle_area"), std::pair(true, false));
}

TEST_F(PalaceHallTest, ThePortraitStaysUntilTheLionHeadIsTakenToo) {
  StartAt("use_sharpcomb_1", "rm_palacehall", {"get_lionhead1"});
  Play(R"(click gzz_palacehall_royalportrait
          use inv_sharpcomb obj_royalportrait_use_sharpcomb
          expect has inv_key
          expect has inv_sharpcomb)");
  Restart();
  Play(R"(click gzz_palacehall_royalportrait
          click spr_royalportrait_lionhead1
          expect gzz_palacehall_royalportrait.exists false
          click grm_palacehall_chambers)");
}

TEST_F(PalaceHallTest, TheRoomShowsTheSpidersWebUntilTheSpiderIsBrushedAway) {
  const std::string web = "spr_palacehall_zz_royalportrait_portrait_2";
  StartAt("clk_picture", "rm_palacehall");
  Play("click gzz_palacehall_royalportrait \n click obj_royalportrait_clk_picture \n expect done clk_picture");
  EXPECT_EQ(Object(web).Alpha(), 1);
  Play("click obj_royalportrait_clk_spider \n expect done clk_spider");
  EXPECT_FALSE(Object(web).Exists());
  Restart();
  EXPECT_FALSE(Object(web).Exists());
}

TEST_F(PalaceHallTest, TheTableKeepsItsPressesAcrossARestartAndCanBeSkipped) {
  StartAt("use_cipher", "rm_palacehall");
  Play(R"(click gzz_palacehall_table
          use inv_cipher obj_table_use_cipher
          click obj_table_button_1
          click obj_table_button_3
          click obj_table_button_3
          click obj_table_button_2)");
  Restart();
  Play(R"(click gzz_palacehall_table
          expect spr_table_checkmark_4.alpha 1
          click obj_table_button_4
          expect spr_table_checkmark_4.alpha 0
          expect spr_table_checkmark_3.alpha 1
          wait 61
          click obj_int_button_skip_button
          expect done win_table
          click gho_palacehall_hermajestydesk)");
}

TEST_F(PalaceHallTest, APressOnAUsePlaceOnlyAnswers) {
  StartAt("use_royalcrest", "rm_palacehall");
  Play(
      "click gzz_palacehall_chambersdoor \n click obj_chambersdoor_use_tongs \n click obj_chambersdoor_use_royalcrest");
  EXPECT_THAT(Take(Kind::Narration),
              testing::IsSupersetOf({"bbt_chambersdoor_use_tongs", "bbt_chambersdoor_use_royalcrest"}));
  EXPECT_THAT(Take(Kind::Sound), Contains("assets/audio/level1/sfx/aud_hh_use_tongs"));
  Play("expect not done use_royalcrest \n expect has inv_royalcrest");
}

// Each use of the chambers' door is remarked on when it is done; the last one, with the tongs, as well.
TEST_F(PalaceHallTest, DrawingTheBoltIsRemarkedOn) {
  StartAt("use_tongs", "rm_palacehall");
  Play(
      "click gzz_palacehall_chambersdoor \n use inv_tongs obj_chambersdoor_use_tongs \n expect done use_tongs \n wait "
      "3");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_chambersdoor_after_use_tongs"));
}

// The piano's lid says what it still wants: its key and a cleared top, then only its key.
TEST_F(PalaceHallTest, ThePianoLidSaysWhatItStillWants) {
  for (const auto& [before, line] :
       {std::pair{"get_fiddlestick", "bbt_piano_use_key"}, std::pair{"use_key", "bbt_piano_use_key_cleared"}}) {
    SCOPED_TRACE(before);
    StartAt(before, "rm_chambers");
    Take(Kind::Narration);
    Play("click gzz_chambers_piano \n click obj_piano_use_key \n wait 1");
    EXPECT_THAT(Take(Kind::Narration), Contains(line));
  }
}

// Whatever the hall's table lets the player take lies apart from the rest, so that one press takes one thing: the
// perfume once stood on the tile, and a press on it took both.
TEST_F(PalaceHallTest, NoTwoThingsToTakeOnTheTableOverlap) {
  StartAt("get_strangepaper", "rm_palacehall");
  Play("click gzz_palacehall_table \n wait 1");
  std::vector<std::string> things;
  std::vector<std::string> below{"zz_table"};
  while (!below.empty()) {
    const std::string name = below.back();
    below.pop_back();
    for (const std::string& child : Object(name).Children()) below.push_back(child);
    const std::string own = name.substr(name.find('_') + 1);
    if (name.starts_with("spr_") && Object("gfx_" + own).Exists() && Object(name).Input()) things.push_back(name);
  }
  ASSERT_EQ(things.size(), 2u);
  for (size_t a = 0; a < things.size(); ++a) {
    ASSERT_TRUE(Object(things[a]).Intersects(things[a])) << things[a] << " is not on the stage";
    for (size_t b = a + 1; b < things.size(); ++b) {
      EXPECT_FALSE(Object(things[a]).Intersects(things[b])) << things[a] << " overlaps " << things[b];
    }
  }
  Play("click spr_table_perfume \n expect done get_perfume \n now expect not done get_mosaicpart1");
}

// The figurine on its shelf and the crest plate lie beside the door, and are what its close-up is about.
TEST_F(PalaceHallTest, TheFigurineAndTheCrestPlateBesideTheDoorOpenItsCloseUp) {
  StartAt("get_guardsmanfigurine1", "rm_palacehall");
  for (const char* beside : {"spr_palacehall_zz_chambersdoor_guardsman2", "spr_palacehall_zz_chambersdoor_dooropen"}) {
    SCOPED_TRACE(beside);
    Play("click " + At(Object(beside).StagePosition()) + "\n wait 1");
    EXPECT_EQ(cmn().subroom.GetCurrentSubRoom(), "zz_chambersdoor");
    Play("click obj_int_frame_subroom_button_zz_chambersdoor \n wait 1");
  }
}

// "First scent, then warmth" sends the paper itself to the fire. Wherever the player drops it there, in the room or up
// close, the answer says what the paper still needs, and the paper stays in the bar.
TEST_F(PalaceHallTest, ThePaperOnTheFireSaysWhatItStillNeeds) {
  const struct {
    const char* before;
    const char* line;
  } stages[] = {
      {"clk_strangepaper", "bbt_fireplace_use_strangepaper_unread"},
      {"use_perfume", "bbt_fireplace_use_strangepaper_unscented"},
      {"get_cipherworkpiece", "bbt_fireplace_use_strangepaper_wrong"},
  };
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.before);
    StartAt(stage.before, "rm_palacehall");
    Take(Kind::Narration);
    Play("use inv_strangepaper gzz_palacehall_fireplace \n wait 1");
    EXPECT_THAT(Take(Kind::Narration), Contains(stage.line));
    EXPECT_EQ(cmn().subroom.GetCurrentSubRoom(), "") << "the gate answers it, and stays shut";
    Play("click gzz_palacehall_fireplace \n use inv_strangepaper obj_fireplace_use_cipherworkpiece \n wait 1");
    EXPECT_THAT(Take(Kind::Narration), Contains(stage.line));
    Play("expect has inv_strangepaper \n expect not done use_cipherworkpiece");
  }
}

// Nothing sparkles over the fire before its first look, so the slip, or the paper it is still part of, may come to it
// first: it finds the sheet burning, and then the fireplace opens up close, where the item is to be put.
class FirstLookTest : public PalaceHallTest {
 protected:
  void Bring(const std::string& item) {
    Take(Kind::Narration);
    Play("use " + item + " obj_palacehall_clk_fireplace \n expect done see_palacehall_fireplace \n wait 1");
    // The burning sheet comes first, and its line then says where the item is to go.
    EXPECT_THAT(Take(Kind::Narration), Contains("bbt_palacehall_see_palacehall_fireplace_brought"));
    EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_palacehall_see_palacehall_fireplace_brought");
    EXPECT_EQ(cmn().subroom.GetCurrentSubRoom(), "zz_fireplace");
    Play("expect has " + item);
  }
};

TEST_F(FirstLookTest, TheSlipBroughtToTheFireShowsTheBurningSheetAndOpensTheFireplace) {
  StartAt("use_cipherworkpiece", "rm_palacehall", {"see_palacehall_fireplace"});
  Bring("inv_cipherworkpiece");
  Play("use inv_cipherworkpiece obj_fireplace_use_cipherworkpiece \n expect done get_cipher");
}

TEST_F(FirstLookTest, ThePaperBroughtToTheFireShowsTheBurningSheetAndOpensTheFireplace) {
  StartAt("use_perfume", "rm_palacehall", {"see_palacehall_fireplace"});
  Bring("inv_strangepaper");
  Play("use inv_strangepaper obj_fireplace_use_cipherworkpiece \n expect has inv_strangepaper");
}

// Once scented, the slip on the paper's back is the thing to take, and says so; the sheet around it is not.
TEST_F(PalaceHallTest, TheScentedPaperGivesUpItsSlipAlone) {
  StartAt("use_perfume", "rm_palacehall");
  Play("click inv_strangepaper \n use inv_perfume obj_deploy_inv_strangepaper_use_perfume \n expect done use_perfume");
  Play("wait 1");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_strangepaper_after_use_perfume"));

  const host::Vec2 sheet = Object("spr_deploy_inv_strangepaper_back").StagePosition();
  const host::Vec2 slip = Object("spr_deploy_inv_strangepaper_cipherworkpiece").StagePosition();
  const double scale = (sheet.y - slip.y) / 25;  // The slip sits 25 above the sheet's middle, the words 160 below.
  Play("click " + At({sheet.x, sheet.y + 160 * scale}) + "\n wait 1 \n expect not done get_cipherworkpiece");
  Play("click spr_deploy_inv_strangepaper_cipherworkpiece \n expect done get_cipherworkpiece");
  Play("expect has inv_cipherworkpiece \n expect not has inv_strangepaper");
}

// A wrong press lights the lamps of its level red as they go out, and the bar tells what happened; the lamps of the
// levels already done stay lit.
TEST_F(PalaceHallTest, AWrongPressInTheTableIsToldByItsLevelsLampsAndInWords) {
  StartAt("use_cipher", "rm_palacehall");
  Play("click gzz_palacehall_table \n use inv_cipher obj_table_use_cipher");
  for (const int button : {1, 3, 3, 2}) Play("click obj_table_button_" + std::to_string(button));
  Take(Kind::Narration);
  Play("click obj_table_button_4 \n now wait 0.1");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_table_wrong"));
  const auto red = [this](int lamp) { return Object("spr_table_wrong_" + std::to_string(lamp)).Alpha(); };
  for (const int lamp : {4, 5, 6}) EXPECT_GT(red(lamp), 0.5) << lamp;
  for (const int lamp : {1, 2, 3}) EXPECT_EQ(red(lamp), 0) << lamp;

  Play("wait 0.6");
  for (const int lamp : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(red(lamp), 0) << lamp;
  Play("expect spr_table_checkmark_4.alpha 0 \n expect spr_table_checkmark_3.alpha 1");

  // The sign begun again, the line about the wrong letter is stale: it goes with the next right press.
  ASSERT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_table_wrong");
  Play("click obj_table_button_2 \n expect spr_table_checkmark_4.alpha 1 \n expect int_blackbartext_impl.alpha 0");
}

// The line at the niche leads past the tongs that lie beside it, and the tongs there say where they belong.
// The brush is for the dust behind the spider; brought to the spider itself, it says how that one is moved.
TEST_F(PalaceHallTest, TheBrushOnTheSpiderSaysToSendItOffFirst) {
  StartAt("use_paintbrush", "rm_palacehall", {"clk_spider"});
  Take(Kind::Narration);
  Play("click gzz_palacehall_royalportrait \n use inv_paintbrush obj_royalportrait_clk_spider \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_royalportrait_use_paintbrush_spider"));
  Play(
      "expect has inv_paintbrush \n expect not done clk_spider \n click obj_royalportrait_clk_spider \n "
      "expect done clk_spider \n use inv_paintbrush obj_royalportrait_use_paintbrush \n expect done use_paintbrush");
}

TEST_F(PalaceHallTest, TheTongsAtTheNicheSayTheyAreNotWhatItNeeds) {
  StartAt("use_tongs", "rm_palacehall");
  for (const char* place : {"gzz_palacehall_fireplace", "obj_fireplace_use_fiddlestick"}) {
    SCOPED_TRACE(place);
    Play(std::string("use inv_tongs ") + place + "\n wait 1");
    EXPECT_THAT(Take(Kind::Narration), Contains("bbt_fireplace_use_tongs_wrong"));
    Play("expect has inv_tongs \n expect not done use_fiddlestick");
    if (std::string(place).starts_with("gzz_")) Play("click gzz_palacehall_fireplace");
  }
}

// Each of these changes the scene quietly, and says so as well as it sounds so, for a player without sound.
TEST_F(PalaceHallTest, EachSuccessInTheHallIsToldInWords) {
  const struct {
    const char* event;
    const char* play;
    const char* line;
  } successes[] = {
      {"use_cipherworkpiece",
       "click gzz_palacehall_fireplace \n use inv_cipherworkpiece obj_fireplace_use_cipherworkpiece \n "
       "expect done get_cipher",
       "bbt_fireplace_after_use_cipherworkpiece"},
      {"use_cipher",
       "click gzz_palacehall_table \n use inv_cipher obj_table_use_cipher \n click obj_table_button_1 \n click "
       "obj_table_button_3 \n "
       "click obj_table_button_3 \n click obj_table_button_2 \n click obj_table_button_1 \n "
       "click obj_table_button_2 \n click obj_table_button_4 \n click obj_table_button_3 \n "
       "click obj_table_button_4 \n click obj_table_button_1 \n click obj_table_button_2 \n "
       "click obj_table_button_1 \n expect done win_table",
       "bbt_table_after_win_table"},
      {"use_royalcrest",
       "click gzz_palacehall_chambersdoor \n use inv_royalcrest obj_chambersdoor_use_royalcrest \n "
       "expect done use_royalcrest",
       "bbt_chambersdoor_after_use_royalcrest"},
      {"clk_spider",
       "click gzz_palacehall_royalportrait \n click obj_royalportrait_clk_spider \n expect done clk_spider",
       "bbt_royalportrait_after_clk_spider"},
      {"use_paintbrush",
       "click gzz_palacehall_royalportrait \n use inv_paintbrush obj_royalportrait_use_paintbrush \n "
       "expect done use_paintbrush",
       "bbt_royalportrait_after_use_paintbrush"},
  };
  for (const auto& success : successes) {
    SCOPED_TRACE(success.event);
    StartAt(success.event, "rm_palacehall");
    Take(Kind::Narration);
    Play(std::string(success.play) + "\n wait 1");
    EXPECT_THAT(Take(Kind::Narration), Contains(success.line));
  }
}

// The lock that a press or a finished row takes lasts as long as its own animations, and those are short: a row
// typed at four presses a second, by quick taps or clicks, loses no press, and neither does a press 0.4 s after a
// wrong one. While a press plays, the other buttons stand dimmed.
TEST_F(PalaceHallTest, APressRightAfterARowOfTheTableCounts) {
  for (const char* way : {"tap", "click"}) {
    SCOPED_TRACE(way);
    StartAt("use_cipher", "rm_palacehall");
    Play("click gzz_palacehall_table \n use inv_cipher obj_table_use_cipher \n click obj_table_button_1");
    EXPECT_LT(Object("obj_table_button_2").Alpha(), 1);
    EXPECT_EQ(Object("obj_table_button_1").Alpha(), 1);
    Play("now wait 0.4 \n now " + std::string(way) + " obj_table_button_4");  // Wrong.
    double after = 0.4;
    for (const int button : {1, 3, 3, 2, 1, 2, 4, 3, 4, 1, 2, 1}) {
      Play("now wait " + std::to_string(std::exchange(after, 0.25)) + "\n now " + way + " obj_table_button_" +
           std::to_string(button));
    }
    Play("expect done win_table");
  }
}

// What a player brings to the table before the cipher says what is missing, and so do its buttons, which take no
// press until then: over them the loupe, over the cipher's frame the pointer with the bag that
// asks for something from it, and over the buttons the hand once they work.
TEST_F(PalaceHallTest, TheTableSaysWhatItWantsBeforeTheCipher) {
  StartAt("use_cipher", "rm_palacehall");
  Hand("inv_cipherworkpiece");
  Hand("inv_strangepaper");
  Take(Kind::Narration);
  Play("click gzz_palacehall_table \n wait 1");
  const std::string button = At(Object("obj_table_button_2").StagePosition());
  Play("move " + button + " \n expect cursor cursor_loupe \n move obj_table_use_cipher \n expect cursor cursor_use");
  const std::pair<std::string, const char*> answers[] = {
      {"use inv_cipherworkpiece obj_table_use_cipher", "bbt_table_use_cipherworkpiece"},
      {"use inv_strangepaper obj_table_use_cipher", "bbt_table_use_strangepaper"},
      {"click " + button, "bbt_table_buttons_idle"},
  };
  for (const auto& [what, line] : answers) {
    SCOPED_TRACE(what);
    Play(what + "\n wait 1");
    EXPECT_THAT(Take(Kind::Narration), Contains(line));
  }
  Play("expect has inv_cipherworkpiece \n use inv_cipher obj_table_use_cipher \n wait 1 \n move " + button +
       " \n expect cursor cursor_hand \n click " + button);
  EXPECT_THAT(Take(Kind::Narration), testing::Not(Contains("bbt_table_buttons_idle")));
  Play("expect spr_table_checkmark_1.alpha 0 \n click obj_table_button_1 \n expect spr_table_checkmark_1.alpha 1");
}

// The tongs brought to any part of the door draw its bolt, not only to the middle where it shows.
TEST_F(PalaceHallTest, TheTongsTakeTheWholeDoor) {
  StartAt("use_tongs", "rm_palacehall");
  Play("click gzz_palacehall_chambersdoor \n wait 1");
  const host::Vec2 door = Object("anm_chambersdoor_door_hh_1").StagePosition();
  const double scale = Object("zz_chambersdoor").Scale().y;
  Play("use inv_tongs " + At({door.x, door.y - 180 * scale}) + "\n expect done use_tongs");
}

// The table's close-up stays while something is left in it to take. Solved by presses or skipped part-way, its
// buttons take no press after: no wrong letter, no lamps of a level past the last, and it stays solved.
TEST_F(PalaceHallTest, ASolvedTableTakesNoPress) {
  const struct {
    const char* way;
    const char* play;
  } wins[] = {
      {"pressed",
       "click obj_table_button_1 \n click obj_table_button_3 \n click obj_table_button_3 \n "
       "click obj_table_button_2 \n click obj_table_button_1 \n click obj_table_button_2 \n "
       "click obj_table_button_4 \n click obj_table_button_3 \n click obj_table_button_4 \n "
       "click obj_table_button_1 \n click obj_table_button_2 \n click obj_table_button_1"},
      {"skipped",
       "click obj_table_button_1 \n click obj_table_button_3 \n wait 61 \n click obj_int_button_skip_button"},
  };
  for (const auto& win : wins) {
    SCOPED_TRACE(win.way);
    StartAt("use_cipher", "rm_palacehall", {"get_mosaicpart1"});
    Play("click gzz_palacehall_table \n use inv_cipher obj_table_use_cipher");
    const std::string button = At(Object("obj_table_button_4").StagePosition());
    Play(win.play);
    // Straight after the last press, through the win's sequence, after it, and in the close-up opened again.
    for (int frame = 0; frame < 3; ++frame) Play("now tap " + button);
    Play("wait 2 \n expect done win_table");
    Take(Kind::Narration);
    Play("tap " + button + "\n click " + button);
    Play("click obj_int_frame_subroom_button_zz_table \n click gzz_palacehall_table \n wait 1");
    Play("tap " + button + "\n click " + button + "\n wait 1");
    EXPECT_THAT(Take(Kind::Narration), testing::Not(Contains("bbt_table_wrong")));
    Play("expect done win_table \n expect spr_table_checkmark_12.alpha 1");
  }
}

// The paper in the bar, which opens, is carried with the pointer by a drag, riding a little above it, and comes back
// from the fire without opening; a click of any length opens it.
TEST_F(PalaceHallTest, ThePaperInTheBarIsCarriedByADragAndOpenedByAClick) {
  StartAt("clk_strangepaper", "rm_palacehall");
  const host::Vec2 slot = Object("inv_strangepaper").StagePosition();
  Play("move inv_strangepaper \n press \n move 500,650 \n move 600,500 \n move 700,420 \n wait 0.5");
  EXPECT_EQ(engine().pointer.Dragged(), "inv_strangepaper");
  EXPECT_NEAR(Object("inv_strangepaper").StagePosition().x, 700, 1) << "it is with the pointer";
  EXPECT_NEAR(Object("inv_strangepaper").StagePosition().y, 400, 10);
  EXPECT_EQ(cmn().interface.GetCurrentInv(), "");
  Play("move gzz_palacehall_fireplace \n release \n wait 2");
  EXPECT_EQ(Object("inv_strangepaper").StagePosition(), slot);
  EXPECT_EQ(cmn().interface.GetCurrentInv(), "");

  for (const char* click : {"click", "tap"}) {
    SCOPED_TRACE(click);
    Play(std::string(click) + " inv_strangepaper \n wait 1.5");
    EXPECT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_strangepaper");
    EXPECT_EQ(engine().pointer.Dragged(), "");
    Play("click spr_int_deploy_inv_close \n wait 1.5");
  }
}

// The task note called up in a close-up keeps clear of what the close-up shows, not of the hall's ways beneath it.
TEST_F(PalaceHallTest, TheTaskNoteInACloseUpLeavesItsPictureInView) {
  StartAt("use_guardsmanfigurine", "rm_palacehall");
  cmn().interface.KeyTaskAdd("lvl1_1_after_intro");
  Play(R"(wait 1
          click obj_int_dialog_task
          expect obj_int_dialog_task.alpha 0
          click gzz_palacehall_royalportrait
          wait 1.5
          click obj_int_button_task
          expect obj_int_dialog_task.alpha 1)");
  EXPECT_FALSE(Object("anm_royalportrait_picture").Intersects("obj_int_dialog_task"));
}

}  // namespace
}  // namespace casebook
