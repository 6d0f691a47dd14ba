// James's file: a search inside an item. Each three things that are found turn a page.
#include <optional>
#include <string>

#include "game/framework/event_queue.h"
#include "game/framework/level.h"
#include "game/kit/ho_scene.h"
#include "game/kit/item_view.h"
#include "game/kit/level_inventory.h"
#include "game/levels/level1/inv_deploy/inv_jamesinfo/file_search.h"
#include "game/levels/level1/modules.h"
#include "game/rules/stopwatches.h"

namespace casebook::level1 {
namespace {

constexpr auto WIN = "win_jamesinfo";

class JamesInfo final : public ItemView {
 public:
  using ItemView::ItemView;

  // The task panel only tells scenes and close-ups of their last find, so this search counts for no achievement.
  void HoComplete() override { cmn.stopwatches.PassingHoWin(Name()); }

 private:
  // The parts of a page turn. Page registers `bar` and `end` with the event as well as playing
  // them; `action` is only part of the turn itself.
  struct PageRow {
    Steps bar;
    Steps action;
    Steps end;
  };

  void Script() override {
    const PageTurns turns = Pages();
    search_.emplace(cmn, Name(), [&](HoFrame& frame) { return MakeFileSearch(frame, turns); });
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

    const std::string cover = Anm("folder_opening");
    // The view is already open when the cover is clicked, so its opening hooks have gone by.
    // Begin, `enter` and `show` are therefore run here, the last two in the same order as the
    // hooks below run them.
    Click("jamesinfo_1", here,
          {.bar = {Icon("inv_mosaicpart2_1")},
           .action = {Play(cover, "folder_opening")},
           .end = {Opaque(Obj("all")), Input("spr_jamesinfo_elephant"), Enable(ELEPHANT_PLACE), Delete(cover)},
           .then = {[this] { search_->Begin(); }, enter, show, Start(Anm("panel_fx"), "DoAnim")}});

    // True between the start of the search and its win, so the hooks leave an unopened or a
    // finished file alone.
    const Condition under_way = Started(WIN) && !Done(WIN);
    here.OnPreOpen({If(under_way, {enter})});
    here.OnOpen({If(under_way, {show})});
    here.OnPreClose({If(under_way, {hide})});
    // Asks only for Started, unlike the hooks above, so the search is also closed when it was won
    // while the view was open.
    here.OnClose({If(Started(WIN), {[this] { search_->Close(); }})});

    cmn.hints.Set(WIN, here.Hint(HintType::Win));
    cmn.game.relations[Name()].reward = LevelInventory::Of(cmn).ItemOfPiece(WIN);
    // Two handlers share this event, but their conditions exclude each other: a finished win gives
    // the piece and takes the file away, while one that is only started has its search restored.
    On(WIN, {IfDone(WIN, GivePiece(WIN, "spr_jamesinfo_win"), TakeAway(Name()))}, INSTANT);
    On(WIN, {If(under_way, {[this] { search_->Restore(); }})});
  }

  // The pages are marked before they turn, so that a save made meanwhile has them where its stage needs them.
  PageTurns Pages() {
    const std::string folded = Anm("newspaper_opening");
    const std::string newspaper = Anm("newspaper");
    // Each Leaf serves both LayOver in `action` and LieOver in `end`, so the movement and the
    // lasting position are drawn from the same numbers.
    const Leaf first{Spr("1st_list"), 1, {144, -45}, {-220, -65}, 0.33};
    const Leaf news{newspaper, 2, {-696, -335}, {-1029, -342}};
    const Leaf second{Spr("2nd_list"), 3, {166, -104}, {-223, -76}, 0.39};
    const Leaf third{Spr("3rd_list"), 4, {150, -20}, {-177, -41}, 0.22};

    const Step first_sheet = Page(2, {.action = {LayOver(first)}, .end = {LieOver(first)}});
    const Step unfold =
        Page(3, {.action = {Play(folded, "newspaper_opening")}, .end = {Opaque(newspaper), Delete(folded)}});
    const Step news_sheet = Page(4, {.action = {LayOver(news)}, .end = {LieOver(news), Input(newspaper)}});
    // This page follows the second stage and brings the pencil into play just in time:
    // "crossesnules" in the third stage is uncovered with it. The elephant for "mark" in the first
    // stage is enabled by the cover's click.
    const Step second_sheet = Page(5, {.action = {LayOver(second)},
                                       .end = {LieOver(second), Input("spr_jamesinfo_pencil"), Enable(PENCIL_PLACE)}});
    const Step third_sheet =
        Page(6, {.bar = {Icon("inv_mosaicpart2_2")}, .action = {LayOver(third)}, .end = {LieOver(third)}});

    // The order must match the stages of the search: the first entry turns pages 2 to 4 after
    // stage 1, the second turns page 5 after stage 2, the third turns page 6 after stage 3.
    return {
        Steps{MarkDone(PageEvent(2)), MarkDone(PageEvent(3)), MarkDone(PageEvent(4)), first_sheet, unfold, news_sheet},
        Steps{MarkDone(PageEvent(5)), second_sheet}, Steps{MarkDone(PageEvent(6)), third_sheet}};
  }

  // Answers with the step that turns it, which holds.
  Step Page(int number, const PageRow& row) {
    const std::string event = PageEvent(number);
    HintEntry hint = here.Hint(HintType::Click);
    hint.use_place = Obj(event);
    cmn.hints.Set(event, hint);

    // The page's own click object goes first, then the changes to the bar. These steps are used
    // twice: registered with the event here, and again at the head of the turn below.
    const Steps begin = Steps{Delete(hint.use_place)} + row.bar;
    On(event, begin, INSTANT);
    On(event, row.end);
    // Only this sequence has the sound and the movement, and they are locked. It finishes with the
    // same `end` that is registered above, so both ways lead to the same picture.
    return Sequence(begin + Steps{Locked(Steps{Sound(SoundOf(event))} + row.action)} + row.end);
  }

  static std::string PageEvent(int number) { return "clk_jamesinfo_" + std::to_string(number); }

  // Empty until Script fills it. The steps set up there use it without a check, so it must not be
  // reset while they can still run.
  std::optional<HoFrame> search_;
};

}  // namespace

ModuleRow JamesInfoItem() { return {"inv_jamesinfo", MakeModule<JamesInfo>}; }

}  // namespace casebook::level1
