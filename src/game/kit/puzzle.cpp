#include "game/kit/puzzle.h"

#include <utility>

#include "game/rules/cursors.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/stopwatches.h"

namespace casebook {

PuzzleFrame::PuzzleFrame(Hub& hub, std::string key, std::string stem, std::string place, Steps ending,
                         const Factory& make, PuzzleStyle style)
    : Service(hub),
      key_(std::move(key)),
      stem_(std::move(stem)),
      place_(std::move(place)),
      ending_(ending),
      style_(style),
      puzzle_(make(*this)) {
  puzzle_->Bind();
}

PuzzleFrame::~PuzzleFrame() = default;

ProgressRecord& PuzzleFrame::Record() const { return cmn.progress.Record(Event()); }

bool PuzzleFrame::IsRunning() const { return Record().start && (afresh_ || !Record().done) && !winning_; }

Steps PuzzleFrame::SolvedLook() const { return puzzle_->SolvedLook(); }

void PuzzleFrame::Start() {
  if (Record().done || winning_) return;
  Show();
  CheckWin();  // The game may have been closed between the last move and the end of the win.
}

void PuzzleFrame::Draw() { puzzle_->Update(); }

void PuzzleFrame::StartAfresh() {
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
  if (IsRunning()) Show();
}

void PuzzleFrame::Leave() {
  if (!IsRunning()) return;
  puzzle_->OnHide();
  if (!style_.buttons) return;
  cmn.minigames.MiniGameHide(key_);
  cmn.stopwatches.PassingMgStop(key_);
}

void PuzzleFrame::Reset() {
  if (!IsRunning()) return;
  puzzle_->Restart();
  puzzle_->Update();
}

void PuzzleFrame::Skip() {
  if (!IsRunning()) return;
  const Step solve = [this] {
    puzzle_->Solve();
    puzzle_->Update();
  };
  puzzle_->Skipping(solve).Run(cmn, [this] { CheckWin(); });
}

void PuzzleFrame::CheckWin() {
  if (!IsRunning() || !puzzle_->IsSolved()) return;
  winning_ = true;
  puzzle_->OnHide();
  if (style_.buttons) cmn.minigames.MiniGameHide(key_);
  const Step count_win = [this] {
    winning_ = false;
    const bool afresh = std::exchange(afresh_, false);
    if (style_.buttons && style_.counts_win && !afresh) cmn.stopwatches.PassingMgWin(key_);
  };
  (Steps{Locked(puzzle_->Finale()), MarkDone(Event()), Raise(Event(), place_), count_win} + ending_).Run(cmn);
}

void Puzzle::BindPiece(const std::string& piece, host::Callback press, std::function<void(bool over)> light) {
  const auto hover = [this, light = std::move(light)](bool over) {
    cmn.cursors.ShowCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
    if (light) light(over);
  };
  scene[piece].OnPress(std::move(press)).OnHover([hover] { hover(true); }, [hover] { hover(false); });
}

}  // namespace casebook
