/*
 * Runs a search in stages on top of StripScene and plays the caller's page turns between them.
 * Script registers the tasks of all the stages at once; the stage number kept in Reading then
 * decides which three are shown and offered. When a find completes a stage, AfterFind moves the
 * number on, shows the next three and runs the turn that belongs to the finished stage.
 */
#include "game/levels/level1/inv_deploy/inv_jamesinfo/file_search.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "game/kit/strip_scene.h"

namespace casebook::level1 {
namespace {

// One more than the turns, as nothing is turned after the last stage: three turns make four
// stages.
constexpr int STAGE_COUNT = std::tuple_size_v<PageTurns> + 1;
constexpr int STAGE_SIZE = 3;
constexpr std::array<std::array<const char*, STAGE_SIZE>, STAGE_COUNT> STAGES{{
    {"butterly", "bird", "mark"},
    {"symbol", "xy", "feather"},
    {"sign", "percent", "crossesnules"},
    {"moon", "crown", "fingerprint"},
}};

struct Reading {
  int stage = 1;

  template <class A>
  void Fields(A& a) {
    a("stage_jamesinfo", stage);
  }
};

class FileSearch final : public StripScene {
 public:
  FileSearch(HoFrame& frame, const PageTurns& turns) : StripScene(frame), turns_(turns) {}

 private:
  void Script() override {
    const std::map<std::string, HoHints> tools{{"mark", {{ELEPHANT_PLACE, Spr("elephant")}}},
                                               {"crossesnules", {{PENCIL_PLACE, Spr("pencil")}}}};
    for (const auto& stage : STAGES) {
      for (const char* task : stage) {
        const bool needs_tool = tools.contains(task);
        Task(task, {.marked = needs_tool, .lead = needs_tool ? tools.at(task) : HoHints{}});
      }
    }
    for (const std::string task : {"mark", "crossesnules"}) Line({task + "_2", 0, false, tools.at(task)});
    Strip({.left = -245, .pitch = 200, .live_slots = STAGE_SIZE});

    // Each tool's `end` enables the thing it uncovers and deletes both the still picture and the
    // animation that was swapped in for it.
    Tool("elephant",
         {.place = ELEPHANT_PLACE,
          .reveals = "mark",
          .use = {.begin = {Swap(Spr("elephant"), Anm("elephant"))},
                  .sound = "level1/sfx/aud_clk_jamesinfo_elephant",
                  .action = {Play(Anm("elephant"), "mark")},
                  .end = {Enable(Spr("mark")), Delete(Spr("elephant"), Anm("elephant")), Opaque(Anm("mark_lf2"))}}});
    Tool("pencil",
         {.place = PENCIL_PLACE,
          .reveals = "crossesnules",
          .use = {.begin = {Swap(Spr("pencil"), Anm("pencil"))},
                  .sound = "level1/sfx/aud_clk_jamesinfo_pencil",
                  .action = {Play(Anm("pencil"), "pencil")},
                  .end = {Enable(Spr("crossesnules")), Delete(Anm("pencil"), Anm("lfcrnul"), Spr("pencil"))}}});

    OnOpen({[this] { ShowStage(); }});
  }

  void AfterFind(const std::string& task) override {
    CloseGap(task);
    const int stage = Stage();
    const bool complete = std::ranges::all_of(STAGES[stage - 1], [this](const char* one) { return IsFound(one); });
    // The last stage must stop here: `turns_` has no entry for it, and STAGES has no row after it.
    if (!complete || stage == STAGE_COUNT) return;
    // Stored before the pages turn: completing stage 1 stores 2, shows the second three and then
    // runs turns_[0].
    State<Reading>().stage = stage + 1;
    ShowStage();
    Run(turns_[stage - 1]);
  }

  // The stage says what can be found, not the slot.
  void GoLive(const std::string& /*task*/) override {}

  void ShowStage() {
    for (const char* task : STAGES[Stage() - 1]) {
      scene[Picture(task)].SetAlpha(1);
      // One that is still waiting gets its picture but is not offered yet.
      if (!IsWaiting(task)) Offer(Spr(task));
    }
  }

  // Clamped so that the number can index STAGES whatever was stored: 0 reads as 1, and 9 as 4.
  int Stage() { return std::clamp(State<Reading>().stage, 1, STAGE_COUNT); }

  // A copy, because the reference passed in leads to a local variable of the caller's Script,
  // while the turns are run as stages are completed.
  PageTurns turns_;
};

}  // namespace

std::unique_ptr<HoScene> MakeFileSearch(HoFrame& frame, const PageTurns& turns) {
  return std::make_unique<FileSearch>(frame, turns);
}

}  // namespace casebook::level1
