#include "bench/playthrough.h"

#include <algorithm>

#include "desktop/installation.h"
#include "game/levels/levels.h"
#include "game/shared/level_loader.h"
#include "game/shared/mod_subroom.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "playtest/script.h"

namespace bench {

Playthrough::Playthrough()
    : lines_(wander::ReadWalkthrough(LEVEL + ".play")),
      player_({.asset_dirs = {desktop::DefaultAssetsDir()}}, casebook::Levels()) {}

void Playthrough::PlayTo(std::size_t line) {
  playtest::Script script(player_);
  for (; next_line_ < line; ++next_line_) script.RunLines(lines_[next_line_].command, lines_[next_line_].place);
}

void Playthrough::PlayToLastMove() {
  const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [](const auto& line) { return line.IsAction(); });
  PlayTo(lines_.rend() - last - 1);
}

std::map<std::string, std::size_t> Playthrough::FindBusiestLines() {
  std::map<std::string, std::size_t> lines;
  std::map<std::string, std::size_t> most_items;
  host::DrawList list;
  while (next_line_ < lines_.size()) {
    const std::size_t line = next_line_;
    const std::string place = PlaceInFront();
    player_.engine().Draw(list);
    PlayTo(line + 1);
    // After a move in the same place, since a room that is about to be left would not stay to be measured.
    if (place.empty() || !lines_[line].IsAction() || PlaceInFront() != place) continue;
    if (list.items.size() > most_items[place]) {
      most_items[place] = list.items.size();
      lines[place] = line;
    }
  }
  return lines;
}

std::string Playthrough::PlaceInFront() const {
  return player_.hub().level.Name() == LEVEL ? player_.hub().subroom.PlaceInFront() : std::string();
}

}  // namespace bench
