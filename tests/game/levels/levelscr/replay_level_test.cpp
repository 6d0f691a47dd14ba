// The replay level: each copy is entered from the extras and left back to them, afresh at every visit, and nothing
// of the stories changes.
#include <filesystem>
#include <string>

#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/levels/levels.h"
#include "game/levels/levelscr/mod_levelscr.h"
#include "game/levels/levelscr/replay_test.h"
#include "host/texts.h"
#include "host/value.h"
#include "playtest/script.h"

namespace casebook {
namespace {

// The field at which two states part, as a path ("progress.std.win_cryptex.done"); empty when they are the same.
std::string FirstDifference(const host::Value& before, const host::Value& after, const std::string& path = "state") {
  // Fields are compared depth first and the first one that differs gives its whole path. The path
  // starts as "state" and only grows, so an empty result can only mean that the two are equal.
  // Where either side is not a record, the two are compared whole.
  const host::Value::Record* fields = before.AsRecord();
  if (!fields || !after.AsRecord()) return before == after ? "" : path;
  for (const auto& [key, value] : *fields) {
    const host::Value* now = after.Find(key);
    if (!now) return path + "." + key;
    if (std::string below = FirstDifference(value, *now, path + "." + key); !below.empty()) return below;
  }
  // Each key of the earlier state has been found in the later one by now, so a different size
  // means that the later one has gained a key. The path then names the record that gained it, not
  // the key: {a} against {a, b} gives "state".
  return after.AsRecord()->size() == fields->size() ? "" : path;
}

class ReplayLevelTest : public ReplayTest {
 protected:
  // All that the saved state holds but the replay's own progress and what the narration has said.
  host::Value Stories() { return Stories(ox_global()); }
  // The state is taken by value, so blanking the replay's parts here leaves the running game's
  // state as it is. The current progress is put back to Std because a visit to a copy leaves it at
  // Scr, which would otherwise count as a change to the stories.
  static host::Value Stories(SavedState state) {
    state.progress[ProgressType::Scr] = {};
    state.currentprogress = ProgressType::Std;
    state.bbt.clear();
    state.wrongapply.clear();
    return state.Save();
  }
};

// One run of the game visits the copies in turn: each pass ends in the extras, where the next one
// begins.
TEST_F(ReplayLevelTest, EachCopyOpensFromTheExtrasAndTheMenuButtonLeadsBack) {
  StartTheMenu();
  for (const levelscr::Copy& copy : levelscr::Copies()) {
    const std::string& name = copy.row.name;
    SCOPED_TRACE(name);
    // Replay takes the story's module, so the copy's ending is cut off: mg_cryptex_scr is entered
    // as mg_cryptex.
    Replay(name.substr(0, name.size() - std::string("_scr").size()));
    Play("expect room " + name + " \n wait 1");
    EXPECT_TRUE(Record("win_" + GetObjectName(name)).start);
    EXPECT_FALSE(Object("int_button_skip").Visible());
    EXPECT_FALSE(Object("int_inventory").Visible());
    EXPECT_FALSE(Object("int_button_hint").Exists());
    for (const InterfaceWidget absent : {InterfaceWidget::BtnHint, InterfaceWidget::BtnMap, InterfaceWidget::Slider}) {
      EXPECT_FALSE(cmn().interface.HasWidget(absent));
    }
    // Only minigames show the info and reset buttons; a hidden object scene must show neither.
    EXPECT_EQ(Object("obj_int_button_info_impl_root").Visible(), copy.minigame);
    EXPECT_EQ(Object("obj_int_button_reset_impl_root").Visible(), copy.minigame);

    Play("expect obj_int_lock.input false \n click obj_int_button_menu \n expect room rm_extra");
    EXPECT_FALSE(Record("win_" + GetObjectName(name)).done);
    EXPECT_EQ(ox_global().currentprogress, ProgressType::Scr);
  }
  // The profile began without any story events, so one found here would have been written by a
  // copy into a story's progress.
  EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
  EXPECT_TRUE(ox_global().progress[ProgressType::Ext].events.empty());
}

TEST_F(ReplayLevelTest, AWonReplayChangesNothingOfTheStories) {
  // A story win and an achievement are put in before the start, so that the comparison at the end
  // has something a replay could overwrite.
  profile.progress[ProgressType::Std].events["win_trapdeactivation"].done = true;
  profile.achievements["not_skip_mg_2"].show = true;
  StartTheMenu();
  // Taken once the menu is up, so that whatever starting the game changes is on both sides of the
  // comparison.
  const host::Value stories = Stories();

  Replay("mg_trapdeactivation");
  for (const int piston : {5, 8, 10, 14, 9, 13, 19}) {
    Play("click obj_trapdeactivation_scr_zone_" + std::to_string(piston));
  }
  Play("expect room rm_extra");
  EXPECT_TRUE(Record("win_trapdeactivation_scr").done);
  Replay("ho_royalstash");
  // The order matters, since a thing further along the strip takes no input until earlier ones are
  // found: after the bird and the crown alone, the pearl still has none.
  for (const char* thing : {"bird", "crown", "cup", "braslet", "heart", "mirror", "moon", "music_key", "chain", "pearl",
                            "amulet", "stone", "sun", "animal", "sword", "vase"}) {
    Play(std::string("click spr_royalstash_scr_") + thing);
  }
  // A won hidden object scene returns to the extras through its dialog's button, while the
  // minigame above goes back without a click.
  Play("click obj_int_dialog_ho_button \n expect room rm_extra");
  EXPECT_TRUE(Record("win_royalstash_scr").done);
  EXPECT_EQ(Stories(), stories);
}

TEST_F(ReplayLevelTest, AReplayLeftHalfWayIsPlayedAgainFromItsBeginning) {
  StartTheMenu();
  const std::string stem = "_blackislandmysteries_scr_";
  Replay("ho_blackislandmysteries");
  Play("drag spr" + stem + "tweezers obj" + stem + "use_tweezers \n click obj" + stem + "clk_plus");
  Play("expect obj_int_lock.input false \n click spr" + stem + "pendant \n expect obj_int_lock.input false");
  Play("drag spr" + stem + "pippete obj" + stem + "use_pippete \n click spr" + stem + "password");
  Play("click obj" + stem + "clk_x \n expect obj_int_lock.input false");
  Play("expect state progress.scr.win_blackislandmysteries_scr.count_plus 2");
  Play("expect state progress.scr.win_blackislandmysteries_scr.count_pass 1");
  Play("click obj_int_button_menu \n expect room rm_extra");
  // Leaving keeps the half-played record as it was; it is entering the copy again that empties it.
  EXPECT_EQ(Record("win_blackislandmysteries_scr").found.size(), 2u);

  Replay("ho_blackislandmysteries");
  EXPECT_TRUE(Record("win_blackislandmysteries_scr").found.empty());
  // This counter starts at 1, not 0: the first visit brought it to 2, and a fresh one must show 1
  // again.
  Play("expect state progress.scr.win_blackislandmysteries_scr.count_plus 1");
  Play("expect state progress.scr.win_blackislandmysteries_scr.count_pass 0");
  // The scene has to be rebuilt along with the record: the tweezers used up before are back, and
  // the pendant can be picked again.
  EXPECT_TRUE(Object("spr" + stem + "tweezers").Exists());
  EXPECT_TRUE(Object("spr" + stem + "pendant").Input());
  EXPECT_EQ(Object("anm" + stem + "1t2").Alpha(), 1);
}

// All 28 copies, each won by the walkthrough's own moves in a profile that has won both stories, leave the stories,
// the achievements and the collectibles as they were.
TEST_F(ReplayLevelTest, TheWalkthroughsReplaysChangeNothingOfTheStories) {
  levels = Levels();
  // The profile has to be in the data directory before the launch. Its path is relative, so the
  // test must run from the directory that holds tests/.
  std::filesystem::copy("tests/walkthroughs/profiles/both_stories_won", options.data_dir,
                        std::filesystem::copy_options::recursive);
  Launch();
  const host::Value before = Stories(Stored());
  playtest::Script(player()).RunFile("tests/walkthroughs/replay.play");
  // Comparing through the path makes a failure name the one field that changed instead of printing
  // two whole states.
  EXPECT_EQ(FirstDifference(before, Stories(Stored())), "");
}

// A replay level entered with no copy named opens the first copy, which leads back to the extras as any other.
TEST_F(ReplayLevelTest, WithNoCopyNamedTheFirstOpens) {
  StartTheMenu();
  engine().Run([&] {
    ox_global().currentprogress = ProgressType::Scr;
    // The room kept in the replay's progress is what names the copy to open, so it is emptied and
    // the level entered directly, without Replay.
    ox_global().progress[ProgressType::Scr].common.currentroom.clear();
  });
  Enter("levelscr");
  Play("expect room mg_cryptex_scr \n expect obj_int_lock.input false \n click obj_int_button_menu");
  Play("expect room rm_extra");
}

// On a phone the back key leaves a replay as the menu button does.
TEST_F(ReplayLevelTest, TheBackKeyLeavesTheReplay) {
  options.platform = "android";
  StartTheMenu();
  Replay("ho_royalstash");
  // One thing is found first, so that the back key leaves a replay already under way.
  Play("expect obj_int_lock.input false \n click spr_royalstash_scr_bird \n back \n expect room rm_extra");
  EXPECT_FALSE(Record("win_royalstash_scr").done);
}

TEST_F(ReplayLevelTest, TheCopiesReadTheStorysLinesUnderTheirOwnIds) {
  StartTheMenu();
  Replay("ho_blackislandmysteries");
  const host::Texts& texts = cmn().engine.texts;
  // The copy's mark stands in different places: after the scene's name in a task's id, at the end
  // of a rule's, and as a closing _sc in the narration's.
  EXPECT_EQ(texts.Get("tsk_blackislandmysteries_scr_coin"), texts.Get("tsk_blackislandmysteries_coin"));
  EXPECT_EQ(texts.Get("str_boxes_rules_villainstash_scr"), texts.Get("str_boxes_rules_villainstash"));
  EXPECT_EQ(texts.Get("bbt_wrongapply_1_sc"), texts.Get("bbt_wrongapply_1"));
  Play("click spr_blackislandmysteries_scr_kitty");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_blackislandmysteries_scr_kitty_sc"));

  Replay("mg_cryptex");
  // The dialog must hold the copy's own id, while the text read under it is the same as the
  // story's.
  Play("expect obj_int_lock.input false \n click obj_int_button_info \n expect txt_int_dialog.text_id ifo_cryptex_scr");
  EXPECT_EQ(cmn().engine.texts.Get("ifo_cryptex_scr"), cmn().engine.texts.Get("ifo_cryptex"));
}

}  // namespace
}  // namespace casebook
