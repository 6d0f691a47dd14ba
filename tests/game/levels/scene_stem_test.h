// A chapter's scenes, hosted by a level that is not the story: under the stem "<base>_scr", with their records in
// another progress and afresh at every visit. Each is played by its walkthrough stretch, renamed.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/ho_scene.h"
#include "game/shared/names.h"

namespace casebook {

class SceneStemBase : public GameTest {
 protected:
  struct Case {
    std::string base;
    HoFrame::Factory make;
  };

  // Wins each scene of `level` twice in the replay's level, each time from its beginning, leaving the story's
  // progress untouched.
  void WinEachTwice(const std::string& level, ProgressType story, std::span<const Case> cases) {
    for (const Case& each : cases) Borrow(level, "ho_" + each.base, each.make);
    StartMenu();

    for (const Case& each : cases) {
      SCOPED_TRACE(each.base);
      const std::string moves = MovesOf(level, each.base);
      ASSERT_FALSE(moves.empty());
      for (int visit = 0; visit < 2; ++visit) {
        Enter("levelscr");
        Goto("ho_" + each.base + "_scr");
        Play(moves);
        Play("click obj_int_dialog_ho_button \n expect room rm_extra");
        EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_" + each.base + "_scr"].done);
        EXPECT_TRUE(ox_global().progress[story].events.empty());
      }
    }
  }

 private:
  class SceneHost final : public Module {
   public:
    SceneHost(Hub& hub, const std::string& name, const HoFrame::Factory& make) : Module(hub, name), make_(make) {}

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

  void Borrow(const std::string& level, const std::string& module, const HoFrame::Factory& make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) {
      return std::make_unique<SceneHost>(hub, name, make);
    };
    plan.rooms.push_back({module + "_scr", host, ModulePath(level, module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }

  // The stretch's moves inside the scene, with its names under the other stem.
  static std::string MovesOf(const std::string& level, const std::string& base) {
    std::ifstream file("tests/walkthroughs/" + level + "/" + base + ".play");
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

}  // namespace casebook
