// The walkthrough of chapter 1, played as far as a benchmark needs. Every state that is measured comes from real play.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "playtest/player.h"
#include "wander/walkthrough.h"

namespace bench {

inline const std::string LEVEL = "level1";

class Playthrough {
 public:
  Playthrough();  // A first launch, at 1366x768.

  void PlayTo(std::size_t line);  // Up to that line of the walkthrough, which is left to play.
  void PlayToLastMove();
  void PlayToEnd() { PlayTo(lines_.size()); }
  // Plays to the end. For each room and close-up, gives the line ahead of which it has the most to draw.
  std::map<std::string, std::size_t> FindBusiestLines();

  playtest::Player& player() { return player_; }

 private:
  std::string PlaceInFront() const;

  std::vector<wander::Line> lines_;
  std::size_t next_line_ = 0;
  playtest::Player player_;
};

}  // namespace bench
