// A chapter's scenes and puzzles, hosted by a level that is not the story: under the stem "<base>_scr", with their
// records in another progress and an ending of the host's own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/names.h"
#include "game/kit/ho_frame.h"
#include "game/kit/ho_scene.h"
#include "game/kit/puzzle.h"

namespace casebook {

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

// Its puzzle starts afresh at every visit, and its win leads to the garden.
class PuzzleHost final : public Module {
 public:
  PuzzleHost(Hub& hub, const std::string& name, const PuzzleFrame::Factory& make) : Module(hub, name), make_(make) {}

  void Init() override {
    const std::string stem = GetObjectName(Name());
    frame_.emplace(cmn, stem, stem, Name(), Steps{Goto("rm_garden")}, make_);
  }
  void PreOpen() override { frame_->StartAfresh(); }
  void PreClose() override { frame_->Leave(); }
  void Skip() override { frame_->Skip(); }

 private:
  PuzzleFrame::Factory make_;
  std::optional<PuzzleFrame> frame_;
};

class BorrowingTest : public GameTest {
 protected:
  // Borrowed from the chapter, it is loaded and bound with the others, so that a name that escapes its stem fails
  // every test.
  template <class Host, class Factory>
  void Borrow(const std::string& chapter, const std::string& module, Factory make) {
    const std::string base = GetObjectName(module);
    const auto host = [make](Hub& hub, const std::string& name) { return std::make_unique<Host>(hub, name, make); };
    plan.rooms.push_back({module + "_scr", host, ModulePath(chapter, module), {base, base + "_scr"}});
    AddEvents({"win_" + base + "_scr"});
  }

  void ExpectWonOutsideTheStory(const std::string& base) {
    EXPECT_TRUE(ox_global().progress[ProgressType::Scr].events["win_" + base + "_scr"].done) << base;
    EXPECT_TRUE(ox_global().progress[ProgressType::Std].events.empty());
  }

  // A move, then the skip, which wins for the host.
  void PlayAndSkip(const std::string& module, const std::string& move) {
    Enter("levelscr");
    Goto(module + "_scr");
    Play("click " + move + " \n expect obj_int_lock.input false \n wait 200 \n click obj_int_button_skip_button");
    Play("expect room rm_garden");
    ExpectWonOutsideTheStory(GetObjectName(module));
  }
};

}  // namespace casebook
