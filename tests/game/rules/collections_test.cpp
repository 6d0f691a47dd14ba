// Achievements, collectibles and morphing objects, with their toast and tabs.
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/achievements.h"
#include "game/rules/collectibles.h"
#include "game/rules/morphs.h"
#include "game/rules/progress.h"
#include "game/rules/stopwatches.h"
#include "host/display.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public GameTest {
 protected:
  // Keys come in the order of the ACHIEVEMENTS table, not in the order of earning, and the
  // ElementsAre lists below rely on that.
  std::vector<std::string> Earned() {
    std::vector<std::string> keys;
    for (const Achievement& achievement : ACHIEVEMENTS) {
      if (ox_global().achievements[achievement.key].done) keys.emplace_back(achievement.key);
    }
    return keys;
  }

  // Writes the time and the hint flag into the record first, then starts and wins at once, so a
  // scene of ten minutes costs the test no waiting.
  void WinScene(double time, bool hinted = false) {
    cmn().progress.Record("win_attic").time_passing = time;
    cmn().progress.Record("win_attic").hint_clk = hinted;
    cmn().stopwatches.PassingHoStart("ho_attic");
    cmn().stopwatches.PassingHoWin("ho_attic");
  }

  // The same shortcut for a minigame, where the flag that matters is the skip and not the hint.
  void WinMinigame(double time, bool skipped = false) {
    cmn().progress.Record("win_safe").time_passing = time;
    cmn().progress.Record("win_safe").skip_clk = skipped;
    cmn().stopwatches.PassingMgStart("safe");
    cmn().stopwatches.PassingMgWin("safe");
  }

  // Each pause comes before its find, so the first one runs from the start of the scene and the
  // others from the find before.
  void FindAfter(const std::vector<double>& pauses) {
    for (const double pause : pauses) {
      Wait(pause);
      cmn().stopwatches.PassingHoCheck("ho_attic");
    }
  }
};

TEST_F(AchievementsTest, AQuickSceneIsRewardedAndSaved) {
  AddRoom("rm_props", "", R"(<picture name="spr_attic_win" emoji="🏆" size="90 90"/>)");
  Start();
  Room("ho_attic").hooks.open = [this] { cmn().stopwatches.PassingHoStart(); };
  Room("ho_attic").hooks.ho_complete = [this] { cmn().stopwatches.PassingHoWin(); };
  Play(R"(click gho_hall_attic
          click spr_attic_hat
          click spr_attic_cup
          expect obj_int_achievements_root.visible 1
          click obj_int_dialog_ho_button
          expect room rm_hall
          kill
          expect room rm_menu)");
  // The kill has thrown the running game away, so what is read here was saved when the scene was
  // won.
  EXPECT_THAT(Earned(), ElementsAre("ho_one_min"));
  EXPECT_EQ(ox_global().achievements.count.win_ho, 1);
}

// Both bounds are exclusive: 59.9 seconds earns the quick award and 60 does not, 600 earns nothing
// and 600.1 earns the slow one.
TEST_F(AchievementsTest, TheBoundsOfASceneAreExact) {
  Start();
  const std::pair<double, std::vector<std::string>> cases[] = {
      {59.9, {"ho_one_min"}}, {60, {}}, {600, {}}, {600.1, {"ho_ten_min"}}};
  for (const auto& [time, earned] : cases) {
    // Clears the counters along with the awards, so that no case builds on the wins of the one
    // before.
    ox_global().achievements = {};
    WinScene(time);
    EXPECT_EQ(Earned(), earned) << time;
  }
}

TEST_F(AchievementsTest, ASlowSceneBreaksTheStreakAndAHintDoesNot) {
  Start();
  // 170 and 180 make two, 181 breaks the run, and 170 and 180 make two again. The slow minigame
  // after them leaves the run alone, so the 175 below is the third in a row.
  for (const double time : {170, 180, 181, 170, 180}) WinScene(time, /*hinted=*/true);
  WinMinigame(500);
  EXPECT_THAT(Earned(), IsEmpty());
  WinScene(175, /*hinted=*/true);
  EXPECT_THAT(Earned(), ElementsAre("ho_three_1"));
  // 200 seconds is too slow for the streak, but these are the first three wins without a hint,
  // which is what the other award asks for. The streak's award, once earned, stays.
  for (int i = 0; i < 3; ++i) WinScene(200);
  EXPECT_THAT(Earned(), ElementsAre("not_skip_ho_1", "ho_three_1"));
}

TEST_F(AchievementsTest, ASkippedMinigameCountsForNothing) {
  options.platform = "android";
  Start();
  // Empties the record of bridge calls made during the launch, so that the check below sees the
  // two analytics lines alone.
  Take(Kind::Bridge);
  cmn().port.skip_mg = true;
  WinMinigame(5, /*skipped=*/true);
  WinMinigame(60.1);
  EXPECT_THAT(Take(Kind::Bridge), ElementsAre("analytics 15 safe yes", "analytics 15 safe no"));
  // This is the second win without a skip. The third, at exactly 60 seconds, brings both awards:
  // had the skipped win counted, the first would have come here, and the quick one already at 5
  // seconds.
  WinMinigame(60.1);
  EXPECT_THAT(Earned(), IsEmpty());
  WinMinigame(60);
  EXPECT_THAT(Earned(), ElementsAre("not_skip_mg_1", "mg_one_min"));
}

TEST_F(AchievementsTest, ARushOfFindsIsTimedFromItsFirstFind) {
  Start();
  cmn().stopwatches.PassingHoStart("ho_attic");
  // The finds fall about 2.5, 3, 3.5, 8.5, 10.5 and 12 seconds into the scene, and none of them
  // completes a rush. The next, at about 13, does.
  FindAfter({2.5, 0.5, 0.5, 5, 2, 1.5});
  EXPECT_THAT(Earned(), IsEmpty());
  FindAfter({1});
  EXPECT_THAT(Earned(), ElementsAre("ho_three_obj_three"));
}

TEST_F(AchievementsTest, PlayTimeAddsUpAcrossVisitsAndLoads) {
  Start();
  for (int visit = 0; visit < 3; ++visit) {
    // The last visit follows a restart, so the sum must come back from the save. Three visits of 4
    // seconds give 12; the 3 seconds after each stop are not counted.
    if (visit == 2) Restart();
    cmn().stopwatches.PassingMgStart("safe");
    Wait(4);
    cmn().stopwatches.PassingMgStop("safe");
    Wait(3);
  }
  EXPECT_NEAR(cmn().progress.Record("win_safe").time_passing, 12, 0.01);
}

TEST_F(AchievementsTest, TheStandardEditionOnlyCountsScenes) {
  options.edition = host::Edition::Standard;
  Start();
  for (int i = 0; i < 3; ++i) {
    // One second would be quick enough for the timed awards and the streak, so only the edition
    // can be what keeps them at nothing.
    WinScene(1);
    WinMinigame(1);
  }
  const AchievementCounters& count = ox_global().achievements.count;
  EXPECT_THAT(Earned(), IsEmpty());
  EXPECT_THAT((std::vector{count.win_ho, count.win_mg, count.ho_3}), ElementsAre(3, 0, 0));
}

TEST_F(AchievementsTest, TheToastWaitsForThePointerAndLeadsToItsRoom) {
  Start();
  for (const Achievement& achievement : ACHIEVEMENTS) cmn().achievements.CheckGiveCustomAchiev(achievement.key);
  // Resting on the toast holds it in place for the whole 10 seconds. Once the pointer leaves, it
  // still stands after 1.4 seconds and is gone a second later.
  Play(R"(
    now expect txt_int_achievements_achiev_name.text Secret Keeper
    wait 2
    move obj_int_achievements_button
    wait 10
    now expect obj_int_achievements.x 202
    move 600,400
    wait 1.4
    now expect obj_int_achievements.x 202
    wait 1
    now expect obj_int_achievements_root.visible 0
    now expect txt_int_achievements_achiev_name.exists 0)");

  cmn().achievements.CheckGiveCustomAchiev("mg_one_min");
  EXPECT_FALSE(Object("obj_int_achievements_root").Visible()) << "each is announced once";
  Play("click gzz_hall_desk \n wait 1");
  // Giving the award a second time shows nothing, so the toast is called up directly. Following it
  // must also close the close-up of the desk, which would otherwise stand over the new room.
  cmn().interface.ShowAchievements("mg_one_min");
  Play("click obj_int_achievements_button \n expect room rm_achievements \n expect zz_desk.shown 0");
  Restart();
  EXPECT_EQ(Earned().size(), ACHIEVEMENTS.size());
}

// Builds a garden with one collectible, one morphing object and one piece, wired the way a room of
// the game would be: a press reports the find, and the event that follows deletes the object.
class CollectiblesTest : public GameTest {
 protected:
  CollectiblesTest() {
    AddRoom("rm_garden", R"(
      <group name="obj_garden_collect" at="300 400">
        <group name="obj_garden_replace_item"/>
        <group name="obj_garden_collect_item"><picture name="spr_garden_collect_item" emoji="🃏" size="50 50"/></group>
      </group>
      <group name="obj_garden_morph" at="400 400">
        <group name="obj_garden_replace_morph_item"/>
        <group name="obj_garden_collect_morph_item">
          <picture name="spr_garden_collect_morph_item" emoji="🦋" size="50 50"/>
        </group>
      </group>
      <picture name="spr_garden_piece" at="500 400" emoji="🧩" size="50 50"/>)");
    AddEvents({COLLECTIBLES.Event(2), MORPHS.Event(3)});
    plan.start_room = "rm_garden";
    OnInit([](Hub& cmn) {
      // The subscriber keeps the bare pointer to the object's name, which is sound only because
      // each call below passes a string literal.
      const auto remove_on = [&cmn](const std::string& event, const char* object) {
        cmn.events.AddSubscriber(
            event, [&cmn, object] { cmn.scene[object].Delete(); }, "rm_garden");
      };
      remove_on(COLLECTIBLES.Event(2), "obj_garden_collect");
      remove_on(COLLECTIBLES2.Event(1), "spr_garden_piece");
      remove_on(MORPHS.Event(3), "obj_garden_morph");
      // A collectible is taken by its number, a morphing object by the name of its event.
      cmn.scene["spr_garden_collect_item"].OnPress([&cmn] { cmn.collectibles.GetCollectItem(2); });
      cmn.scene["spr_garden_collect_morph_item"].OnPress([&cmn] { cmn.morphs.GetMorphItem(MORPHS.Event(3)); });
    });
    AfterLoad([](Hub& cmn) {
      cmn.collectibles.CollectItemMorphing();
      cmn.morphs.MorphItemMorphing();
      cmn.collectibles.CollectiblesLoad();
      cmn.collectibles.Collectibles2Load();
      cmn.morphs.MorphLoad();
    });
  }

  // The collectible need only be out of sight, while the other two must no longer exist.
  void ExpectEverythingGone() {
    Play(R"(
      expect not obj_garden_collect.shown 1
      expect obj_garden_morph.exists 0
      expect spr_garden_piece.exists 0)");
  }
};

TEST_F(CollectiblesTest, AnItemKeepsChangingPlacesWithItsReplacement) {
  Start();
  // One pass follows a full exchange: the replacement is still solid after 2.9 seconds, the item
  // has taken over a second later and holds for 2.8 more. Three passes show that it goes on
  // repeating.
  for (int turn = 0; turn < 3; ++turn) {
    Play(R"(
      expect obj_garden_collect_item.alpha 0
      wait 2.9
      now expect obj_garden_replace_item.alpha 1
      wait 1
      now expect obj_garden_collect_item.alpha 1
      wait 2.8
      now expect obj_garden_replace_item.alpha 0)");
  }
}

TEST_F(CollectiblesTest, FindsAreCountedAndOutlastAResetOfTheStory) {
  Start();
  // The item is pressed while it is faded out, and the press must bring it to full view at once.
  // The tab stays aside at 1060 while the counters are out and returns to 1015 after them.
  Play(R"(
    expect obj_garden_collect_item.alpha 0
    click spr_garden_collect_item
    now expect obj_garden_collect_item.alpha 1
    click spr_garden_collect_morph_item
    now expect done get_collect_morph_item_3
    expect done get_collect_item_2
    expect obj_int_button_collectibles.x 859
    expect obj_int_button_morph.x 643
    now expect txt_int_button_collectibles_button_count.text 1/14
    now expect txt_int_button_morph_count.text 1/29
    now expect obj_int_button_all_collectibles.x 1060
    expect obj_int_button_all_collectibles.x 1015
    expect obj_int_button_morph.shown 0
    now expect state achievements.count.get_morph_collect 1)");
  cmn().collectibles.GetCollect2Done(COLLECTIBLES2.Event(1));

  // Replaces only the progress of the standard story. The finds are kept outside it, so the next
  // launch has to mark their events again and clear the garden.
  ox_global().progress[ProgressType::Std] = ProgressStore::Fresh(ProgressType::Std);
  Restart();
  ExpectEverythingGone();
  Play("now expect done get_collect_item_2 \n now expect done get_collect_morph_item_3");
}

// A find is written down at the press, and a collectible's event marked only as its effect ends: a game closed in
// between has them agree at the launch, as a story begun afresh does above.
TEST_F(CollectiblesTest, AFindClosedDuringItsEffectIsTakenAfterTheLaunch) {
  Start();
  Play("click spr_garden_collect_item \n now wait 0.1 \n click spr_garden_collect_morph_item \n now wait 0.1");
  Restart();
  Play(R"(now expect done get_collect_item_2
          now expect state collectibles.item.get_collect_item_2.done true
          now expect done get_collect_morph_item_3
          now expect state morph.event.get_collect_morph_item_3.done true
          expect obj_garden_collect.exists 0
          expect obj_garden_morph.exists 0)");
}

// The tab peeks in where the counters slide in, so it stays aside until the last of them has gone.
TEST_F(CollectiblesTest, TheTabStaysAsideWhileAnyCounterIsOut) {
  Start();
  // The morph counter comes out first and leaves first. At that point the collectible's counter is
  // still out, so the tab must not have moved from 1060 yet.
  Play(R"(
    click spr_garden_collect_morph_item
    wait 1.5
    click spr_garden_collect_item
    expect obj_int_button_morph.shown 0
    now expect obj_int_button_collectibles.shown 1
    wait 0.3
    now expect obj_int_button_all_collectibles_root.shown 0
    now expect obj_int_button_all_collectibles.x 1060
    expect obj_int_button_collectibles.shown 0
    expect obj_int_button_all_collectibles.x 1015
    now expect obj_int_button_all_collectibles_root.shown 1)");
}

TEST_F(CollectiblesTest, TheTutorialExplainsEachFirstFindAndNoLongerSuggestsIt) {
  const auto page = [](int number) { return "tutorial_page_" + std::to_string(number); };
  profile.MakeTutorial(ProgressType::Std);
  profile.Current().events["see_tutorial"].start = true;
  for (const int number : {12, 13, 18, 19, 20, 22, 23, 25, 26}) {
    profile.FindTutorial(ProgressType::Std)->pages[page(number)].position = {512, 420};
  }
  Start();
  // Closes each page after checking it, so that the next find can bring up its own.
  const auto expect_page = [&](int number) {
    Play("expect txt_int_tutorial.text_id str_" + page(number) + "\n click obj_int_tutorial_buttons_left \n wait 1");
  };
  Play("click spr_garden_collect_item");
  expect_page(20);
  Play("click spr_garden_collect_morph_item");
  expect_page(26);
  cmn().collectibles.GetCollect2Done(COLLECTIBLES2.Event(1));
  expect_page(23);
  cmn().achievements.CheckGiveCustomAchiev("ho_one_min");
  expect_page(18);
  Play("click obj_int_button_map_button");
  expect_page(13);
  // Only five of the nine pages were opened above. Pages 12, 19, 22 and 25 never appeared, yet
  // they must count as shown, since the player has already done what they would suggest.
  for (const auto& [name, state] : ox_global().FindTutorial(ProgressType::Std)->pages) EXPECT_TRUE(state.shown) << name;
}

TEST_F(CollectiblesTest, PiecesTakeTurnsOnTheirCounter) {
  Start();
  cmn().collectibles.GetCollect2Done(COLLECTIBLES2.Event(1));
  Wait(1);
  cmn().collectibles.GetCollect2Done(COLLECTIBLES2.Event(7));
  // The second piece comes a second after the first and has to wait for its turn: the counter
  // still reads 1 about 4.7 seconds after the first find, and 2 shortly after that.
  Play(R"(
    wait 3.7
    now expect txt_int_button_collectibles2_button_count.text 1/20
    wait 0.2
    now expect txt_int_button_collectibles2_button_count.text 2/20
    click obj_int_button_collectibles2_button
    expect room rm_collectibles2)");
}

TEST_F(CollectiblesTest, TheGroupOpensAndClosesAsOne) {
  Start();
  // Open and closed places differ by 351 for the whole group: the tab goes between 1015 and 664,
  // the collectibles between 1210 and 859, the morphs between 994 and 643. The pointer resting on
  // the panel keeps it open, and a find made meanwhile only updates the count.
  Play(R"(
    click obj_int_button_all_collectibles_button
    wait 1
    move obj_int_button_all_collectibles_panel
    wait 10
    now expect obj_int_button_all_collectibles.x 664
    click spr_garden_collect_item
    now expect txt_int_button_collectibles_button_count.text 1/14
    now expect obj_int_button_all_collectibles.x 664
    wait 3.7
    now expect obj_int_button_collectibles.x 1210
    now expect obj_int_button_morph.x 994
    now expect obj_int_button_all_collectibles.x 1015)");
  // Two sounds in all, although several buttons moved out and back: the group sounds as one.
  EXPECT_THAT(Take(Kind::Sound), Contains("assets/audio/aud_clk_morphing2").Times(2));

  engine().display.SetWindowSize(1280, 768);
  // In the wider window the root shifts by 128, while the part named other keeps its place at
  // stage x 0. Following a button to its room also has to close the group, so the morphs are back
  // at 994.
  Play(R"(
    now expect obj_int_button_morph_root.x 128
    now expect obj_int_button_morph_other.stage_x 0
    click obj_int_button_all_collectibles_button
    click obj_int_button_collectibles_button
    wait 0.7
    now expect obj_int_button_morph.x 994
    expect room rm_collectibles)");
}

TEST_F(CollectiblesTest, TheStandardEditionHasNone) {
  options.edition = host::Edition::Standard;
  Start();
  // Nothing has been found in this test, so it is the edition alone that empties the garden.
  ExpectEverythingGone();
  Play("now expect not done get_collect_morph_item_3 \n now expect int_button_all_collectibles.exists 0");
}

}  // namespace
}  // namespace casebook
