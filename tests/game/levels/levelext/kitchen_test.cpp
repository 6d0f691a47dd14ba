// The kitchen, stretch by stretch as the walkthrough plays it between the garden, the gears and the attic, and what
// its rows do out of that order.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/kit/steps.h"
#include "game/levels/heads_up.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

constexpr auto KITCHEN = "rm_kitchen_ext";

class KitchenExtTest : public LevelExtTest {
 protected:
  Scenery Kitchen() {
    return {.roots = {KITCHEN, "zz_kitchentable_ext", "zz_skeleton_ext", "zz_skeleton_ext_2", "zz_witheredflowers_ext",
                      "zz_stove_ext"},
            .blinking = {"obj_kitchen_ext_morph"}};
  }
  // From wherever the stretch has left the player, or once there after a relaunch.
  void IntoTheKitchen() {
    Play("wait 1");
    if (cmn().room.GetCurrentRoom() == "rm_garden_ext") Play("click grm_garden_ext_kitchen_ext");
    if (cmn().room.GetCurrentRoom() != KITCHEN) Goto(KITCHEN);
    Play("expect room rm_kitchen_ext \n wait 2");
  }
};

// Each stretch from the save that the chapter's order leads to, with what the attic would have given, in both
// editions; each time a relaunch shows the kitchen as play left it.
TEST_F(KitchenExtTest, TheStretchesPlayAndTheKitchenComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first, handed, before;
  };
  // The puzzle piece on the table, which the walkthrough takes as it first finds the table open.
  const std::string piece =
      "click gzz_kitchen_ext_kitchentable_ext \n click spr_kitchentable_ext_collect2_item_18 \n wait 1 \n"
      "click obj_int_frame_subroom_button_zz_kitchentable_ext \n wait 1";
  for (const host::Edition edition : {host::Edition::Collectors, host::Edition::Standard}) {
    for (const auto& [stretch, first, handed, before] :
         std::vector<Case>{{"kitchen_arrival", "opn_kitchen_ext", "", ""},
                           {"kitchen_lamp", "use_handkerchief_ext", "", ""},
                           {"kitchen_spade", "use_monogram_lvl4_ext", "", ""},
                           {"kitchen_chains", "use_herbicide_lvl4_ext", "", ""},
                           {"kitchen_claxon", "use_ladle_ext", "inv_ladle_ext", ""},
                           {"kitchen_wrench", "use_saltcellaramulet_ext", "inv_saltcellaramulet_ext", piece}}) {
      SCOPED_TRACE(stretch);
      SCOPED_TRACE(edition == host::Edition::Standard ? "standard" : "collector's");
      profile = {};
      options.edition = edition;
      StartAt(first, KITCHEN);
      Play("wait 1");
      if (!handed.empty()) Hand(handed);
      if (!before.empty() && edition == host::Edition::Collectors) Play(before);
      PlayStretch(stretch);
      ExpectTheSameAfterARelaunch(Kitchen(), [this] { IntoTheKitchen(); });
    }
  }
}

// A game left while the ladder comes down keeps the ladder unseen: the next opening of the kitchen lets it down again,
// and only its end takes the player up into the attic.
TEST_F(KitchenExtTest, ALadderCutShortComesDownAgainAtTheNextOpening) {
  StartAt("see_kitchen_open_ladder", KITCHEN);
  Play("wait 0.6");
  EXPECT_EQ(cmn().room.GetCurrentRoom(), KITCHEN);
  EXPECT_FALSE(IsDone(cmn(), "see_kitchen_open_ladder"));
  Restart();
  Play("expect room rm_kitchen_ext \n expect done see_kitchen_open_ladder \n expect room rm_attic_ext");
  Goto(KITCHEN);
  Play("wait 3");
  EXPECT_EQ(cmn().room.GetCurrentRoom(), KITCHEN);
  EXPECT_TRUE(Object("grm_kitchen_ext_attic_ext").Input());
  EXPECT_FALSE(Object("gmg_kitchen_ext_chains_lvl4_ext").Exists());
}

// The stove's pot is out of the tongs' reach: they are answered, and stay in the bar, and the ladle's place stays. The
// handkerchief's place answers nothing. The stove hums one way before the handkerchief and another after it.
TEST_F(KitchenExtTest, TheStoveAnswersTheTongsAndChangesItsSoundWithTheHandkerchief) {
  StartAt("use_handkerchief_ext", KITCHEN);
  Hand("inv_tongs_lvl4_ext");
  Take(Kind::Sound);
  Play("wait 1 \n click gzz_kitchen_ext_stove_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::EndsWith("levelext/env/aud_zz_stove_ext_env")));
  Take(Kind::Narration);
  Play("click obj_stove_ext_use_handkerchief_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::IsEmpty());
  Play("use inv_tongs_lvl4_ext obj_stove_ext_use_ladle_ext \n wait 1 \n expect has inv_tongs_lvl4_ext");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains(testing::HasSubstr("bbt_stove_ext_use_ladle_ext_wrong")));
  EXPECT_TRUE(Object("obj_stove_ext_use_ladle_ext").Exists());

  Play("use inv_handkerchief_ext obj_stove_ext_use_handkerchief_ext \n expect done get_lamp_lvl4_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::EndsWith("levelext/env/aud_zz_stove_ext_env_2")));
  Play("click obj_int_frame_subroom_button_zz_stove_ext \n wait 1 \n click gzz_kitchen_ext_stove_ext \n wait 1");
  const std::vector<std::string> sounds = Take(Kind::Sound);
  EXPECT_THAT(sounds, testing::Contains(testing::EndsWith("levelext/env/aud_zz_stove_ext_env_2")));
  EXPECT_THAT(sounds, testing::Not(testing::Contains(testing::EndsWith("levelext/env/aud_zz_stove_ext_env"))));
}

// The photo lies in the bag until the medallion opens it: closing the table before that leaves it there, unseen and
// out of reach; afterwards, closing the table over the enlarged photo puts it back, small and to be clicked again.
TEST_F(KitchenExtTest, ClosingTheTablePutsThePhotoBackOnlyOnceItIsOutOfTheBag) {
  StartAt("use_studentsmedallion_ext", KITCHEN);
  Play("wait 1 \n click gzz_kitchen_ext_kitchentable_ext \n wait 1");
  cmn().subroom.CloseSubRoom();
  Play("wait 1");
  EXPECT_FALSE(Object("spr_kitchentable_ext_foto").Visible());
  EXPECT_FALSE(Object("spr_kitchentable_ext_foto").Input());

  Play("use inv_studentsmedallion_ext gzz_kitchen_ext_kitchentable_ext \n wait 1");
  Play(
      "use inv_studentsmedallion_ext obj_kitchentable_ext_use_studentsmedallion_ext \n expect done "
      "use_studentsmedallion_ext \n wait 0.5 \n click spr_kitchentable_ext_foto \n wait 1");
  EXPECT_EQ(Object("spr_kitchentable_ext_foto_big").Alpha(), 1);
  cmn().subroom.CloseSubRoom();
  Play("wait 1");
  EXPECT_EQ(Object("spr_kitchentable_ext_foto_big").Alpha(), 0);
  EXPECT_FALSE(Object("spr_kitchentable_ext_foto_big").Input());
  EXPECT_TRUE(Object("spr_kitchentable_ext_foto").Visible());
  EXPECT_EQ(Object("spr_kitchentable_ext_foto").Alpha(), 1);
  EXPECT_TRUE(Object("spr_kitchentable_ext_foto").Input());
}

// The chest inside the skeleton opens without a frame, at its fixed place with its close button beside it, whether
// its gate is pressed or the notes are dropped on it; the notes then open it on the claxon.
TEST_F(KitchenExtTest, TheNotesOpenTheSkeletonsChestFrameless) {
  StartAt("use_musicalnote_ext", KITCHEN);
  Hand("inv_musicalnote_ext");
  const auto close_button = [this] { return Object("obj_int_frame_subroom_button_zz_skeleton_ext_2").StagePosition(); };
  Play(R"(click gzz_kitchen_ext_skeleton_ext
          click gzz_skeleton_ext_skeleton_ext_2
          expect obj_int_lock.input false)");
  for (int way = 0; way < 2; ++way) {
    if (way == 1) {
      Play(R"(click obj_int_frame_subroom_button_zz_skeleton_ext_2
              expect obj_int_lock.input false
              use inv_musicalnote_ext gzz_skeleton_ext_skeleton_ext_2
              expect obj_int_lock.input false)");
    }
    EXPECT_NEAR(close_button().x, 800 + 182, 1) << way;
    EXPECT_NEAR(close_button().y, 280 - 164, 1) << way;
  }
  Play(R"(use inv_musicalnote_ext obj_skeleton_ext_use_musicalnote_ext
          expect done use_musicalnote_ext
          click spr_skeleton_ext_claxon_ext
          expect has inv_claxon_ext)");
}

// At every step of the kitchen, from a save that the chapter's order leads to, the hint button leads to that step,
// and what it shows is there: the thing to take or the place to use, the item in the bar, and the gates of the
// close-ups around it. Only the attic's gifts are handed over.
TEST_F(KitchenExtTest, TheHintLeadsToWhatIsThereAtEveryStep) {
  const int steps = ExpectTheHintToLeadToEachStepOf(
      {KITCHEN}, {{"use_ladle_ext", "inv_ladle_ext"}, {"use_saltcellaramulet_ext", "inv_saltcellaramulet_ext"}});
  EXPECT_EQ(steps, 24);  // The kitchen's rows in the order.
}

using GardenAndKitchenTest = HeadsUpCheck<LevelExtTest>;

// The heads-up display leaves free whatever the garden, the kitchen and their close-ups ask the player to press, as
// each first stands, and once the garden's chain has reached the kitchen.
TEST_F(GardenAndKitchenTest, TheHeadsUpDisplayLeavesFreeWhatTheyAskFor) {
  ExpectNothingUnderTheDisplayAt(
      {{"rm_garden_ext", "see_garden_ext_anm_1", {"swing_ext", "window_lvl4_ext", "strangebush_ext", "sandbox_ext"}},
       {"rm_garden_ext", "use_flatkey_ext", {"swing_ext", "strangebush_ext", "sandbox_ext"}},
       {KITCHEN, "see_kitchen_ext_anm_1", {"kitchentable_ext", "skeleton_ext", "witheredflowers_ext", "stove_ext"}},
       {KITCHEN, "use_musicalnote_ext", {"kitchentable_ext", "skeleton_ext", "witheredflowers_ext"}}},
      [this](const HeadsUpPlace& place) { StartAt(place.first_event, place.room); });
}

}  // namespace
}  // namespace casebook
