// Chapter 1's scenes and puzzles, hosted by a level that is not the story: under the stem "<base>_scr", with their
// records in another progress, afresh at every visit and with an ending of the host's own.
#include <memory>
#include <optional>
#include <string>

#include "game/fixture/game_test.h"
#include "game/kit/ho_scene.h"
#include "game/kit/puzzle.h"
#include "game/levels/level1/mg_cryptex/cryptex_puzzle.h"
#include "game/levels/level1/mg_shacksearch/shacksearch_puzzle.h"
#include "game/levels/level1/mg_trapdeactivation/trap_puzzle.h"
#include "game/levels/level1/modules.h"
#include "game/shared/names.h"

namespace casebook {
namespace {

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

class PuzzleHost final : public Module {
 public:
  PuzzleHost(Hub& hub, const std::string& name, const PuzzleFrame::Factory& make) : Module(hub, name), make_(make) {}

  void Init() override {
    const std::string stem = GetObjectName(Name());
    frame_.emplace(cmn, stem, stem, Name(), Steps{Goto("rm_garden")}, make_);
  }
  void PreOpen() override { frame_->StartAfresh(); }

 private:
  PuzzleFrame::Factory make_;
  std::optional<PuzzleFrame> frame_;
};

class AnotherStemTest : public GameTest {
 protected:
  // All of them are loaded and bound, so a binding that escapes its stem fails either test.
  AnotherStemTest() {
    Borrow<SceneHost>("ho_blackislandmysteries", level1::MakeBlackIslandMysteries);
    Borrow<SceneHost>("ho_hermajestydesk", level1::MakeHerMajestyDesk);
    Borrow<SceneHost>("ho_royalstash", level1::MakeRoyalStash);
    Borrow<SceneHost>("ho_villainstash", level1::MakeVillainStash);
    Borrow<PuzzleHost>("mg_cryptex", level1::MakeCryptexPuzzle);
    Borrow<PuzzleHost>("mg_shacksearch", level1::MakeShackSearchPuzzle);
    Borrow<PuzzleHost>("mg_trapdeactivation", level1::MakeTrapPuzzle);
  }

  template <class Host, class Factory>
  void Borrow(const std::string& module, Factory make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) { return std::make_unique<Host>(hub, name, make); };
    plan.rooms.push_back({module + "_scr", host, ModulePath("level1", module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }

  void ExpectWonOutsideTheStory(const std::string& base) {
    EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_" + base + "_scr"].done);
    EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
  }
};

TEST_F(AnotherStemTest, ASceneIsWonTwiceFromItsBeginning) {
  std::string texts;
  for (const std::string task : {"password", "coin", "candle", "butterfly", "number_3", "green_light", "anarchy",
                                 "handprints", "phone", "spade", "triangle", "pendant"}) {
    texts += "<s id='tsk_blackislandmysteries_scr_" + task + "'>Something</s>";
  }
  AddAsset("assets/strings/another_stem.xml", "<strings>" + texts + "</strings>");
  const auto own = [](const char* prefix, const std::string& part) {
    return prefix + std::string("_blackislandmysteries_scr_") + part;
  };
  plan.start_room = "ho_blackislandmysteries_scr";
  StartMenu();

  for (int visit = 0; visit < 2; ++visit) {
    Enter("levelscr");
    for (const std::string tool : {"tweezers", "pippete"})
      Play("drag " + own("spr", tool) + " " + own("obj", "use_" + tool));
    for (const std::string key : {"plus", "plus", "x", "d", "c", "a"}) Play("click " + own("obj", "clk_" + key));
    for (const char* thing : {"pendant", "kitty", "butterfly", "coin", "number_3", "password", "green_light", "anarchy",
                              "handprints", "phone", "spade", "triangle", "candle1", "candle2"}) {
      Play("click " + own("spr", thing));
    }
    Play("click obj_int_dialog_ho_button \n expect room rm_extra");
    ExpectWonOutsideTheStory("blackislandmysteries");
  }
}

TEST_F(AnotherStemTest, APuzzleIsWonTwiceFromItsFirstPosition) {
  StartMenu();
  for (int visit = 0; visit < 2; ++visit) {
    Enter("levelscr");
    Goto("mg_trapdeactivation_scr");
    EXPECT_FALSE(Object("tmr_achiev_trapdeactivation_scr").Exists());
    for (const int piston : {5, 8, 10, 14, 9, 13, 19}) {
      Play("click obj_trapdeactivation_scr_zone_" + std::to_string(piston));
    }
    Play("expect room rm_garden");
    ExpectWonOutsideTheStory("trapdeactivation");
  }
}

}  // namespace
}  // namespace casebook
