/*
 * Judges picks in two steps: Click adds a pick and freezes the selection once it is wrong or
 * complete, and Settle applies the verdict, which leaves time to show it. Only then are picks
 * taken again. After a won stage BeginStage must run, because Settle raises the level without
 * setting the new stage's first sign.
 */
#include "game/puzzles/rune_board.h"

#include <algorithm>

namespace casebook::puzzles {

void RuneBoard::Default() {
  cur_level = 1;
  for (auto& found : found_items) found.clear();
}

void RuneBoard::Load() {
  if (!HasRecord()) Default();
  // The last stage is one triple among many: a fight left there plays the stage before it again.
  if (cur_level == STAGES) cur_level = STAGES - 1;
  // Runs once the level is final, since the sign follows it. The finds emptied next follow it too:
  // a fight sent back to stage 3 would otherwise keep all 14, with no area left to pick.
  BeginStage();
  if (InPlay()) found_items[cur_level - 1].clear();
}

void RuneBoard::BeginStage() {
  ClearSelection();
  sign = InPlay() ? FirstSign(cur_level) : 1;
}

// Stage 2, group 3, member 1 gives the stem and "2_3_1". Finds are saved under these names, so
// with another stem they would no longer match.
std::string RuneBoard::AreaName(int stage, Area area) const {
  return area_stem_ + std::to_string(stage) + "_" + std::to_string(area.group) + "_" + std::to_string(area.member);
}

bool RuneBoard::IsFound(int stage, Area area) const {
  if (stage < 1 || stage > STAGES) return false;
  const auto& found = found_items[stage - 1];
  return std::ranges::find(found, AreaName(stage, area)) != found.end();
}

std::vector<RuneBoard::Area> RuneBoard::Areas(int stage) const {
  std::vector<Area> areas;
  if (stage < 1 || stage > STAGES) return areas;
  for (int g = 1; g <= Groups(stage); ++g)
    for (int k = 1; k <= GroupSize(stage); ++k) areas.push_back({g, k});
  return areas;
}

bool RuneBoard::IsConsistent() const {
  if (selection.empty()) return true;
  const int group = selection.front().group;
  if (cur_level % 2 == 0 && group != sign) return false;
  return std::ranges::all_of(selection, [group](Area a) { return a.group == group; });
}

RuneBoard::Pick RuneBoard::Click(Area area) {
  if (!InPlay() || judged_ || area.group < 1 || area.group > Groups(cur_level) || area.member < 1 ||
      area.member > GroupSize(cur_level) || IsFound(cur_level, area) ||
      std::ranges::find(selection, area) != selection.end())
    return Pick::Ignored;
  selection.push_back(area);
  // Tested before the count: two picks from different groups in stage 1 also reach the size of a
  // pair, but are wrong.
  if (!IsConsistent()) {
    judged_ = true;
    return Pick::Wrong;
  }
  if (IsComplete()) {
    judged_ = true;
    return Pick::Complete;
  }
  return Pick::Open;
}

RuneBoard::Outcome RuneBoard::Settle() {
  Outcome outcome;
  if (!judged_ || !InPlay()) return outcome;
  if (!IsConsistent()) {
    Restart();
    outcome.verdict = Pick::Wrong;
    return outcome;
  }
  const int stage = cur_level;
  outcome.verdict = Pick::Complete;
  outcome.group = selection.front().group;
  if (stage % 2 == 0) ++sign;
  for (int k = 1; k <= GroupSize(stage); ++k) {
    const Area member{outcome.group, k};
    found_items[stage - 1].push_back(AreaName(stage, member));
    outcome.cleared.push_back(member);
  }
  ClearSelection();
  if (static_cast<int>(found_items[stage - 1].size()) >= AREA_COUNT[stage - 1]) {
    timer_count = 0;
    ++cur_level;
    outcome.stage_won = true;
  }
  return outcome;
}

void RuneBoard::Restart() {
  timer_count = 0;
  if (InPlay()) found_items[cur_level - 1].clear();
  ClearSelection();
  sign = InPlay() ? FirstSign(cur_level) : 1;
}

bool RuneBoard::Tick() {
  if (!InPlay()) return false;
  ++timer_count;
  // First true on tick 10000, then on each later one until the count is reset, which Tick leaves
  // to others.
  return timer_count > TIME_LIMIT;
}

void RuneBoard::Skip() {
  timer_count = 0;
  ClearSelection();
  cur_level = WON;
}

void RuneBoard::ClearSelection() {
  selection.clear();
  judged_ = false;
}

}  // namespace casebook::puzzles
