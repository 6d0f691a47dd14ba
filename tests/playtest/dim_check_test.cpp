// The check that walkthroughs run for what stands bright above a dim, on the game's fixture levels.
#include "playtest/dim_check.h"

#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/interface/counter_tabs.h"
#include "game/rules/narration.h"
#include "host/scene.h"
#include "playtest/failure.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using testing::HasSubstr;

class DimCheckTest : public casebook::GameTest {
 protected:
  // What the check says of the frame as it stands, or "".
  std::string Verdict(DimCheck& check) {
    try {
      check.AfterLine();
    } catch (const Failure& failure) {
      return failure.what();
    }
    return "";
  }

  // Looks now and then while the time passes, as a walkthrough's check does; gives the first fault.
  std::string WatchFor(DimCheck& check, double seconds) {
    constexpr double BETWEEN_LOOKS = 0.1;
    for (double waited = 0; waited < seconds; waited += BETWEEN_LOOKS) {
      Wait(BETWEEN_LOOKS);
      if (std::string verdict = Verdict(check); !verdict.empty()) return verdict;
    }
    return "";
  }

  // A card's shade over the display, as the talks and the cards lay it, below the narration bar.
  host::Object LayShade(double alpha) {
    return cmn()
        .scene.Create(host::Kind::Picture, "spr_test_shade", host::OUTER_INTERFACE_LAYER)
        .SetRes("assets/interface/resources/frames/shade")
        .SetPosition(host::STAGE_CENTRE)
        .SetSize({host::WIDE_STAGE_WIDTH, host::STAGE_HEIGHT})
        .SetDepth(100)
        .SetAlpha(alpha);
  }
};

TEST_F(DimCheckTest, FindsWhatOfTheSceneStandsAboveADim) {
  Start();
  DimCheck check(player());
  Play("click gzz_hall_desk \n wait 1.5");
  EXPECT_EQ(Verdict(check), "");
  Object("spr_hall_key").AttachTo(host::LEVEL_LAYER).SetDepth(200'000);
  EXPECT_THAT(Verdict(check), HasSubstr("spr_hall_key above spr_subroom_black_screen"));
  Object("spr_hall_key").SetAlpha(0.2);  // All but faded out: out of sight.
  EXPECT_EQ(Verdict(check), "");
}

// What lies in a later layer is held to a dim as what lies in its own: a thing that the transporter carries over a
// card's shade escapes it, even one that was already flying to the bar as the shade came, since a flight lands as a
// shade comes up. Over a close-up's black, the display and what is carried from the bar stay bright by design.
TEST_F(DimCheckTest, LooksAcrossLayers) {
  Start();
  DimCheck check(player());
  const auto fly = [&](const std::string& name) {
    cmn().scene.Create(host::Kind::Group, name, host::TRANSPORTER_LAYER).SetPosition(host::STAGE_CENTRE);
    return cmn()
        .scene.Create(host::Kind::Picture, name + "_picture", name)
        .SetRes("assets/levels/common/pictures/arrow")
        .SetSize({60, 60});
  };
  Play("click gzz_hall_desk \n wait 1.5");
  fly("fly_test_carried");
  EXPECT_EQ(Verdict(check), "");
  cmn().subroom.CloseSubRoomAll();
  Wait(1);
  cmn().scene["fly_test_carried"].Delete();

  const host::Object shade = LayShade(1);
  EXPECT_EQ(Verdict(check), "");
  fly("fly_test_late");
  EXPECT_THAT(Verdict(check), HasSubstr("fly_test_late_picture above spr_test_shade"));

  shade.Delete();
  EXPECT_EQ(Verdict(check), "");
  LayShade(1);  // As the shade comes, the flight is already under way.
  EXPECT_THAT(Verdict(check), HasSubstr("fly_test_late_picture above spr_test_shade"));
}

// A line said before the dim came is of the scene it dims, and must go as the dim comes; one said as it comes, or
// while it is up, is the dim's own.
TEST_F(DimCheckTest, ALineFromBeforeTheDimMustGoAsItComes) {
  AddAsset("assets/strings/test.xml",
           R"(<strings><s id="bbt_test_before">Said before.</s><s id="bbt_test_with">Said with it.</s></strings>)");
  Start();
  DimCheck check(player());
  cmn().narration.ShowBbt("bbt_test_before");
  EXPECT_EQ(WatchFor(check, 1), "");
  LayShade(1);
  EXPECT_EQ(Verdict(check), "");  // It has the time a line takes to go.
  EXPECT_THAT(WatchFor(check, 1), HasSubstr("\"Said before.\", said before it came"));

  cmn().scene["spr_test_shade"].Delete();
  EXPECT_EQ(Verdict(check), "");
  LayShade(1);
  cmn().narration.ShowBbt("bbt_test_with");  // In place of the one before, as the shade comes.
  EXPECT_EQ(WatchFor(check, 2), "");
}

// A shade that takes away less than half of what lies beneath it leaves the white there reading as bright.
TEST_F(DimCheckTest, ADimTakesAwayAtLeastHalf) {
  Start();
  DimCheck check(player());
  const host::Object shade = LayShade(1);
  EXPECT_EQ(Verdict(check), "");
  shade.SetAlpha(0.6);
  EXPECT_THAT(Verdict(check), HasSubstr("spr_test_shade darkens the window only"));
  shade.Animate(host::Property::Alpha, {{0, host::Curve::Linear, 0.6}, {1, host::Curve::Linear, 1}});
  EXPECT_EQ(Verdict(check), "");  // On its way to its own darkness.
}

// The bar's lines are about a talk or the portraits, and may stand above their shade; above any other, a window's or
// a note's, a line stands bright where nothing else may.
TEST_F(DimCheckTest, OnlyATalkOrThePortraitsKeepTheBarAboveTheirShade) {
  AddAsset("assets/strings/test.xml", R"(<strings><s id="bbt_test_with">Said with it.</s></strings>)");
  Start();
  DimCheck check(player());
  cmn().scene.Create(host::Kind::Group, "obj_test_note", host::INTERFACE_LAYER).SetDepth(21.2);  // Under the bar.
  const host::Object shade = LayShade(1).AttachTo("obj_test_note");
  cmn().narration.ShowBbt("bbt_test_with");
  EXPECT_THAT(WatchFor(check, 1), HasSubstr("txt_int_blackbartext above spr_test_shade"));
  shade.AttachTo("int_dialog_character");
  EXPECT_EQ(WatchFor(check, 1), "");
}

// Over a close-up's black the display stays bright, but not a counter that only tells of a find: one that is up as
// the close-up comes tells of the room, and has to go with it. One that tells of a find in the close-up is its own.
TEST_F(DimCheckTest, ACounterUpAsACloseUpComesGoesWithTheRoom) {
  using Counter = casebook::Interface::Counter;
  Start();
  DimCheck check(player());
  casebook::Interface& interface = cmn().interface;
  interface.ShowFound(Counter::Morph, 3);
  Wait(0.3);  // On its way in.
  Play("click gzz_hall_desk");
  EXPECT_EQ(WatchFor(check, 2), "");
  EXPECT_FALSE(Object("obj_int_button_morph_root").Visible());
  interface.ShowFound(Counter::Morph, 4);
  EXPECT_EQ(WatchFor(check, 1), "");

  cmn().subroom.CloseSubRoomAll();
  Wait(4);
  interface.ShowFound(Counter::Morph, 4);
  Wait(0.3);
  Play("click gzz_hall_desk");
  interface.Find<casebook::MorphTab>()->Show(4, /*with_group=*/true);  // Kept up, as if the close-up left it be.
  EXPECT_THAT(WatchFor(check, 2), HasSubstr("(up before it came) above spr_subroom_black_screen"));
}

// A message shades the screen exactly when a press beside it closes it, as a puzzle's rules do: the hint's "not yet"
// leaves the room within reach, and so in sight.
TEST_F(DimCheckTest, AMessageShadesTheScreenOnlyWhenAPressBesideItClosesIt) {
  Start();
  DimCheck check(player());
  const host::Vec2 key = Object("spr_hall_key").StagePosition();
  const std::string press_on_the_key = "click " + std::to_string(key.x) + "," + std::to_string(key.y);
  cmn().interface.DialogShow("hnt_not_ready", host::STAGE_CENTRE, /*close_anywhere=*/true);
  EXPECT_EQ(WatchFor(check, 1), "");
  Play(press_on_the_key + "\n wait 1 \n now expect not has inv_key");
  EXPECT_FALSE(Object("int_dialog").Visible());

  cmn().interface.DialogShow("hnt_not_ready");
  EXPECT_EQ(WatchFor(check, 1), "");
  Play("click spr_hall_key \n expect has inv_key");
}

// A button of the display drawn bright while something above it takes its presses reads as live: what covers it has
// to dim it, once the moment in which a card fades in has passed. The input lock passes.
TEST_F(DimCheckTest, AButtonUnderACatcherMustBeDimmed) {
  Start();
  DimCheck check(player());
  const host::Object catcher = cmn()
                                   .scene.Create(host::Kind::Area, "obj_test_catcher", host::OUTER_INTERFACE_LAYER)
                                   .SetPosition(host::STAGE_CENTRE)
                                   .SetSize({host::WIDE_STAGE_WIDTH, host::STAGE_HEIGHT})
                                   .SetDepth(100);
  catcher.OnPress([] {});
  EXPECT_EQ(Verdict(check), "");
  EXPECT_THAT(WatchFor(check, 1), HasSubstr("obj_int_button_menu bright under obj_test_catcher"));
  LayShade(1).SetDepth(99);
  EXPECT_EQ(WatchFor(check, 1), "");
}

}  // namespace
}  // namespace playtest
