// The emblem and the briefcase, each in a small chapter of its own: the minigame and a plain parent room with the gate
// into it, and the reward as an item of the level.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/hub.h"
#include "game/framework/mod_room.h"
#include "game/levels/heads_up.h"
#include "game/levels/level3/modules.h"
#include "game/levels/minigame_test.h"
#include "game/puzzles/briefcase_lid.h"
#include "game/puzzles/emblem_links.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using puzzles::BriefcaseLid;
using puzzles::EmblemLinks;

class RingMinigameTest : public MinigameTest {
 protected:
  RingMinigameTest() : MinigameTest("level3") {}

  void Host(ModuleRow game, const std::string& parent, const std::string& pictures, const std::string& reward) {
    const std::string key = game.name.substr(3);
    game = AddGame(game, parent, pictures);
    AddBar(Items({reward}));
    Chapter chapter{.number = 3, .start_room = parent, .rooms = {plan.rooms.back(), game}};
    for (const std::string& event : {"win_" + key, "get_" + reward}) chapter.events.push_back({event});
    PlayAs(chapter);
    Start("level3");
    Enter();
  }

  void Press(const std::string& zone) { Play("click " + zone + " \n expect obj_int_lock.input false"); }
};

const std::string ENTRANCE_PICTURES =
    "<picture name='spr_entrancetoheadquarters_mg_1' emoji='🛡️'/><picture name='spr_entrancetoheadquarters_mg_3' "
    "emoji='🏵️' alpha='0'/><picture name='spr_entrancetoheadquarters_mg_wedge' emoji='📐'/>";

class EmblemTest : public RingMinigameTest {
 protected:
  EmblemTest() { Host(level3::EmblemGame(), "rm_entrancetoheadquarters", ENTRANCE_PICTURES, "wedge"); }
  EmblemLinks& Emblem() { return State<EmblemLinks>("win_mgemblem"); }
};

TEST_F(EmblemTest, ALinkSwapsItsPiecesAtThePressAndTheyTurnOverWithIt) {
  Play("click obj_mgemblem_zone_1");
  EXPECT_EQ(Emblem().At(1), 3);  // Saved at the press, while the link still turns.
  EXPECT_EQ(Emblem().At(2), 5);
  EXPECT_TRUE(Object("obj_int_lock").Input());
  EXPECT_EQ(Object("spr_mgemblem_puz_3").Parent(), "obj_mgemblem_zone_1");
  Play("expect obj_int_lock.input false");
  EXPECT_EQ(Object("spr_mgemblem_puz_3").Parent(), "obj_mgemblem_puzes");
  EXPECT_EQ(Object("spr_mgemblem_puz_3").Position(), (host::Vec2{191, 200}));
  EXPECT_NEAR(Object("spr_mgemblem_puz_3").Angle(), EmblemLinks::UPSIDE_DOWN, 1e-9);
  EXPECT_NEAR(Object("spr_mgemblem_puz_5").Angle(), 0, 1e-9);  // It was upside down, and is home on its side now.
  Restart();                                                   // Back in the emblem, where the game was last saved.
  Play("expect room mg_mgemblem");
  EXPECT_EQ(Object("spr_mgemblem_puz_3").Position(), (host::Vec2{191, 200}));
  Reset();
  EXPECT_EQ(Emblem().states, EmblemLinks{}.states);
  EXPECT_EQ(Object("spr_mgemblem_puz_5").Position(), (host::Vec2{191, 200}));
  EXPECT_FALSE(cmn().progress.Record("win_mgemblem").done);
}

TEST_F(EmblemTest, TheWalkthroughPlaysAndTheEntranceShowsTheEmblemWhole) {
  PlayStretch("mgemblem");
  EXPECT_FALSE(Object("gmg_entrancetoheadquarters_mgemblem").Exists());
  EXPECT_FALSE(Object("spr_entrancetoheadquarters_mg_1").Exists());
  EXPECT_FALSE(Object("spr_entrancetoheadquarters_mg_wedge").Exists());
  EXPECT_EQ(Object("spr_entrancetoheadquarters_mg_3").Alpha(), 1);
}

// The plaque that shows the emblem whole is held up close at a press and put back at the next; the win puts it away.
TEST_F(EmblemTest, ThePlaqueIsHeldUpCloseUntilTheNextPress) {
  Play("click spr_mgemblem_goal \n wait 1");
  EXPECT_EQ(Object("spr_mgemblem_goal_big").Alpha(), 1);
  Play("click spr_mgemblem_goal_big \n wait 1");
  EXPECT_FALSE(Object("spr_mgemblem_goal_big").Visible());
  Play("click spr_mgemblem_goal \n wait 1");
  Skip();
  Play("expect done win_mgemblem");
  EXPECT_EQ(Object("spr_mgemblem_goal_big").Alpha(), 0);
  EXPECT_FALSE(Object("spr_mgemblem_goal_big").Input());
}

// Skipped, it looks as it does when won by play: the whole emblem round the open cap, not its empty frame.
TEST_F(EmblemTest, AWonEmblemLeftWithoutItsWedgeOpensOnItAgainAfterALoad) {
  Skip();
  Play("expect done win_mgemblem \n expect obj_int_lock.input false");
  EXPECT_EQ(Object("spr_mgemblem_solved").Alpha(), 1);
  EXPECT_FALSE(Object("obj_mgemblem_puzes").Exists());
  EXPECT_FALSE(Object("obj_mgemblem_zones").Visible());  // Its links' pins are not drawn over the open cap.
  EXPECT_EQ(Emblem().states, (EmblemLinks{[] {
                                EmblemLinks solved;
                                solved.Solve();
                                return solved;
                              }()}
                                  .states));
  Play("click grm_mgemblem_entrancetoheadquarters \n expect room rm_entrancetoheadquarters");
  EXPECT_EQ(Object("spr_entrancetoheadquarters_mg_3").Alpha(), 1);
  Restart();
  Play("expect room rm_entrancetoheadquarters");
  Enter();
  EXPECT_FALSE(Object("obj_mgemblem_zones").Visible());
  EXPECT_EQ(Object("obj_mgemblem_puzes").Alpha(), 0);
  EXPECT_EQ(Object("spr_mgemblem_solved").Alpha(), 1);
  EXPECT_GT(Object("anm_mgemblem_cap_open").Frame(), 0);
  Play("click spr_mgemblem_wedge \n expect room rm_entrancetoheadquarters \n expect has wedge");
}

class BriefcaseTest : public RingMinigameTest {
 protected:
  BriefcaseTest() { Host(level3::BriefcaseGame(), "rm_raincliffsquare", "", "gasmask"); }
  BriefcaseLid& Lid() { return State<BriefcaseLid>("win_briefcase"); }
};

TEST_F(BriefcaseTest, AMatchLightsBothSidesAndOnlyANewOneIsHeard) {
  EXPECT_EQ(Object("spr_briefcase_puz_25").Res(), "");
  Take(Kind::Sound);
  Press("obj_briefcase_zone_1");  // Piece 2, red, comes to place 1 by its red rim light.
  EXPECT_EQ(Lid().At(1), 2);
  EXPECT_EQ(Object("spr_briefcase_puz_2").Position(), (host::Vec2{181, 106}));
  EXPECT_EQ(Object("spr_briefcase_puz_2").Res(), "assets/levels/level3/mg_briefcase/layers/reed_add");
  EXPECT_EQ(Object("spr_briefcase_puz_light_2").Res(), "assets/levels/level3/mg_briefcase/layers/button_light_2");
  EXPECT_EQ(Object("spr_briefcase_puz_25").Res(), "assets/levels/level3/mg_briefcase/layers/button_light");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::HasSubstr("level3/sfx/aud_light")));
  Press("obj_briefcase_zone_2");  // Next to it, and lights nothing.
  EXPECT_THAT(Take(Kind::Sound), testing::Not(testing::Contains(testing::HasSubstr("level3/sfx/aud_light"))));
  EXPECT_EQ(Object("spr_briefcase_puz_25").Res(), "assets/levels/level3/mg_briefcase/layers/button_light");
  Reset();
  EXPECT_EQ(Lid().states, BriefcaseLid{}.states);
  EXPECT_EQ(Object("spr_briefcase_puz_25").Res(), "");
  EXPECT_EQ(Object("spr_briefcase_puz_24").Position(), (host::Vec2{181, 106}));
}

// A save that holds no lid, a piece of none and an angle past a full turn here, is laid out afresh, not played on.
TEST_F(BriefcaseTest, ALidBrokenInTheSaveStartsAfresh) {
  Lid().states[0] = 99;
  Lid().angles[3] = 7;
  Restart();
  if (cmn().room.GetCurrentRoom() != game_) Enter();
  EXPECT_EQ(Lid().states, BriefcaseLid{}.states);
  EXPECT_EQ(Lid().angles, BriefcaseLid{}.angles);
  EXPECT_EQ(Object("spr_briefcase_puz_24").Position(), (host::Vec2{181, 106}));
  Press("obj_briefcase_zone_1");
  EXPECT_EQ(Lid().At(1), 2);
}

TEST_F(BriefcaseTest, TheWalkthroughPlaysAndTheGateGoesWithTheMask) {
  PlayStretch("briefcase");
  EXPECT_FALSE(Object("gmg_raincliffsquare_briefcase").Exists());
}

TEST_F(BriefcaseTest, AWonCaseLeftWithoutItsMaskStaysOpenOnItAfterALoad) {
  Skip();
  Play("expect done win_briefcase \n expect obj_int_lock.input false");
  EXPECT_TRUE(Lid().IsSolved());
  Play("click grm_briefcase_raincliffsquare \n expect room rm_raincliffsquare");
  EXPECT_TRUE(Object("gmg_raincliffsquare_briefcase").Exists());
  Restart();
  Play("expect room rm_raincliffsquare");
  Enter();
  EXPECT_FALSE(Object("obj_briefcase_zones").Input());
  EXPECT_FALSE(Object("anm_briefcase_cap_open").Exists());
  EXPECT_EQ(Object("spr_briefcase_puz_2").Position(), (host::Vec2{181, 106}));  // As the skip laid them out.
  EXPECT_EQ(Object("spr_briefcase_puz_2").Res(), "assets/levels/level3/mg_briefcase/layers/reed_add");
  EXPECT_EQ(Object("spr_briefcase_puz_light_24").Res(), "assets/levels/level3/mg_briefcase/layers/button_light_2");
  Play("click spr_briefcase_gasmask \n expect room rm_raincliffsquare \n expect has gasmask");
}

class RingHeadsUpTest : public HeadsUpCheck<RingMinigameTest>, public testing::WithParamInterface<int> {};

TEST_P(RingHeadsUpTest, TheDisplayLeavesFreeWhatTheEmblemAsksFor) {
  options.window_width = GetParam();
  Host(level3::EmblemGame(), "rm_entrancetoheadquarters", ENTRANCE_PICTURES, "wedge");
  Play("wait 2");
  ExpectNothingUnderTheDisplay("mg_mgemblem", GetParam());
}

TEST_P(RingHeadsUpTest, TheDisplayLeavesFreeWhatTheBriefcaseAsksFor) {
  options.window_width = GetParam();
  Host(level3::BriefcaseGame(), "rm_raincliffsquare", "", "gasmask");
  Play("wait 2");
  ExpectNothingUnderTheDisplay("mg_briefcase", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Widths, RingHeadsUpTest, testing::ValuesIn(HEADS_UP_WIDTHS));

}  // namespace
}  // namespace casebook
