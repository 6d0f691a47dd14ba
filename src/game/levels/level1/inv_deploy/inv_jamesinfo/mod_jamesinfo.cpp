// James's file: a search inside an item, three things at a time. Each three that are found turn a page.
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "game/kit/item_view.h"
#include "game/kit/strip_scene.h"
#include "game/levels/common/stopwatches.h"
#include "game/levels/level1/modules.h"
#include "game/shared/event_queue.h"

namespace casebook::level1 {
namespace {

using host::Curve;
using host::Vec2;

constexpr int STAGE_COUNT = 4;
constexpr int STAGE_SIZE = 3;
constexpr std::array<std::array<const char*, STAGE_SIZE>, STAGE_COUNT> STAGES{{
    {"butterly", "bird", "mark"},
    {"symbol", "xy", "feather"},
    {"sign", "percent", "crossesnules"},
    {"moon", "crown", "fingerprint"},
}};
constexpr double TURN_TIME = 0.3;

constexpr auto WIN = "win_jamesinfo";
constexpr auto ELEPHANT_PLACE = "obj_deploy_inv_jamesinfo_use_elephant";
constexpr auto PENCIL_PLACE = "obj_deploy_inv_jamesinfo_use_pencil";

// What follows each stage but the last.
using PageTurns = std::array<Steps, STAGE_COUNT - 1>;

struct Reading {
  int stage = 1;

  template <class A>
  void Fields(A& a) {
    a("stage_jamesinfo", stage);
  }
};

class FileSearch final : public StripScene {
 public:
  FileSearch(HoFrame& host, const PageTurns& turns) : StripScene(host), turns_(turns) {}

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

    OnBegin({[this] { State<Reading>() = {}; }});
    OnOpen({[this] { ShowStage(); }});
  }

  void AfterFind(const std::string& task) override {
    CloseGap(task);
    const int stage = Stage();
    const bool complete = std::ranges::all_of(STAGES[stage - 1], [this](const char* one) { return IsFound(one); });
    if (!complete || stage == STAGE_COUNT) return;
    State<Reading>().stage = stage + 1;
    ShowStage();
    Run(turns_[stage - 1]);
  }

  // The stage says what can be found, not the slot.
  void GoLive(const std::string& /*task*/) override {}

  void ShowStage() {
    for (const char* task : STAGES[Stage() - 1]) {
      scene[Picture(task)].SetAlpha(1);
      if (!IsWaiting(task)) Offer(Spr(task));
    }
  }

  int Stage() { return std::clamp(State<Reading>().stage, 1, STAGE_COUNT); }

  PageTurns turns_;
};

class JamesInfo final : public ItemView {
 public:
  using ItemView::ItemView;

  // The task panel only tells scenes and close-ups of their last find, so this search counts for no achievement.
  void HoComplete() override { cmn.stopwatches.PassingHoWin(Name()); }

 private:
  // Something that is laid over to the left half of the folder.
  struct Leaf {
    std::string object;
    double depth = 0;
    Vec2 from;
    Vec2 to;
    double angle = 0;
  };
  struct PageRow {
    Steps bar;
    Steps action;
    Steps end;
  };

  void Script() override {
    const PageTurns turns = Pages();
    search_.emplace(cmn, Name(), [&](HoFrame& host) { return std::make_unique<FileSearch>(host, turns); });
    const Step enter = [this] { search_->Enter(); };
    const Step show = [this] {
      cmn.stopwatches.PassingHoStart(Name());
      search_->ShowPanel();
      search_->Open();
    };
    const Step hide = [this] {
      cmn.stopwatches.PassingHoStop(Name());
      search_->Leave();
    };

    const std::string cover = Part("anm", "folder_opening");
    Click("jamesinfo_1", here,
          {.bar = {Icon("inv_mosaicpart2_1")},
           .action = {Play(cover, "folder_opening")},
           .end = {Opaque(Part("obj", "all")), Input("spr_jamesinfo_elephant"), Enable(ELEPHANT_PLACE), Delete(cover)},
           .then = {[this] { search_->Begin(); }, enter, show, Start(Part("anm", "panel_fx"), "DoAnim")}});

    const Condition under_way = Started(WIN) && !Done(WIN);
    here.OnPreOpen({If(under_way, {enter})});
    here.OnOpen({If(under_way, {show})});
    here.OnPreClose({If(under_way, {hide})});
    here.OnClose({If(Started(WIN), {[this] { search_->Close(); }})});

    cmn.hints.Set(WIN, here.Hint(HintType::Win));
    On(WIN, {IfDone(WIN, GivePiece(WIN, "spr_jamesinfo_win"), TakeAway(Name()))}, INSTANT);
    On(WIN, {If(under_way, {[this] { search_->Restore(); }})});
  }

  // The pages are marked before they turn, so that a save made meanwhile has them where its stage needs them.
  PageTurns Pages() {
    const std::string folded = Part("anm", "newspaper_opening");
    const std::string newspaper = Part("anm", "newspaper");
    const Step first_sheet = Page(2, LayOver({Part("spr", "1st_list"), 1, {144, -45}, {-220, -65}, 0.33}));
    const Step unfold =
        Page(3, {.action = {Play(folded, "newspaper_opening")}, .end = {Opaque(newspaper), Delete(folded)}});
    const Step news = Page(4, LayOver({newspaper, 2, {-696, -335}, {-1029, -342}}, {Input(newspaper)}));
    const Step second_sheet = Page(5, LayOver({Part("spr", "2nd_list"), 3, {166, -104}, {-223, -76}, 0.39},
                                              {Input("spr_jamesinfo_pencil"), Enable(PENCIL_PLACE)}));
    PageRow last = LayOver({Part("spr", "3rd_list"), 4, {150, -20}, {-177, -41}, 0.22});
    last.bar = {Icon("inv_mosaicpart2_2")};
    const Step third_sheet = Page(6, last);

    return {Steps{MarkDone(PageEvent(2)), MarkDone(PageEvent(3)), MarkDone(PageEvent(4)), first_sheet, unfold, news},
            Steps{MarkDone(PageEvent(5)), second_sheet}, Steps{MarkDone(PageEvent(6)), third_sheet}};
  }

  // Answers with the step that turns it, which holds.
  Step Page(int number, const PageRow& row) {
    const std::string event = PageEvent(number);
    HintEntry hint = here.Hint(HintType::Click);
    hint.use_place = Part("obj", event);
    cmn.hints.Set(event, hint);

    const Steps begin = Steps{Delete(hint.use_place)} + row.bar;
    On(event, begin, INSTANT);
    On(event, row.end);
    return Sequence(begin + Steps{Locked(Steps{Sound(SoundOf(event))} + row.action)} + row.end);
  }

  PageRow LayOver(const Leaf& leaf, const Steps& end = {}) const {
    const Steps lift{Attach(leaf.object, Part("obj", "left")), Depth(leaf.object, leaf.depth)};
    const Step turn =
        Animate(leaf.object, host::Property::Angle, {{0, {}, 0}, {TURN_TIME, Curve::EaseInOut, leaf.angle}});
    const Step move =
        Animate(leaf.object, host::Pair::Position, {{0, {}, leaf.from}, {TURN_TIME, Curve::EaseInOut, leaf.to}});
    return {
        .action = lift + Steps{Meanwhile({turn}), move},
        .end = lift + Steps{MoveTo(leaf.object, leaf.to), Set(leaf.object, host::Property::Angle, leaf.angle)} + end};
  }

  static std::string PageEvent(int number) { return "clk_jamesinfo_" + std::to_string(number); }

  std::optional<HoFrame> search_;
};

}  // namespace

ModuleRow JamesInfoItem() { return {"inv_jamesinfo", MakeModule<JamesInfo>}; }

}  // namespace casebook::level1
