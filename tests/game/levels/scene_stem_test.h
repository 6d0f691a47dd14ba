// A chapter's scenes, played again in the replay level: under the stem "<base>_scr", with their records in another
// progress and afresh at every visit. Each is played by its walkthrough stretch, renamed.
#pragma once

#include <fstream>
#include <regex>
#include <span>
#include <sstream>
#include <string>

#include "game/fixture/game_test.h"
#include "game/levels/dims.h"
#include "game/levels/levels.h"

namespace casebook {

class SceneStemBase : public GameTest {
 protected:
  struct Case {
    std::string base;
    std::string other_stem = {};  // Of objects that the copy names after its own stem.
  };

  // Wins each scene of `level` twice in the replay's level, each time from its beginning, leaving the story's
  // progress untouched.
  void WinEachTwice(const std::string& level, ProgressType story, std::span<const Case> cases) {
    levels = FixtureLevels(plan);  // Its menu has no intro to sit through.
    (*levels)["levelscr"] = Levels().at("levelscr");
    profile.progress[ProgressType::Ext].common.gamewin = true;
    StartMenu();

    for (const Case& each : cases) {
      SCOPED_TRACE(each.base);
      const std::string moves = MovesOf(level, each);
      ASSERT_FALSE(moves.empty());
      for (int visit = 0; visit < 2; ++visit) {
        engine().Run([&] {
          ox_global().currentprogress = ProgressType::Scr;
          ox_global().progress[ProgressType::Scr].common.currentroom = "ho_" + each.base + "_scr";
        });
        Enter("levelscr");
        Play(moves);
        Play("wait 3");  // The won card scales in.
        ASSERT_TRUE(Object("obj_int_dialog_ho_impl_root").Visible());
        ExpectNothingBrightAboveADim([this](const std::string& name) { return Object(name); }, options.window_width);
        Play("click obj_int_dialog_ho_button \n expect room rm_extra");
        EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_" + each.base + "_scr"].done);
        EXPECT_TRUE(ox_global().progress[story].events.empty());
      }
    }
  }

 private:
  // The stretch's moves inside the scene, with its names under the other stem.
  static std::string MovesOf(const std::string& level, const Case& each) {
    std::ifstream file("tests/walkthroughs/" + level + "/" + each.base + ".play");
    std::ostringstream moves;
    for (std::string line; std::getline(file, line);) {
      if (!line.starts_with("click spr_") && !line.starts_with("click obj_" + each.base) &&
          !line.starts_with("drag ")) {
        continue;
      }
      for (const std::string& stem : {each.base, each.other_stem}) {
        if (!stem.empty()) line = std::regex_replace(line, std::regex("_" + stem + "_"), "_" + each.base + "_scr_");
      }
      moves << line << "\n";
    }
    return moves.str();
  }
};

}  // namespace casebook
