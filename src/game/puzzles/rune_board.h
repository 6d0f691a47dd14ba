// The final fight's board: four stages of rune areas in numbered groups. Pairs are taken in stages 1 and 3, triples in
// stages 2 and 4, where only the group that the sign shows is right. A pick that does not fit the selection costs the
// stage's finds. The record keeps the stage in play and the names of the areas found in each stage.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace casebook::puzzles {

struct RuneBoard {
  static constexpr int STAGES = 4;
  static constexpr int WON = STAGES + 1;  // The stage after the last.
  static constexpr std::array<int, STAGES> GROUPS{4, 4, 7, 12};
  static constexpr std::array<int, STAGES> AREA_COUNT{8, 12, 14, 3};  // Finds that complete each stage.
  static constexpr int LAST_SIGN = 5;                                 // The one right group of stage 4.
  static constexpr int TIME_LIMIT = 9999;                             // Ticks of a stage's timer.

  struct Area {
    int group = 0;
    int member = 0;
    bool operator==(const Area&) const = default;
  };

  enum class Pick {
    Ignored,   // No stage in play, a found area, an area already picked, or a selection that is already judged.
    Open,      // It fits and the group is not complete yet.
    Wrong,     // It does not fit: once it has shown, the stage starts over.
    Complete,  // The group is complete: once it has shown, it is taken.
  };

  // What `Settle` did with a judged selection.
  struct Outcome {
    Pick verdict = Pick::Ignored;
    int group = 0;              // The group taken.
    std::vector<Area> cleared;  // Its members, whichever were clicked.
    bool stage_won = false;     // It was the stage's last group; `cur_level` names the next stage.
  };

  explicit RuneBoard(std::string area_stem = {}) : area_stem_(std::move(area_stem)) {}

  static int GroupSize(int stage) { return stage % 2 == 0 ? 3 : 2; }
  static int Groups(int stage) { return GROUPS[stage - 1]; }
  static int FirstSign(int stage) { return stage == STAGES ? LAST_SIGN : 1; }

  // Saved. Stage 0 is a fight never opened, whose record is still to be laid out.
  int cur_level = 0;
  std::array<std::vector<std::string>, STAGES> found_items;

  // Not saved.
  std::vector<Area> selection;
  int sign = 1;
  int timer_count = 0;

  bool HasRecord() const { return cur_level != 0; }
  void Default();
  // Every opening: a fight left in stage 4 goes back to stage 3, and the stage in play starts without finds.
  void Load();
  // A stage begins: its sign is the first one, and nothing is picked.
  void BeginStage();
  bool InPlay() const { return cur_level >= 1 && cur_level <= STAGES; }
  bool IsWon() const { return cur_level > STAGES; }

  std::string AreaName(int stage, Area area) const;
  bool IsFound(int stage, Area area) const;
  std::vector<Area> Areas(int stage) const;
  // The picks so far, consistent: one group, and in stages 2 and 4 the group that the sign shows.
  bool IsConsistent() const;
  bool IsComplete() const { return InPlay() && static_cast<int>(selection.size()) >= GroupSize(cur_level); }
  // Whether the selection awaits `Settle`; no pick is taken meanwhile.
  bool IsJudged() const { return judged_; }

  Pick Click(Area area);
  // Applies the verdict of the judged selection, once: a wrong pick empties the stage's finds, a complete group is
  // taken. Nothing when the selection is not judged.
  Outcome Settle();
  // The stage in play starts over, as after a wrong pick or when its time runs out.
  void Restart();
  // One tick of the stage's timer; true when the stage's time has run out.
  bool Tick();
  // The fight is skipped to its final stroke.
  void Skip();

  template <class A>
  void Fields(A& a) {
    a("cur_level", cur_level);
    a("found_items", found_items);
  }

 private:
  void ClearSelection();

  std::string area_stem_;
  bool judged_ = false;
};

}  // namespace casebook::puzzles
