// The check that walkthroughs run for uses that succeed in silence, on the game's fixture levels, where the key opens
// the hall's door and nothing more is said or shown.
#include "playtest/use_check.h"

#include <functional>
#include <map>
#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/hud/mod_interface.h"
#include "game/rules/gates.h"
#include "game/rules/narration.h"
#include "host/scene.h"
#include "playtest/failure.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using testing::HasSubstr;

class UseCheckTest : public casebook::GameTest {
 protected:
  // Plays the key on the door with the check watching, and gives what it says after the line, or "".
  std::string UseTheKey(const std::function<void()>& answer = {}) {
    UseCheck check(player());
    player().AfterEachFrame([&] { check.AfterFrame(); });
    if (answer) cmn().events.AddSubscriber("use_key", answer);
    std::string verdict;
    try {
      Play("click spr_hall_key \n use inv_key obj_hall_door \n expect done use_key \n wait 4");
      check.AfterLine();
    } catch (const Failure& failure) {
      verdict = failure.what();
    }
    player().AfterEachFrame({});
    return verdict;
  }
};

TEST_F(UseCheckTest, FindsAUseThatOnlyChangesAPicture) {
  AddAsset("assets/strings/test.xml", R"(<strings><s id="bbt_test_before">Said before.</s></strings>)");
  Start();
  // A line that is on the bar as the use begins is no answer to it.
  cmn().narration.ShowBbt("bbt_test_before");
  EXPECT_THAT(UseTheKey(), HasSubstr("without telling the player anything: use_key at "));
}

// A line that is set but taken away before the player could read it, by anything but their own next press, told
// them nothing, though the log has it.
TEST_F(UseCheckTest, FindsALineThatIsTakenAwayBeforeItCanBeRead) {
  AddAsset("assets/strings/test.xml", R"(<strings><s id="bbt_test_done">The door is open.</s></strings>)");
  const std::map<std::string, double> taken_away_after{{"at once", 0}, {"as soon as it has faded in", 0.7}};
  for (const auto& [when, time] : taken_away_after) {
    SCOPED_TRACE(when);
    Start();
    const std::string verdict = UseTheKey([this, time = time] {
      cmn().narration.ShowBbt("bbt_test_done");
      if (time == 0) return cmn().interface.BBTHide();
      cmn().scene.Create(host::Kind::Timer, "tmr_test_unsay", host::INTERFACE_LAYER).StartTimer(time, [this] {
        cmn().interface.BBTHide();
      });
    });
    EXPECT_THAT(verdict, HasSubstr("without telling the player anything: use_key at "));
  }
}

TEST_F(UseCheckTest, TakesALineAReadingAViewOrAThingForTheBarForAnAnswer) {
  AddAsset("assets/strings/test.xml", R"(<strings><s id="bbt_test_done">The door is open.</s></strings>)");
  const std::map<std::string, std::function<void(casebook::Hub&)>> answers{
      {"a line", [](casebook::Hub& cmn) { cmn.narration.ShowBbt("bbt_test_done"); }},
      {"something to read",
       [](casebook::Hub& cmn) {
         cmn.scene.Create(host::Kind::Text, "txt_test_note", host::INTERFACE_LAYER).SetText("Open");
       }},
      {"a close-up that opens", [](casebook::Hub& cmn) { cmn.gates.GotoZz("zz_desk"); }},
      {"a thing that flies to the bar",
       [](casebook::Hub& cmn) { cmn.interface.InventoryItemAdd("inv_box", "spr_desk_box"); }},
  };
  for (const auto& [what, answer] : answers) {
    SCOPED_TRACE(what);
    Start();
    EXPECT_EQ(UseTheKey([this, answer = answer] { answer(cmn()); }), "");
  }
}

// Where no lines are shown, a line is the answer left out: the check has nothing to hold there.
TEST_F(UseCheckTest, AsksNothingWhereNoLinesAreShown) {
  profile.gamemode = casebook::GameMode::Hardcore;
  Start();
  EXPECT_EQ(UseTheKey(), "");
}

}  // namespace
}  // namespace playtest
