// The tests of hidden-object scenes, which name a scene's objects and its record by its key.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/hud/panel_messages.h"
#include "game/rules/progress.h"
#include "host/bus.h"

namespace casebook {

// On top of a chapter's test, or of the plain game.
template <class Base>
class SceneTestOn : public Base {
 protected:
  using Where = typename Base::Where;

  std::string Spr(const std::string& part) const { return "spr_" + key + "_" + part; }
  std::string Obj(const std::string& part) const { return "obj_" + key + "_" + part; }
  std::string Anm(const std::string& part) const { return "anm_" + key + "_" + part; }
  // "@" stands for the scene's key.
  std::string Named(std::string text) const {
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@')) text.replace(at, 1, key);
    return text;
  }
  void Do(const std::string& script, Where where = Where::current()) { this->Play(Named(script), where); }
  host::Object It(const std::string& name) { return this->Object(Named(name)); }
  ProgressRecord& Record() { return this->cmn().progress.Record("win_" + key); }

  void Click(const std::vector<std::string>& parts) {
    for (const std::string& part : parts) this->Play("click " + Spr(part));
  }
  bool CanReach(const std::string& name) { return this->Try("now move " + name); }
  // Where the tasks' cards stand in a strip.
  std::vector<double> Slots(const std::vector<std::string>& tasks) {
    std::vector<double> slots;
    for (const std::string& task : tasks) slots.push_back(this->Object(Spr("taskpanel_" + task)).Position().x);
    return slots;
  }
  // Seven cards packed from the strip's start, of which the first five are in view.
  void ExpectAPackedStrip(const std::vector<std::string>& tasks) {
    EXPECT_THAT(Slots(tasks), testing::ElementsAre(-250, -130, -10, 110, 230, 350, 470));
    EXPECT_TRUE(CanReach(Spr(tasks.at(4))));
    EXPECT_FALSE(CanReach(Spr(tasks.at(5))));
  }
  bool Locked() { return this->Object("obj_int_lock").Input(); }
  // What the hint button sparkles, once it has charged.
  std::vector<std::string> Hinted() {
    std::vector<std::string> objects;
    const auto listener =
        this->engine().bus.template Subscribe<Command_Effect_ShowHoHint>([&](const Command_Effect_ShowHoHint& shown) {
          for (const auto& target : shown.hint) objects.push_back(target.obj_name);
        });
    this->Play("wait 120 \n click obj_int_button_hint_button");
    return objects;
  }

  std::string key;
};

// A chapter's scenes in the fixture's level, each entered from a bare room that has only the gate and what the win
// clears.
class BareRoomSceneTest : public SceneTestOn<GameTest> {
 protected:
  explicit BareRoomSceneTest(std::string level) : level_(std::move(level)) {}

  // The scene's room holds its gate, the ways out whose lights the chapter's table names, and `more`.
  void AddParent(const std::string& room, const std::string& scene, const std::vector<std::string>& lit = {},
                 const std::string& more = {}) {
    std::string content = R"(<plate name="gho_)" + room + "_" + scene +
                          R"(" at="512 300" caption="In" press="GotoHo(ho_)" + scene + ")\"/>";
    for (const std::string& way : lit) {
      const std::string gate = "grm_" + room + "_" + way;
      content += R"(<area name=")" + gate + R"("><decor name=")" + gate + R"(_focus"/></area>)";
    }
    AddRoom("rm_" + room, content + more);
    AddEvents({"opn_" + scene, "win_" + scene});
  }

  void Enter(const std::string& scene) {
    key = scene;
    Start(level_);
    Goto("ho_" + key);
  }

 private:
  std::string level_;
};

}  // namespace casebook
