// A puzzle on screen, and the frame that hosts it: as a minigame, in a close-up, in a room or in an item.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/framework/progress_record.h"
#include "game/framework/saved_state.h"
#include "game/framework/service.h"
#include "game/kit/part_names.h"
#include "game/kit/scene_steps.h"
#include "game/kit/story_steps.h"

namespace casebook {

class Puzzle;

// How far a puzzle takes part in the minigames' rules.
struct PuzzleStyle {
  bool buttons = true;  // While it is played: the info, reset and skip buttons in place of the hint, and a stopwatch.
  bool counts_win = true;  // Its win counts for the minigames' achievements. Never without the buttons.
};

// Swaps the heads-up display, runs the stopwatch and plays the win. What the win leads to is its host's to say.
class PuzzleFrame : public Service {
 public:
  using Factory = std::function<std::unique_ptr<Puzzle>(PuzzleFrame&)>;

  // The record is "win_<key>", and `stem` is in the names of the puzzle's objects. `ending` follows the win, once that
  // has been marked and raised at `place`. The record is kept under `progress`, or else under the current progress.
  PuzzleFrame(Hub& hub, std::string key, std::string stem, std::string place, Steps ending, const Factory& make,
              PuzzleStyle style = {}, std::optional<ProgressType> progress = {});
  ~PuzzleFrame();

  std::string Event() const { return "win_" + key_; }
  ProgressRecord& Record() const;
  bool IsRunning() const;  // Started, and neither won nor being won.
  Steps SolvedLook() const;

  void Start();  // With the player looking at it.
  void Draw();   // Only shows its state, for a puzzle that cannot be played yet.
  // The same from the first position and against no clock, even when it has been won before.
  void StartAfresh();
  void Enter();  // The player comes back to it, in whatever state it is. `CheckWin` once it is in view.
  void Leave();
  void Reset();
  void Skip();
  void CheckWin();

 private:
  friend class Puzzle;

  void Show();

  std::string key_;
  std::string stem_;
  std::string place_;
  Steps ending_;
  PuzzleStyle style_;
  std::optional<ProgressType> progress_;
  bool winning_ = false;
  bool afresh_ = false;  // Until it is won again.
  std::unique_ptr<Puzzle> puzzle_;
};

// Draws a puzzle's state and turns the player's presses into moves. The rules themselves are a value type in
// "game/puzzles". It knows neither its record nor what follows its win, so that the replay mode can host it too.
class Puzzle : public Service, protected PartNames {
 public:
  explicit Puzzle(PuzzleFrame& frame) : Service(frame.cmn), PartNames(frame.stem_), frame_(frame) {}
  virtual ~Puzzle() = default;

  virtual void Bind() = 0;    // Once, when the scene has been loaded. The record is not there yet.
  virtual void Update() = 0;  // Draws the whole of the state.
  virtual void OnShow() {}    // It starts or goes on, after `Update`.
  virtual void OnHide() {}    // The player leaves it, or has won.

  virtual void Restart() = 0;          // Changes the state to the first position; `Update` follows.
  virtual void Begin() { Restart(); }  // The same for a puzzle that is played afresh, whatever stage it is in.
  virtual void Solve() = 0;            // Changes it to a solved one; `Update` and the win follow.
  virtual bool IsSolved() = 0;
  // What the player sees of a skip, around the step that solves and redraws. The win follows.
  virtual Steps Skipping(const Step& solve) { return {solve}; }

  virtual Steps Finale() = 0;                // The win's sounds and animation, under the input lock.
  virtual Steps SolvedLook() { return {}; }  // Replayed at each load.

 protected:
  // Saved as it is changed. Do not keep the reference.
  template <class Own>
  Own& State() {
    return frame_.Record().State<Own>();
  }
  // A piece answers a press, and shows the hand in every game mode, or the speech bubble while `tells` holds, when a
  // press on it only gets a line. `light` hears the pointer come and go.
  void BindPiece(const std::string& piece, host::Callback press, std::function<void(bool over)> light = {},
                 std::function<bool()> tells = {});
  // Pieces numbered from 1 that the player drags into slots. Each lies at the depth `lying`, and above the others at
  // `lifted` while it is held; `lifted` answers as it is taken up, and `dropped` once it lies again.
  struct DraggedPieces {
    std::function<std::string(int)> piece;
    int count = 0;
    double lifted = 0;
    double lying = 0;
  };
  void BindDragged(const DraggedPieces& pieces, std::function<void(int)> lifted, std::function<void(int)> dropped);
  // Of the slots `first` to `last`, the first that a piece's own small zone, which travels with it, came down on; 0
  // for none.
  int SlotUnder(const std::string& zone, const std::function<std::string(int)>& slot, int first, int last) const;
  // The host's record of the puzzle, for the few fields that the rules read there (a boss fight's stage).
  ProgressRecord& Record() const { return frame_.Record(); }
  bool IsRunning() const { return frame_.IsRunning(); }
  void CheckWin() { frame_.CheckWin(); }  // After a move has ended.
  // A puzzle that lies over its room can be put aside there and taken up again, as its room is left and entered.
  void PutAside() { frame_.Leave(); }
  void TakeUp() { frame_.Enter(); }
  void Run(const Steps& steps) { steps.Run(cmn); }

  // The input lock, held by the puzzle: as `Locked`, or taken and given up by the puzzle itself. The player can still
  // leave meanwhile (the map is open to them): the frame then gives up the lock, which would otherwise stay on in the
  // room that they went to, and drops what was to follow the steps. The way back has to start that over.
  Step HoldingLock(const Steps& steps);
  void HoldLock(bool on);

 private:
  friend class PuzzleFrame;

  void LetGoOfLock();  // As the player leaves.

  PuzzleFrame& frame_;
  bool holding_ = false;
  int holds_ = 0;  // Counts the times the lock was let go, so that what was to follow a hold knows it has been dropped.
};

}  // namespace casebook
