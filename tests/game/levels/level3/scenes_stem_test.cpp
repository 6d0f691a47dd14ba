// Chapter 3's scenes, hosted by a level that is not the story: under the stem "<base>_scr", with their records in
// another progress and afresh at every visit. Each is played by its walkthrough stretch, renamed.
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/ho_scene.h"
#include "game/levels/level3/modules.h"
#include "game/shared/names.h"

namespace casebook {
namespace {

class Chapter3SceneHost final : public Module {
 public:
  Chapter3SceneHost(Hub& hub, const std::string& name, const HoFrame::Factory& make) : Module(hub, name), make_(make) {}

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

class Chapter3SceneStemTest : public GameTest {
 protected:
  void Borrow(const std::string& module, const HoFrame::Factory& make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) {
      return std::make_unique<Chapter3SceneHost>(hub, name, make);
    };
    plan.rooms.push_back({module + "_scr", host, ModulePath("level3", module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }

  // The stretch's moves inside the scene, with its names under the other stem.
  static std::string MovesOf(const std::string& base) {
    std::ifstream file("tests/walkthroughs/level3/" + base + ".play");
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

TEST_F(Chapter3SceneStemTest, EachSceneIsWonTwiceFromItsBeginning) {
  struct Case {
    std::string base;
    HoFrame::Factory make;
  };
  const Case cases[] = {{"agencygarden", level3::MakeAgencyGarden},
                        {"shadedesk", level3::MakeShadeDesk},
                        {"alfardimixtures", level3::MakeAlfardiMixtures}};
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
      EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
    }
  }
}

}  // namespace
}  // namespace casebook
