/*
 * Plays the walkthrough line by line through the game, and can survey it on the way for the
 * moments to measure. Playing and surveying share one position that only moves forwards, so a
 * survey begins where playing last stopped.
 */
#include "bench/playthrough.h"

#include <algorithm>
#include <cmath>

#include "desktop/installation.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_subroom.h"
#include "game/levels/levels.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "playtest/script.h"

namespace bench {

void AdvanceSweeping(host::Engine& engine) {
  const double time = engine.Now();
  engine.pointer.Move(host::STAGE_CENTRE + host::Vec2{500 * std::sin(3 * time), 370 * std::sin(5 * time)});
  engine.Advance(playtest::FRAME_TIME);
}

Playthrough::Playthrough(const std::string& walkthrough)
    : lines_(wander::ReadWalkthrough(walkthrough)),
      player_({.asset_dirs = {desktop::DefaultAssetsDir()}, .pre_read = desktop::DefaultPreRead()},
              casebook::Levels()) {}

// Stops ahead of `line`, which is itself not played; a line already passed leaves the game as it
// is.
void Playthrough::PlayTo(std::size_t line) {
  playtest::Script script(player_);
  for (; next_line_ < line; ++next_line_) script.RunLines(lines_[next_line_].command, lines_[next_line_].place);
}

Survey Playthrough::PlayToEndSurveying() {
  Survey survey;
  std::map<std::string, std::size_t> most_items;
  host::DrawList list;
  while (next_line_ < lines_.size()) {
    const std::size_t line = next_line_;
    const std::string chapter = Chapter();
    const std::string place = PlaceInFront();
    // Drawn before the line is played, because a benchmark given this line starts from that same
    // state.
    player_.engine().Draw(list);
    PlayTo(line + 1);
    if (chapter.empty() || !lines_[line].IsAction() || Chapter() != chapter) continue;
    // Overwritten by each later move, so what remains is the last one that did not leave the
    // chapter.
    survey.last_moves[chapter] = line;
    // After a move in the same place, since a room that is about to be left would not stay to be measured.
    if (PlaceInFront() == place && list.items.size() > most_items[place]) {
      most_items[place] = list.items.size();
      // Only a greater count replaces the line: with 80, 95 and 95 items, the first 95 stays.
      survey.busiest[place] = line;
    }
  }
  return survey;
}

std::string Playthrough::Chapter() const {
  if (!player_.IsRunning()) return {};
  const std::string& level = player_.hub().level.Name();
  return std::ranges::find(CHAPTERS, level) == CHAPTERS.end() ? std::string() : level;
}

std::string Playthrough::PlaceInFront() const {
  const std::string chapter = Chapter();
  return chapter.empty() ? chapter : chapter + "/" + player_.hub().subroom.PlaceInFront();
}

}  // namespace bench
