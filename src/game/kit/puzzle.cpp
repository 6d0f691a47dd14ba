/*
 * Carries a puzzle from its first showing to its win, and gives puzzles their shared means for
 * pressing, dragging and locking input. The frame makes the puzzle and binds it once; Start,
 * StartAfresh and Enter show it, and moves or a skip end in CheckWin, which plays the finale,
 * marks the win and runs the ending. Whether it is running follows from the record together with
 * the flags for a win in progress and for a fresh game. Methods that call the rules first put the
 * frame's own progress in place.
 */
#include "game/kit/puzzle.h"

#include <memory>
#include <utility>

#include "game/kit/carried.h"
#include "game/rules/cursors.h"
#include "game/rules/items.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/stopwatches.h"

namespace casebook {
namespace {

// The records of a frame that keeps its own progress are addressed under that progress, for as long as it lasts,
// also by the rules that the frame calls.
class ProgressScope {
 public:
  // Without a type the current progress stays as it is. The destructor puts back what it found, so
  // scopes may nest, as when Start calls CheckWin.
  ProgressScope(Progress& progress, std::optional<ProgressType> type) : progress_(progress), before_(progress.current) {
    if (type) progress_.current = type;
  }
  ~ProgressScope() { progress_.current = before_; }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

 private:
  Progress& progress_;
  std::optional<ProgressType> before_;
};

}  // namespace

PuzzleFrame::PuzzleFrame(Hub& hub, std::string key, std::string stem, std::string place, Steps ending,
                         const Factory& make, PuzzleStyle style, std::optional<ProgressType> progress)
    : Service(hub),
      key_(std::move(key)),
      stem_(std::move(stem)),
      place_(std::move(place)),
      ending_(ending),
      style_(style),
      progress_(progress),
      puzzle_(make(*this)) {
  // The puzzle is the last member to be initialized, since its constructor reads the stem from
  // this frame. Binding waits until the puzzle is fully built and stored.
  puzzle_->Bind();
}

PuzzleFrame::~PuzzleFrame() = default;

ProgressRecord& PuzzleFrame::Record() const {
  const ProgressScope scope(cmn.progress, progress_);
  return cmn.progress.Record(Event());
}

// A fresh game counts as running although the record says done. During the finale nothing does,
// which keeps a second CheckWin, a reset or a skip out.
bool PuzzleFrame::IsRunning() const { return Record().start && (afresh_ || !Record().done) && !winning_; }

Steps PuzzleFrame::SolvedLook() const { return puzzle_->SolvedLook(); }

void PuzzleFrame::Start() {
  const ProgressScope scope(cmn.progress, progress_);
  if (Record().done || winning_) return;
  Show();
  CheckWin();  // The game may have been closed between the last move and the end of the win.
}

void PuzzleFrame::Draw() { puzzle_->Update(); }

void PuzzleFrame::StartAfresh() {
  const ProgressScope scope(cmn.progress, progress_);
  // Set before Show, which reads it to leave the stopwatch alone.
  afresh_ = true;
  puzzle_->Begin();
  Show();
}

void PuzzleFrame::Show() {
  if (style_.buttons) {
    cmn.minigames.MiniGameShow(key_);
    if (!afresh_) cmn.stopwatches.PassingMgStart(key_);
  } else {
    Record().start = true;
  }
  puzzle_->Update();
  puzzle_->OnShow();
}

void PuzzleFrame::Enter() {
  const ProgressScope scope(cmn.progress, progress_);
  if (IsRunning()) Show();
}

void PuzzleFrame::Leave() {
  const ProgressScope scope(cmn.progress, progress_);
  // Also returns during a win, when CheckWin has already called OnHide and hidden the buttons.
  if (!IsRunning()) return;
  puzzle_->OnHide();
  puzzle_->LetGoOfLock();
  if (!style_.buttons) return;
  cmn.minigames.MiniGameHide(key_);
  cmn.stopwatches.PassingMgStop(key_);
}

void PuzzleFrame::Reset() {
  const ProgressScope scope(cmn.progress, progress_);
  if (!IsRunning()) return;
  puzzle_->Restart();
  puzzle_->Update();
}

void PuzzleFrame::Skip() {
  const ProgressScope scope(cmn.progress, progress_);
  if (!IsRunning()) return;
  const Step solve = [this] {
    puzzle_->Solve();
    puzzle_->Update();
  };
  // The puzzle may put an animation around `solve`. The win is checked only when all those steps
  // have ended, by the same path as after a move.
  puzzle_->Skipping(solve).Run(cmn, [this] { CheckWin(); });
}

void PuzzleFrame::CheckWin() {
  const ProgressScope scope(cmn.progress, progress_);
  if (!IsRunning() || !puzzle_->IsSolved()) return;
  // Raised before anything else, so that IsRunning is false for whatever OnHide and the finale
  // call.
  winning_ = true;
  puzzle_->OnHide();
  if (style_.buttons) cmn.minigames.MiniGameHide(key_);
  // The steps run after CheckWin has returned and its scope has ended, so each step that needs the
  // progress opens a scope of its own.
  const Step mark = [this] {
    const ProgressScope scope(cmn.progress, progress_);
    cmn.progress.SetEventDone(Event());
  };
  // Follows the mark, so the puzzle does not count as running again once `winning_` falls. The
  // fresh game ends here too, and its win is kept from the stopwatches.
  const Step count_win = [this] {
    const ProgressScope scope(cmn.progress, progress_);
    winning_ = false;
    const bool afresh = std::exchange(afresh_, false);
    if (style_.buttons && style_.counts_win && !afresh) cmn.stopwatches.PassingMgWin(key_);
  };
  (Steps{Locked(puzzle_->Finale()), mark, Raise(Event(), place_), count_win} + ending_).Run(cmn);
}

// Remembers the count of releases at its start. If that was 0 and the player leaves, LetGoOfLock
// makes it 1; when the steps end, 0 differs from 1, so `go_on` is dropped and the lock, which may
// have another holder by now, is left alone.
Step Puzzle::HoldingLock(const Steps& steps) {
  return Step::Holding([this, steps](Hub&, host::Callback go_on) {
    HoldLock(true);
    steps.Run(cmn, [this, hold = holds_, go_on = std::move(go_on)] {
      if (hold != holds_) return;
      HoldLock(false);
      go_on();
    });
  });
}

void Puzzle::HoldLock(bool on) {
  holding_ = on;
  cmn.items.Lock(on);
}

void Puzzle::LetGoOfLock() {
  ++holds_;
  // Lifts the lock only if this puzzle holds it. The count above rises either way.
  if (std::exchange(holding_, false)) cmn.items.Lock(false);
}

void Puzzle::BindPiece(const std::string& piece, host::Callback press, std::function<void(bool over)> light,
                       std::function<bool()> tells) {
  if (tells) cmn.cursors.TellsWhile(piece, std::move(tells));
  const auto hover = [this, piece, light = std::move(light)](bool over) {
    cmn.cursors.ShowCursor(over ? cmn.cursors.PressCursor(piece, CURSOR_HAND) : CURSOR_DEFAULT);
    if (light) light(over);
  };
  scene[piece].OnPress(std::move(press)).OnHover([hover] { hover(true); }, [hover] { hover(false); });
}

void Puzzle::BindDragged(const DraggedPieces& pieces, std::function<void(int)> lifted,
                         std::function<void(int)> dropped) {
  for (int n = 1; n <= pieces.count; ++n) {
    host::Object piece = scene[pieces.piece(n)];
    // One carrier for each piece, shared by its two handlers and kept alive by them after this
    // method returns.
    const auto hand = std::make_shared<Carried>(cmn, piece);
    piece.On(host::Event::DragStart, [piece, n, hand, depth = pieces.lifted, lifted] {
      piece.SetDepth(depth);
      hand->TakeUp();
      lifted(n);
    });
    piece.On(host::Event::Drop, [piece, n, hand, depth = pieces.lying, dropped] {
      piece.SetDepth(depth);
      hand->PutDown();
      dropped(n);
    });
  }
}

int Puzzle::SlotUnder(const std::string& zone, const std::function<std::string(int)>& slot, int first, int last) const {
  // If the zone touches several slots, the lowest number wins. Since 0 means none, slots have to
  // be numbered from 1.
  for (int n = first; n <= last; ++n) {
    if (cmn.items.ApplyObj(zone, slot(n))) return n;
  }
  return 0;
}

}  // namespace casebook
