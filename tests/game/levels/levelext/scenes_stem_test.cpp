// The bonus chapter's scenes, hosted by a level that is not the story: under the stem "<base>_scr", with their records
// in another progress and afresh at every visit. Each is played by its walkthrough stretch, renamed.
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/ho_scene.h"
#include "game/levels/levelext/modules.h"
#include "game/shared/names.h"

namespace casebook {
namespace {

class BonusSceneHost final : public Module {
 public:
  BonusSceneHost(Hub& hub, const std::string& name, const HoFrame::Factory& make) : Module(hub, name), make_(make) {}

  void Init() override { frame_.emplace(cmn, Name(), make_); }
  void PreOpen() override {
    frame_->Begin();
    frame_->Enter();
    frame_->ShowPanel();
  }

 private:
  HoFrame::Factory make_;
  std::optional<HoFrame> frame_;
};

class BonusSceneStemTest : public GameTest {
 protected:
  void Borrow(const std::string& module, const HoFrame::Factory& make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) {
      return std::make_unique<BonusSceneHost>(hub, name, make);
    };
    plan.rooms.push_back({module + "_scr", host, ModulePath("levelext", module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }

  // The stretch's moves inside the scene, with its names under the other stem.
  static std::string MovesOf(const std::string& base) {
    std::ifstream file("tests/walkthroughs/levelext/" + base + ".play");
    std::ostringstream moves;
    for (std::string line; std::getline(file, line);) {
      if (!line.starts_with("click spr_") && !line.starts_with("click obj_" + base) && !line.starts_with("drag ")) {
        continue;
      }
      moves << std::regex_replace(line, std::regex("_" + base + "_"), "_" + base + "_scr_") << "\n";
    }
    return moves.str();
  }
};

TEST_F(BonusSceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  struct Case {
    std::string base;
    HoFrame::Factory make;
  };
  const Case cases[] = {{"brokencamera_ext", levelext::MakeBrokenCamera},
                        {"jamessuitcase_ext", levelext::MakeJamesSuitcase},
                        {"christinestoys_ext", levelext::MakeChristinesToys},
                        {"scaryshed_ext", levelext::MakeScaryShed}};
  for (const Case& each : cases) Borrow("ho_" + each.base, each.make);
  StartMenu();

  for (const Case& each : cases) {
    SCOPED_TRACE(each.base);
    const std::string moves = MovesOf(each.base);
    ASSERT_FALSE(moves.empty());
    for (int visit = 0; visit < 2; ++visit) {
      Enter("levelscr");
      Goto("ho_" + each.base + "_scr");
      Play(moves);
      Play("click obj_int_dialog_ho_button \n expect room rm_extra");
      EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_" + each.base + "_scr"].done);
      EXPECT_TRUE(ox_global().progress[ProgressType::Ext].events.empty());
    }
  }
}

}  // namespace
}  // namespace casebook
